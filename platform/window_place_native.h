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

// The same in two steps, so that the window manager works out its answer while
// the program goes on: wmFrameAsk sends the question and wmFrameAnswer, later,
// reads the answer (waiting for it as wmFrameBeforeShow would). Frame::Asked
// means an answer is to be read; Frame::None that no window manager runs (no
// margins); Frame::Unknown that nobody can tell before the window is shown.
enum class Frame { Asked, None, Unknown };
Frame wmFrameAsk(QWindow* win);
std::optional<QMargins> wmFrameAnswer(QWindow* win);

}  // namespace platform
