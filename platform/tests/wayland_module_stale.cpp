// SPDX-License-Identifier: GPL-3.0-or-later
// A Wayland module of another interface version than the programs': loading it
// must refuse it before its table is used.
#include "wayland_module.h"

extern "C" __attribute__((visibility("default"))) const platform::WaylandModule* suite_wayland_module()
{
    static const platform::WaylandModule module = {platform::kWaylandModuleAbi + 1, nullptr, nullptr};
    return &module;
}
