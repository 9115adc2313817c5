// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/pointer.h"

namespace platform {

// A pointer that is where the test puts it.
class FakePointer final : public IPointer {
public:
    QPoint pos;
    int hides = 0;
    int shows = 0;
    bool warps = true;  // false: a window system that never moves the pointer
    int warpCalls = 0;

    QPoint position() override { return pos; }
    void warp(QPoint p) override
    {
        ++warpCalls;
        if (warps)
            pos = p;
    }
    bool canWarp() const override { return warps; }
    void hide() override
    {
        if (!hidden_) {
            hidden_ = true;
            ++hides;
        }
    }
    void show() override
    {
        if (hidden_) {
            hidden_ = false;
            ++shows;
        }
    }
    bool hidden() const override { return hidden_; }

private:
    bool hidden_ = false;
};

}  // namespace platform
