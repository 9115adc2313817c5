// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_native.h"

namespace platform {

// This build has no screen or pointer backend of its own: Qt's serve.
NativeBackend makeNativeBackend()
{
    return {};
}

std::unique_ptr<IScreen> makeNativeScreen()
{
    return nullptr;
}

}  // namespace platform
