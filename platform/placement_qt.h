// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/placement.h"

#include <QMargins>

namespace platform {

class QtPlacement final : public IPlacement {
public:
    using IPlacement::setStayOnTop;
    void setStayOnTop(QWidget* w, bool onTop, Show show) override;
    bool stayOnTop(const QWidget* w) const override;
    void moveFrame(QWidget* w, QPoint frameTopLeft) override;
    QRect frameRect(const QWidget* w) const override;
    QRect workArea(const QWidget* w) const override;
    bool startSystemMove(QWidget* w) override;

    // The frame round the top-level window `w` in logical pixels: once the window
    // manager has framed it, what it says; before, what it answers when asked
    // (which creates the native window), else what Qt knows (no margins where
    // nothing is known yet).
    static QMargins frameMargins(QWidget* w);
};

}  // namespace platform
