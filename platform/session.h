// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which way this session's screen is read, decided once at start-up.
//
// An X11 session reads the X server's root window (XCB), as long as Qt itself
// runs on X11. A Wayland session cannot: the X root of an X program under
// XWayland shows none of the native windows, so there, whether Qt runs natively
// or through XWayland (an X server that is not XWayland's, as Xvfb started in a
// Wayland desktop, is read as on X11), the screen is read from the compositor: its screen-copy
// protocol (wlroots compositors) where it offers it, else the desktop portal's
// screenshot; with neither, the screen reads nothing and says so
// (ScreenAccess::None). Any other platform (offscreen, a Qt platform of its own)
// keeps the X11 reader where it serves, else Qt's grabWindow.
//
// SUITE_SCREEN in the environment forces one way: "screencopy", "portal", "xcb"
// or "qt" (each falling back to reading nothing where it cannot serve), or
// "none". Any other value is ignored.

#include "platform/pointer.h"
#include "platform/screen.h"

#include <QString>
#include <memory>
#include <vector>

namespace platform::session {

// What the choice looks at.
struct Environment {
    QString waylandDisplay;  // $WAYLAND_DISPLAY
    QString sessionType;  // $XDG_SESSION_TYPE
    QString forced;  // $SUITE_SCREEN
    QString qtPlatform;  // QGuiApplication::platformName()
    // The X server Qt runs on is XWayland's (asked of the server only where Qt
    // runs on X11 in a Wayland session; true where it cannot be asked).
    bool xwayland = true;

    // This process's (an empty platform without a QGuiApplication).
    static Environment current();
};

enum class ScreenPath { Xcb, ScreenCopy, Portal, Qt, None };

// Whether the desktop is a Wayland compositor's: $WAYLAND_DISPLAY set, or the
// login manager says so.
bool isWaylandSession(const Environment& env);

// The ways to try, in order; the first that can serve this display is used.
// Always ends with None or Qt (both always serve).
std::vector<ScreenPath> screenPaths(const Environment& env);

// Whether the X server at $DISPLAY is XWayland's (Qt's screens are its
// outputs XWAYLAND0..., or it has the XWAYLAND extension); true without XCB in
// the build or when no server answers.
bool xServerIsXwayland();

// A screen that reads nothing (ScreenAccess::None); its monitors are Qt's.
std::unique_ptr<IScreen> makeUnreadableScreen();

// Whether Qt runs on the Wayland compositor, natively or under XWayland (not
// an X server of its own in a Wayland desktop): its screen is the
// compositor's, and the pointer cannot be warped.
bool onWaylandCompositor(const Environment& env);

// The pointer of a Wayland session: `inner` hides and shows it; its position is
// read in Qt's logical pixels and given in the device pixels of `screen` (its
// monitors() convert, with the compositor's scale), from `inner` when
// `innerLogical` (XWayland: the X server's pixels are the compositor's logical
// ones, an output at scale 2 showing X windows doubled, so X's pointer at p on
// an output whose corner is o is at device pixel o + (p - o) * scale), else from
// QCursor (native: known while it is over the program's windows). The
// compositor lets no program move the pointer: warp() does nothing and
// canWarp() is false. `screen` must outlive the pointer.
std::unique_ptr<IPointer> makeWaylandPointer(std::unique_ptr<IPointer> inner, bool innerLogical, IScreen& screen);

}  // namespace platform::session
