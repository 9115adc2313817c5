#include "screen_native.h"

namespace platform {

// This build has no screen backend of its own: Qt's grabWindow serves.
std::unique_ptr<IScreen> makeNativeScreen()
{
    return nullptr;
}

} // namespace platform
