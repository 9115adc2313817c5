#pragma once
#include "../placement.h"

#include <QWidget>
#include <map>
#include <vector>

namespace platform {

// Records stay-on-top requests and shows the window as the real one does, without
// touching its window flags: a change of the state hides and shows a visible
// window again, as re-creating the native window does. The work area is what the
// test sets.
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

    void setStayOnTop(QWidget* w, bool onTop) override
    {
        calls.push_back({w, onTop});
        const bool changed = stayOnTop(w) != onTop;
        state_[w] = onTop;
        if (changed && w->isVisible())
            w->hide();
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
