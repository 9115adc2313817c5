// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services.h"

#include "dialogs_qt.h"
#include "placement_qt.h"
#include "pointer_qt.h"
#include "screen_native.h"
#include "screen_qt.h"
#include "session.h"

#include <QCoreApplication>

namespace platform {

RealServices::RealServices() : placement_(std::make_unique<QtPlacement>()), dialogs_(std::make_unique<QtDialogs>())
{
    // The session's way of reading the screen (session.h), the first that
    // serves: on X11 the platform's own screen and pointer, on one connection;
    // on Wayland the compositor's copies or the portal; Qt's grabWindow and
    // QCursor elsewhere.
    using session::ScreenPath;
    const session::Environment env = session::Environment::current();
    for (ScreenPath path : session::screenPaths(env)) {
        switch (path) {
        case ScreenPath::Xcb: {
            NativeBackend native = makeNativeBackend();
            screen_ = std::move(native.screen);
            pointer_ = std::move(native.pointer);
            break;
        }
        case ScreenPath::ScreenCopy: screen_ = makeScreenCopyScreen(); break;
        case ScreenPath::Portal: screen_ = makePortalScreen(); break;
        case ScreenPath::Qt: screen_ = std::make_unique<QtScreen>(); break;
        case ScreenPath::None: screen_ = session::makeUnreadableScreen(); break;
        }
        if (screen_)
            break;
    }
    if (session::onWaylandCompositor(env)) {
        // Under XWayland the X pointer is exact in X pixels, which are the
        // compositor's logical ones; natively Qt's cursor position is. The
        // screen's monitors map either onto device pixels.
        NativeBackend native = env.qtPlatform == QLatin1String("xcb") ? makeNativeBackend() : NativeBackend{};
        const bool x = bool(native.pointer);
        std::unique_ptr<IPointer> inner = x ? std::move(native.pointer) : std::move(pointer_);
        if (!inner)
            inner = std::make_unique<QtPointer>();
        pointer_ = session::makeWaylandPointer(std::move(inner), x, *screen_);
    }
    if (!pointer_)
        pointer_ = std::make_unique<QtPointer>();
}

RealServices::~RealServices() = default;

Services RealServices::services() const
{
    return Services{*screen_, *pointer_, *placement_, *dialogs_, QCoreApplication::applicationDirPath()};
}

}  // namespace platform
