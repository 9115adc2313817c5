// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The X server's monitors, asked of RandR or Xinerama.

#include <QRect>
#include <vector>
#include <xcb/xcb.h>

namespace platform::xcbutil {

// The server's monitors, primary first: RandR's monitors (1.5), its CRTCs in use
// (1.2 to 1.4), or Xinerama's screens; empty where none of them answers.
std::vector<QRect> queryMonitors(xcb_connection_t* c, xcb_window_t root, bool randr);

}  // namespace platform::xcbutil
