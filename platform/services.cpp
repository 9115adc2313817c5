// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services.h"

#include "dialogs_qt.h"
#include "placement_qt.h"
#include "pointer_qt.h"
#include "screen_native.h"
#include "screen_qt.h"

#include <QCoreApplication>

namespace platform {

RealServices::RealServices() : placement_(std::make_unique<QtPlacement>()), dialogs_(std::make_unique<QtDialogs>())
{
    // The platform's own screen and pointer, on one connection, where there are
    // some; Qt's grabWindow and QCursor elsewhere.
    NativeBackend native = makeNativeBackend();
    screen_ = native.screen ? std::move(native.screen) : std::make_unique<QtScreen>();
    pointer_ = native.pointer ? std::move(native.pointer) : std::make_unique<QtPointer>();
}

RealServices::~RealServices() = default;

Services RealServices::services() const
{
    return Services{*screen_, *pointer_, *placement_, *dialogs_, QCoreApplication::applicationDirPath()};
}

}  // namespace platform
