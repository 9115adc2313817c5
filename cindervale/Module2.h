// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screen capture for the picker.

#include "platform/screen.h"

#include <QImage>

namespace cindervale {

// The whole desktop, every monitor, at its pixel size (device pixels: image
// pixel (0, 0) is IScreen::desktop()'s top-left), Format_RGB32, as
// IScreen::snapshot gives it; a null image when the screen cannot be read (the
// picker then shows white).
QImage GrabDesktop(platform::IScreen& screen);

}  // namespace cindervale
