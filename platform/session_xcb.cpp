// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"
#include "xcb_connection.h"
#include "xcb_reply.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdint>
#include <cstring>

namespace platform::session {

bool xServerIsXwayland()
{
    // XWayland before 23.1 has no extension of its own but names its outputs
    // XWAYLAND0, XWAYLAND1...; later ones have the XWAYLAND extension.
    if (qGuiApp) {
        for (const QScreen* s : QGuiApplication::screens())
            if (s->name().startsWith(QLatin1String("XWAYLAND")))
                return true;
    }
    XcbConnection x;
    if (!x.ok())
        return true;
    static const char kName[] = "XWAYLAND";
    xcb_connection_t* c = x.get();
    const xcbutil::Freed<xcb_query_extension_reply_t> reply{
        xcb_query_extension_reply(c, xcb_query_extension(c, std::uint16_t(std::strlen(kName)), kName), nullptr)};
    return reply && reply->present;
}

}  // namespace platform::session
