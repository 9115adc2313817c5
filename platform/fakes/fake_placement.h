// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/placement.h"

#include <QMargins>
#include <QWidget>
#include <map>
#include <vector>

namespace platform {

// Records stay-on-top requests and shows the window as the real one does, without
// touching its window flags; the work area is what the test sets.
//
// Frames: the fake window manager puts `frame` round every top-level window,
// shown or not, so a window's frame is its geometry() grown by `frame`; moveFrame
// places the window itself (setGeometry) inside that frame and records the move.
class FakePlacement final : public IPlacement {
public:
    QRect work{0, 0, 1280, 1024};
    QMargins frame;  // none unless a test sets one
    struct Call {
        const QWidget* widget;
        bool onTop;
    };
    std::vector<Call> calls;
    struct Move {
        const QWidget* widget;
        QPoint frameTopLeft;
    };
    std::vector<Move> moves;
    bool systemMoveWorks = true;
    int systemMoves = 0;
    // What the fake window system lets the program do (X11's answers unless a
    // test says otherwise).
    bool ownPlaces = true;
    bool masksShowing = true;
    struct Cover {
        const QWidget* widget;
        QRect monitor;
    };
    std::vector<Cover> covers;  // showOver's calls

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
    void moveFrame(QWidget* w, QPoint frameTopLeft) override
    {
        moves.push_back({w, frameTopLeft});
        // As the real one: a window not sized yet still fits its contents when shown.
        const bool resized = w->testAttribute(Qt::WA_Resized);
        w->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), w->size()));
        w->setAttribute(Qt::WA_Resized, resized);
    }
    QRect frameRect(const QWidget* w) const override { return w->geometry().marginsAdded(frame); }
    QRect workArea(const QWidget*) const override { return work; }
    bool startSystemMove(QWidget*) override
    {
        ++systemMoves;
        return systemMoveWorks;
    }
    bool placesAreOwn() const override { return ownPlaces; }
    bool masksShow() const override { return masksShowing; }
    // As the real one where the program places its windows.
    void showOver(QWidget* w, const QRect& monitor) override
    {
        covers.push_back({w, monitor});
        w->setGeometry(monitor);
        setStayOnTop(w, true);
    }

private:
    std::map<const QWidget*, bool> state_;
};

}  // namespace platform
