#pragma once
#include "platform/placement.h"

#include <QWidget>
#include <map>
#include <vector>

namespace platform {

// Records stay-on-top requests and shows the window as the real one does, without
// touching its window flags; the work area is what the test sets.
class FakePlacement final : public IPlacement {
public:
    QRect work{0, 0, 1280, 1024};
    struct Call {
        const QWidget* widget;
        bool onTop;
    };
    std::vector<Call> calls;
    bool systemMoveWorks = true;
    int systemMoves = 0;

    using IPlacement::setStayOnTop;
    void setStayOnTop(QWidget* w, bool onTop, Show show) override
    {
        calls.push_back({w, onTop});
        state_[w] = onTop;
        if (show == Show::Yes)
            w->show();
    }
    bool stayOnTop(const QWidget* w) const override
    {
        const auto it = state_.find(w);
        return it != state_.end() && it->second;
    }
    QRect workArea(const QWidget*) const override { return work; }
    bool startSystemMove(QWidget*) override
    {
        ++systemMoves;
        return systemMoveWorks;
    }

private:
    std::map<const QWidget*, bool> state_;
};

} // namespace platform
