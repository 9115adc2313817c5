// SPDX-License-Identifier: GPL-3.0-or-later
#include "pointer_xcb.h"

#include "xcb_connection.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcbext.h>
#include <xcb/xinput.h>

namespace platform {

namespace {

// Longer than this without a pointer event, the grab's last event is not
// trusted to tell where the pointer is (it may have ended unseen).
constexpr qint64 kEventsTrustedMs = 100;

// An enter's or leave's "same-screen" flag (the other bit is "focus").
constexpr std::uint8_t kSameScreen = 0x02;

// XInput, as xcb's extension cache knows it. Only the layouts of its events are
// read from its header: libxcb-xinput itself is not linked (Qt's X11 plugin
// carries its own), which spares every start loading it.
xcb_extension_t inputExtension = {"XInputExtension", 0};

unsigned buttonBit(std::uint32_t button)
{
    return button > 0 && button < 32 ? 1u << button : 0u;
}

// The core events' buttons 1 to 5 (Button1Mask is 1 << 8), as buttonBit's bits.
unsigned coreButtons(std::uint16_t state)
{
    return unsigned(state >> 8 & 0x1F) << 1;
}

// A device event's button mask, as buttonBit's bits (its first word).
unsigned inputButtons(const xcb_input_button_press_event_t* e)
{
    if (e->buttons_len == 0)
        return 0;
    std::uint32_t mask;
    std::memcpy(&mask, e + 1, sizeof mask);  // the mask follows the event's fixed part
    return mask & ~1u;
}

}  // namespace

XcbPointer::XcbPointer(std::shared_ptr<XcbConnection> connection) : x_(std::move(connection))
{
    if (qGuiApp && QGuiApplication::platformName() == QLatin1String("xcb")) {
        qGuiApp->installNativeEventFilter(this);
        filtering_ = true;
        if (x_ && x_->ok())
            xcb_prefetch_extension_data(x_->get(), &inputExtension);  // its opcode, read at its first event
    }
}

XcbPointer::~XcbPointer()
{
    if (filtering_ && qGuiApp)
        qGuiApp->removeNativeEventFilter(this);
}

bool XcbPointer::followsEvents() const
{
    return buttonsDown_ != 0 && followed_ && since_.isValid() && since_.elapsed() < kEventsTrustedMs;
}

QPoint XcbPointer::position()
{
    if (followsEvents())
        return *followed_;
    if (x_ && x_->ok()) {
        xcb_connection_t* c = x_->get();
        xcb_query_pointer_reply_t* r = xcb_query_pointer_reply(c, xcb_query_pointer(c, x_->root()), nullptr);
        if (r) {
            const bool here = r->same_screen;
            const QPoint p(r->root_x, r->root_y);
            std::free(r);
            if (here)
                return p;
        }
    }
    return qt_.position();
}

void XcbPointer::warp(QPoint p)
{
    if (!x_ || !x_->ok()) {
        qt_.warp(p);
        return;
    }
    xcb_connection_t* c = x_->get();
    const auto coord = [](int v) { return std::int16_t(std::clamp(v, -32768, 32767)); };
    xcb_warp_pointer(c, XCB_NONE, x_->root(), 0, 0, 0, 0, coord(p.x()), coord(p.y()));
    xcb_flush(c);
    if (followsEvents())
        seen(QPoint(coord(p.x()), coord(p.y())));  // where the server puts it (its motion event says so later)
}

void XcbPointer::seen(QPoint at)
{
    followed_ = at;
    since_.start();
}

void XcbPointer::lost()
{
    buttonsDown_ = 0;
    followed_.reset();
}

int XcbPointer::inputOpcode()
{
    if (inputOpcode_ < 0) {
        const xcb_query_extension_reply_t* r =
            x_ && x_->ok() ? xcb_get_extension_data(x_->get(), &inputExtension) : nullptr;
        inputOpcode_ = r && r->present ? r->major_opcode : 0;
    }
    return inputOpcode_;
}

// Every pointer event tells the buttons held before it and where it happened;
// the buttons held after it are those, with a press's added or a release's taken
// away (so a release that never reached us is mended by the next event).
void XcbPointer::pointerEvent(unsigned buttonsBefore, int kind, unsigned button, QPoint at)
{
    buttonsDown_ = kind == Press ? buttonsBefore | button : kind == Release ? buttonsBefore & ~button : buttonsBefore;
    if (buttonsDown_)
        seen(at);
    else
        followed_.reset();
}

bool XcbPointer::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || !message)
        return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    const std::uint8_t type = e->response_type & 0x7F;
    switch (type) {
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
    case XCB_MOTION_NOTIFY: {
        const auto* b = static_cast<const xcb_button_press_event_t*>(message);  // the three share their layout
        if (!b->same_screen) {
            lost();
            break;
        }
        const int kind = type == XCB_BUTTON_PRESS ? Press : type == XCB_BUTTON_RELEASE ? Release : Motion;
        pointerEvent(coreButtons(b->state), kind, kind == Motion ? 0u : buttonBit(b->detail),
                     QPoint(b->root_x, b->root_y));
        break;
    }
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY: {
        const auto* c = static_cast<const xcb_enter_notify_event_t*>(message);
        if (c->mode != XCB_NOTIFY_MODE_NORMAL || !(c->same_screen_focus & kSameScreen))
            lost();  // a grab began or ended, or the pointer left the screen
        else
            pointerEvent(coreButtons(c->state), Motion, 0, QPoint(c->root_x, c->root_y));
        break;
    }
    case XCB_GE_GENERIC: {
        const auto* g = static_cast<const xcb_ge_generic_event_t*>(message);
        if (inputOpcode() == 0 || g->extension != inputOpcode_)
            break;
        // Root coordinates are 16.16 fixed point: the pixel is the whole part.
        const auto pixel = [](xcb_input_fp1616_t x, xcb_input_fp1616_t y) { return QPoint(x >> 16, y >> 16); };
        switch (g->event_type) {
        case XCB_INPUT_BUTTON_PRESS:
        case XCB_INPUT_BUTTON_RELEASE:
        case XCB_INPUT_MOTION: {
            const auto* device = static_cast<const xcb_input_button_press_event_t*>(message);
            const int kind = g->event_type == XCB_INPUT_BUTTON_PRESS     ? Press
                             : g->event_type == XCB_INPUT_BUTTON_RELEASE ? Release
                                                                         : Motion;
            pointerEvent(inputButtons(device), kind, kind == Motion ? 0u : buttonBit(device->detail),
                         pixel(device->root_x, device->root_y));
            break;
        }
        case XCB_INPUT_ENTER:
        case XCB_INPUT_LEAVE: {
            const auto* c = static_cast<const xcb_input_enter_event_t*>(message);
            if (c->mode != XCB_INPUT_NOTIFY_MODE_NORMAL || !c->same_screen)
                lost();
            else if (buttonsDown_)
                seen(pixel(c->root_x, c->root_y));
            break;
        }
        default: break;
        }
        break;
    }
    default: break;
    }
    return false;
}

}  // namespace platform
