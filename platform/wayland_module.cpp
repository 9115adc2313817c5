// SPDX-License-Identifier: GPL-3.0-or-later
// The Wayland module's entry point (wayland_module.h): the screen copies and the
// compositor's monitors.
#include "wayland_module.h"

#include "screen_wlr.h"
#include "session_wayland.h"

extern "C" __attribute__((visibility("default"))) const platform::WaylandModule* suite_wayland_module()
{
    static const platform::WaylandModule module = {platform::kWaylandModuleAbi, platform::makeWlrScreen,
                                                   platform::makeConnectionMonitors};
    return &module;
}
