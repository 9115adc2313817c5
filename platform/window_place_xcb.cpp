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

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t internAtom(xcb_connection_t* c, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A window manager is running when some client redirects the root window's
// children (ICCCM: only the window manager may).
bool managerRuns(xcb_connection_t* c, xcb_window_t root)
{
    const Reply<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr));
    return a && (a->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
}

bool managerSupports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t what)
{
    const xcb_atom_t supported = internAtom(c, "_NET_SUPPORTED");
    const Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!r || r->format != 32 || r->type != XCB_ATOM_ATOM)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
    const int n = xcb_get_property_value_length(r.get()) / 4;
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

} // namespace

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
    const Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
    if (!g)
        return std::nullopt;
    const xcb_window_t root = g->root;
    if (!managerRuns(c, root))
        return QMargins();

    const xcb_atom_t request = internAtom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = internAtom(c, "_NET_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || !managerSupports(c, root, request))
        return std::nullopt;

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

    QElapsedTimer waited;
    waited.start();
    do {
        if (const auto m = frameExtents(c, w, extents))
            return m;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (waited.elapsed() < kAnswerWaitMs);
    return std::nullopt;
}

} // namespace platform
