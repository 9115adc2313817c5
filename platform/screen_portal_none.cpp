// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_native.h"

namespace platform {

// This build has no Qt D-Bus: no portal.
std::unique_ptr<IScreen> makePortalScreen()
{
    return nullptr;
}

}  // namespace platform
