// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// IPointer on the X server, on the connection the native screen reads pixels on
// (xcb_connection.h): QueryPointer and WarpPointer on the root window, in the
// root's own device pixels, exact whatever Qt's scaling. Hiding is Qt's override
// cursor, as QtPointer does it.
//
// While a button pressed on one of the program's windows is held, the server
// sends the program every move of the pointer (its grab), wherever it goes; the
// position is then read off those events as Qt receives them (their root
// coordinates: the same device pixels), with no round trip to the server. A
// magnifier following a drag asks for it every tick. Anything that may end the
// grab unseen (another client's grab, a window going away) or a pause without
// events sends it back to asking the server.

#include "platform/pointer.h"
#include "pointer_qt.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <xcb/xcb.h>

#include <memory>
#include <optional>

namespace platform {

class XcbConnection;

class XcbPointer final : public IPointer, private QAbstractNativeEventFilter {
public:
    explicit XcbPointer(std::shared_ptr<XcbConnection> connection);
    ~XcbPointer() override;

    // The root window's pixel under the hot spot. Where the server cannot tell
    // (a broken connection, the pointer on another X screen), Qt's reading.
    QPoint position() override;
    // WarpPointer to `p` on the root window; the next position() reads `p`.
    void warp(QPoint p) override;
    void hide() override { qt_.hide(); }
    void show() override { qt_.show(); }
    bool hidden() const override { return qt_.hidden(); }

    // Whether position() would answer from the grab's events now (for tests).
    bool followsEvents() const;

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    enum { Motion, Press, Release };
    void pointerEvent(unsigned buttonsBefore, int kind, unsigned button, QPoint at);
    // The grab's latest event put the pointer on root pixel `at`.
    void seen(QPoint at);
    // The grab may have ended unseen: ask the server again.
    void lost();
    int inputOpcode();

    std::shared_ptr<XcbConnection> x_;
    QtPointer qt_;
    bool filtering_ = false;
    unsigned buttonsDown_ = 0;  // buttons pressed on our windows and not yet released
    std::optional<QPoint> followed_;  // the latest event's pixel while buttonsDown_
    QElapsedTimer since_;  // since that event
    int inputOpcode_ = -1;  // XInput's major opcode (its events' extension); 0: none
};

}  // namespace platform
