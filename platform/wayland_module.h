// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Wayland screen backends (screen_wlr.h, session_wayland.h) live in a module
// of their own, so that the programs link the Wayland client library only where
// a Wayland session asks for it: an X11 start never maps it. The module gives
// one C entry point, a table of its makers; the platform library's
// makeScreenCopyScreen() and makeWaylandMonitors() (screen_native.h) load the
// module on first use and forward to it.
//
// The module is found by its file name alone: the dynamic loader looks in the
// run paths of the program that asks (the build folder in the build tree, the
// installed folder beside the installed program).

#include "platform/screen.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// What the module gives, as built with the same compiler and Qt as the program
// that loads it. A module whose `abi` differs is not used.
struct WaylandModule {
    int abi;
    std::unique_ptr<IScreen> (*makeScreenCopyScreen)();
    std::function<std::vector<Monitor>()> (*makeWaylandMonitors)();
};

// Raised whenever WaylandModule or what its makers give changes shape.
inline constexpr int kWaylandModuleAbi = 1;
// The entry point: extern "C" const WaylandModule* suite_wayland_module().
inline constexpr char kWaylandModuleEntry[] = "suite_wayland_module";

// Opens `file` (dlopen: a bare name through the program's run paths) and takes
// its table, each time it is called. nullptr when the module cannot be opened,
// has no entry point or another `abi`; then one line on stderr says why.
const WaylandModule* loadWaylandModule(const char* file);

}  // namespace platform
