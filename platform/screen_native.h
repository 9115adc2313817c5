#pragma once
// The platform's own screen reader, where the build has one (XCB on X11): faster
// than Qt's grabWindow. Each backend file defines makeNativeScreen; CMake
// compiles exactly one of them.

#include "platform/screen.h"

#include <memory>

namespace platform {

// A ready screen reader for the display the program runs on, or nullptr when this
// build has none or it cannot serve this display (the caller then uses Qt's).
std::unique_ptr<IScreen> makeNativeScreen();

} // namespace platform
