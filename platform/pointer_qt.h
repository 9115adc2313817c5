// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/pointer.h"

namespace platform {

// IPointer through QCursor: position and warp in device pixels, hiding by an
// application-wide blank cursor.
class QtPointer final : public IPointer {
public:
    QPoint position() override;
    void warp(QPoint p) override;
    void hide() override;
    void show() override;
    bool hidden() const override { return hidden_; }

private:
    bool hidden_ = false;
};

}  // namespace platform
