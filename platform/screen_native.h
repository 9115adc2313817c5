// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform's own screen reader and pointer, where the build has them (XCB on
// X11): faster than Qt's grabWindow, and exact in device pixels where Qt's
// QCursor rounds to logical ones. Each backend file defines the functions below;
// CMake compiles exactly one of them.

#include "platform/pointer.h"
#include "platform/screen.h"

#include <functional>
#include <memory>
#include <vector>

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

// A Wayland session's screen readers (session.h chooses among them); each
// nullptr where this build lacks it (screen_wlr_none.cpp, screen_portal_none.cpp)
// or it cannot serve this session. The screen copies and the monitors come from
// the Wayland module (wayland_module.h), loaded on the first call; nullptr and
// an empty function where it cannot be loaded.
// The compositor's screen copies (screen_wlr.h): a Wayland display offering them.
std::unique_ptr<IScreen> makeScreenCopyScreen();
// The desktop portal's screenshot (screen_portal.h): a session bus with a portal.
std::unique_ptr<IScreen> makePortalScreen();
// The monitors with their device rectangles from a Wayland connection of their
// own (session_wayland.h); an empty function without a Wayland display.
std::function<std::vector<Monitor>()> makeWaylandMonitors();

}  // namespace platform
