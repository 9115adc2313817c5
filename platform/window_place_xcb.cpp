// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_place_native.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <xcb/xcb.h>

namespace platform {

namespace {

// How long to wait for the window manager's answer. Openbox answers within a
// millisecond or two; a manager that lists the request and never answers costs
// this once per window placed before it is shown.
constexpr int kAnswerWaitMs = 250;
// How long to look for the answer every tenth of a millisecond.
constexpr int kQuickLooksMs = 5;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// The atoms this file uses, interned once per connection with one round trip.
struct Atoms {
    xcb_atom_t supported = XCB_ATOM_NONE;
    xcb_atom_t request = XCB_ATOM_NONE;
    xcb_atom_t extents = XCB_ATOM_NONE;
};

const Atoms& atoms(xcb_connection_t* c)
{
    static xcb_connection_t* of = nullptr;
    static Atoms a;
    if (of == c)
        return a;
    const char* names[] = {"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"};
    xcb_intern_atom_cookie_t cookies[3];
    for (int i = 0; i < 3; ++i)
        cookies[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
    xcb_atom_t* out[] = {&a.supported, &a.request, &a.extents};
    for (int i = 0; i < 3; ++i) {
        const Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c, cookies[i], nullptr));
        *out[i] = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    of = c;
    return a;
}

// A window manager is running when some client redirects the root window's
// children (ICCCM: only the window manager may).
bool managerRuns(const xcb_get_window_attributes_reply_t* rootAttributes)
{
    return rootAttributes && (rootAttributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
}

bool managerSupports(const xcb_get_property_reply_t* r, xcb_atom_t what)
{
    if (!r || r->format != 32 || r->type != XCB_ATOM_ATOM)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
    const int n = xcb_get_property_value_length(r) / 4;
    for (int i = 0; i < n; ++i)
        if (atoms[i] == what)
            return true;
    return false;
}

// _NET_FRAME_EXTENTS is left, right, top, bottom.
std::optional<QMargins> frameExtents(xcb_connection_t* c, xcb_window_t w, xcb_atom_t extents)
{
    const Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!r || r->format != 32 || r->type != XCB_ATOM_CARDINAL || xcb_get_property_value_length(r.get()) != 16)
        return std::nullopt;
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

}  // namespace

std::optional<QMargins> wmFrameBeforeShow(QWindow* win)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !win)
        return std::nullopt;
    // Qt's own connection, so the window and its properties (type, decorations)
    // reach the server before the question does.
    xcb_connection_t* c = x11->connection();
    if (!c || xcb_connection_has_error(c))
        return std::nullopt;
    const auto w = static_cast<xcb_window_t>(win->winId());
    const Atoms& a = atoms(c);
    if (a.request == XCB_ATOM_NONE || a.extents == XCB_ATOM_NONE)
        return std::nullopt;
    const Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
    if (!g)
        return std::nullopt;
    // The two questions about the window's root go out together: one round trip.
    const xcb_window_t root = g->root;
    const auto rootCookie = xcb_get_window_attributes(c, root);
    const auto supportedCookie = xcb_get_property(c, 0, root, a.supported, XCB_ATOM_ATOM, 0, 4096);
    const Reply<xcb_get_window_attributes_reply_t> rootAttributes(
        xcb_get_window_attributes_reply(c, rootCookie, nullptr));
    const Reply<xcb_get_property_reply_t> supported(xcb_get_property_reply(c, supportedCookie, nullptr));
    if (!managerRuns(rootAttributes.get()))
        return QMargins();
    if (!managerSupports(supported.get(), a.request))
        return std::nullopt;
    const xcb_atom_t extents = a.extents;
    const xcb_atom_t request = a.request;

    // The manager answers by setting _NET_FRAME_EXTENTS on the window; an old
    // value (from other window flags) must not be taken for the answer.
    xcb_delete_property(c, w, extents);
    xcb_client_message_event_t ev;
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(c);

    // Looked for often at first (each look is one round trip to the server), then
    // once a millisecond.
    QElapsedTimer waited;
    waited.start();
    do {
        if (const auto m = frameExtents(c, w, extents))
            return m;
        std::this_thread::sleep_for(waited.elapsed() < kQuickLooksMs ? std::chrono::microseconds(100)
                                                                     : std::chrono::microseconds(1000));
    } while (waited.elapsed() < kAnswerWaitMs);
    return std::nullopt;
}

}  // namespace platform
