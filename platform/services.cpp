#include "services.h"

#include "dialogs_qt.h"
#include "placement_qt.h"
#include "pointer_qt.h"
#include "screen_qt.h"

#include <QCoreApplication>

namespace platform {

RealServices::RealServices()
    : screen_(std::make_unique<QtScreen>()),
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
