// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screen_changes.h"

#include <algorithm>

namespace platform {

// Numbers each non-empty changed rectangle and logs the latest, so a caller's mark tells whether
// its rectangle may have changed since. Capacity is at least 1 because record() takes front() of a
// full log.
ScreenChanges::ScreenChanges(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

void ScreenChanges::record(const QRect& r)
{
    if (r.isEmpty())
        return;
    ++count_;
    if (log_.size() == capacity_) {
        forgotten_ = log_.front().serial;
        log_.pop_front();
    }
    log_.push_back(Change{count_, r});
}

bool ScreenChanges::changedSince(std::uint64_t serial, const QRect& r) const
{
    // A change newer than `serial` was dropped, its rectangle with it. With capacity 2, three
    // changes leave forgotten_ at 1: serial 0 gets true, serial 1 is still answered from the log.
    if (serial < forgotten_)
        return true;
    // The log is in order: only its tail is newer than `serial`.
    for (auto it = log_.rbegin(); it != log_.rend() && it->serial > serial; ++it) {
        if (it->rect.intersects(r))
            return true;
    }
    return false;
}

bool ScreenChanges::mayHaveChanged(const QRect& r, ScreenMark& mark) const
{
    const bool maybe = !mark.set || mark.rect != r || changedSince(mark.serial, r);
    mark = ScreenMark{r, count_, true};
    return maybe;
}

}  // namespace platform
