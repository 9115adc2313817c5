// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

namespace platform {

// A Format_RGB32 image whose memory is mapped for it alone and unmapped with its
// last copy, so that a large picture gives its memory back to the system at once
// (the heap would keep it for the next allocation). Huge pages where the system
// offers them: a few page faults instead of thousands.
// A null image for an empty size; a heap image where no mapping can be had.
QImage mappedImage(QSize size);

}  // namespace platform
