// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_place_native.h"

namespace platform {

// This build cannot ask the window manager: the frame is known once shown.
std::optional<QMargins> wmFrameBeforeShow(QWindow*)
{
    return std::nullopt;
}

}  // namespace platform
