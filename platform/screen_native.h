// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform's own screen reader and pointer, where the build has them (XCB on
// X11): faster than Qt's grabWindow, and exact in device pixels where Qt's
// QCursor rounds to logical ones. Each backend file defines the functions below;
// CMake compiles exactly one of them.

#include "platform/pointer.h"
#include "platform/screen.h"

#include <memory>

namespace platform {

// The screen and the pointer of one backend, on one connection to the display.
struct NativeBackend {
    std::unique_ptr<IScreen> screen;
    std::unique_ptr<IPointer> pointer;
};

// Both ready for the display the program runs on, or both nullptr when this
// build has none or it cannot serve this display (the caller then uses Qt's).
NativeBackend makeNativeBackend();

// The screen alone, as makeNativeBackend gives it.
std::unique_ptr<IScreen> makeNativeScreen();

}  // namespace platform
