// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_native.h"

namespace platform {

// This build has no Wayland client library: no screen copies, and monitors are Qt's.
std::unique_ptr<IScreen> makeScreenCopyScreen()
{
    return nullptr;
}

std::function<std::vector<Monitor>()> makeWaylandMonitors()
{
    return {};
}

}  // namespace platform
