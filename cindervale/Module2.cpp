// SPDX-License-Identifier: GPL-3.0-or-later
#include "Module2.h"

namespace cindervale {

QImage GrabDesktop(platform::IScreen& screen)
{
    return screen.snapshot();
}

}  // namespace cindervale
