#include "services.h"

#include "dialogs_qt.h"
#include "placement_qt.h"
#include "pointer_qt.h"
#include "screen_qt.h"
#include "screen_xcb.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace platform {

namespace {

// XCB on a connection of its own where the program runs on X11 and the
// connection opens; Qt's grabWindow elsewhere.
std::unique_ptr<IScreen> makeScreen()
{
#ifdef PLATFORM_HAVE_XCB
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        auto xcb = std::make_unique<XcbScreen>();
        if (xcb->ok())
            return xcb;
    }
#endif
    return std::make_unique<QtScreen>();
}

} // namespace

RealServices::RealServices()
    : screen_(makeScreen()),
      pointer_(std::make_unique<QtPointer>()),
      placement_(std::make_unique<QtPlacement>()),
      dialogs_(std::make_unique<QtDialogs>())
{
}

RealServices::~RealServices() = default;

Services RealServices::services() const
{
    return Services{*screen_, *pointer_, *placement_, *dialogs_, QCoreApplication::applicationDirPath()};
}

} // namespace platform
