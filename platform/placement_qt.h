#pragma once
#include "placement.h"

namespace platform {

class QtPlacement final : public IPlacement {
public:
    void setStayOnTop(QWidget* w, bool onTop) override;
    bool stayOnTop(const QWidget* w) const override;
    QRect workArea(const QWidget* w) const override;
    bool startSystemMove(QWidget* w) override;
};

} // namespace platform
