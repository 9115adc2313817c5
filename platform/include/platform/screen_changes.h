// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bookkeeping behind IScreen::mayHaveChanged, for the screens that can watch
// for changes (the X11 backend with DAMAGE, the fake): a log of the rectangles
// reported changed, each numbered in order, and the callers' marks against it.
// No window system involved.

#include "platform/screen.h"

#include <QRect>
#include <cstddef>
#include <cstdint>
#include <deque>

namespace platform {

class ScreenChanges {
public:
    // Keeps the last `capacity` changes; a mark older than every change kept
    // answers "maybe" (a busy screen costs some extra grabs, never a miss).
    explicit ScreenChanges(std::size_t capacity = 512);

    // The screen inside `r` changed (is reported changed) now.
    void record(const QRect& r);
    // IScreen::mayHaveChanged over the changes recorded so far: true for a new
    // mark, another rectangle than the mark's, or a change recorded since the
    // mark that meets `r`. Sets `mark` to `r` and now.
    bool mayHaveChanged(const QRect& r, ScreenMark& mark) const;
    // Whether a change recorded after the `serial`th one meets `r` (true too when
    // the log has dropped one of those).
    bool changedSince(std::uint64_t serial, const QRect& r) const;
    // Changes recorded so far.
    std::uint64_t count() const { return count_; }

private:
    struct Change {
        std::uint64_t serial;
        QRect rect;
    };
    std::deque<Change> log_;
    std::size_t capacity_;
    std::uint64_t count_ = 0;
    std::uint64_t forgotten_ = 0;  // serial of the newest change dropped from the log
};

}  // namespace platform
