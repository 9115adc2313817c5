// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a whole file so that a crash, a full disk or a write error never
// leaves half of it: the bytes go to a temporary file beside it, which is renamed
// over the old one only once every byte is written.

#include <QByteArrayView>
#include <QString>

namespace platform {

// Writes `bytes` as the whole file at `path`. False when anything failed, and then
// the old file (or its absence) is left exactly as it was and no temporary file
// remains. The folder must exist.
bool WriteFileAtomically(const QString& path, QByteArrayView bytes);

}  // namespace platform
