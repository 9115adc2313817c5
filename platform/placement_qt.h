#pragma once
#include "platform/placement.h"

namespace platform {

class QtPlacement final : public IPlacement {
public:
    using IPlacement::setStayOnTop;
    void setStayOnTop(QWidget* w, bool onTop, Show show) override;
    bool stayOnTop(const QWidget* w) const override;
    QRect workArea(const QWidget* w) const override;
    bool startSystemMove(QWidget* w) override;
};

} // namespace platform
