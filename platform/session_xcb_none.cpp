// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

namespace platform::session {

// Without XCB the X server cannot be asked: an X program in a Wayland session
// is taken to run under XWayland.
bool xServerIsXwayland()
{
    return true;
}

}  // namespace platform::session
