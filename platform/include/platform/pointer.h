// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mouse pointer in screen device pixels (the space of IScreen).

#include <QPoint>

namespace platform {

class IPointer {
public:
    virtual ~IPointer() = default;
    // Where the pointer's hot spot is now: the device pixel under it. (0, 0) when
    // it cannot be read. Exact where the backend asks the window system itself
    // (XCB); Qt's own reading holds whole logical pixels, so on a scaled screen
    // it cannot tell the device pixels inside one logical pixel apart.
    virtual QPoint position() = 0;
    // Moves the pointer's hot spot onto device pixel `p` (exact as position()),
    // so that position() then reads `p`; silently does nothing where the
    // platform refuses.
    virtual void warp(QPoint p) = 0;
    // Whether warp() can move the pointer at all. False where the window system
    // never lets a program move it (Wayland): warp() then does nothing, and a
    // caller that steps through pixels marks the pixel itself instead. True by
    // default, also where a single warp may be refused (position() then tells
    // where the pointer really is).
    virtual bool canWarp() const { return true; }
    // Hides the pointer over the program's windows until show() is called (a
    // full-screen window hides it everywhere); the calls do not nest: two hides
    // and one show leave it shown.
    virtual void hide() = 0;
    virtual void show() = 0;
    virtual bool hidden() const = 0;
};

}  // namespace platform
