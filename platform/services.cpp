#include "platform/services.h"

#include "dialogs_qt.h"
#include "placement_qt.h"
#include "pointer_qt.h"
#include "screen_native.h"
#include "screen_qt.h"

#include <QCoreApplication>

namespace platform {

namespace {

// The platform's own reader where there is one, Qt's grabWindow elsewhere.
std::unique_ptr<IScreen> makeScreen()
{
    if (auto native = makeNativeScreen())
        return native;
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
