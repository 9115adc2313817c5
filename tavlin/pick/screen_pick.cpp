// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick/screen_pick.h"

namespace tavlin {

Colour PickScreenPixel(const platform::Services& services)
{
    return services.screen.pixel(services.pointer.position());
}

}  // namespace tavlin
