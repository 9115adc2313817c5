// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// IScreen through Qt's own QScreen::grabWindow, one monitor at a time. Works on
// every platform Qt reads pixels on; the X11 backend (screen_xcb.h) is faster
// where it is available, and exact where Qt rounds monitor sizes.

#include "platform/screen.h"

namespace platform {

class QtScreen final : public IScreen {
public:
    std::uint32_t pixel(QPoint p) override;
    bool grab(const QRect& r, QImage& out) override;
    QImage snapshot() override;
    using IScreen::grab;
};

}  // namespace platform
