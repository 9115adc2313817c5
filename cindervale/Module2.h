#pragma once
// Screen capture for the picker.

#include "platform/screen.h"

#include <QImage>

namespace cindervale {

// The whole primary screen at its pixel size (device pixels), Format_RGB32, as
// IScreen::snapshot gives it; a null image when the screen cannot be read (the
// picker then shows white).
QImage GrabDesktop(platform::IScreen& screen);

} // namespace cindervale
