// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window manager's frame round a window before the window is shown, where
// the platform can ask for it (X11: _NET_REQUEST_FRAME_EXTENTS). Each backend file
// defines the function below; CMake compiles exactly one of them.

#include <QMargins>
#include <optional>

class QWindow;

namespace platform {

// The frame the window manager will put round `win` (created, not yet shown), in
// device pixels: no margins where no window manager runs, the window manager's
// answer where it gives one within a short wait, nothing where the platform or
// the window manager cannot tell before the window is shown.
std::optional<QMargins> wmFrameBeforeShow(QWindow* win);

}  // namespace platform
