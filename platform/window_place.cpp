// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_place.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace platform {

namespace {

// The least shift of [lo, lo + size) that brings it inside [min, max] (inclusive
// ends); a span longer than the room starts at `min`.
int shiftInto(int lo, int size, int min, int max)
{
    const int room = max - min + 1;
    if (size >= room)
        return min - lo;
    if (lo < min)
        return min - lo;
    if (lo + size - 1 > max)
        return max - (lo + size - 1);
    return 0;
}

// Whether the parts of `r` on the screens cover all of it. The edges of those
// parts cut `r` into cells; each cell is either wholly on a part or wholly off.
bool covered(const QRect& r, std::span<const QRect> screens)
{
    std::vector<QRect> parts;
    std::vector<int> xs{r.left(), r.right() + 1};
    std::vector<int> ys{r.top(), r.bottom() + 1};
    for (const QRect& s : screens) {
        const QRect part = r.intersected(s);
        if (part.isEmpty())
            continue;
        parts.push_back(part);
        xs.insert(xs.end(), {part.left(), part.right() + 1});
        ys.insert(ys.end(), {part.top(), part.bottom() + 1});
    }
    for (std::vector<int>* v : {&xs, &ys}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            const QPoint cell(xs[i], ys[j]);
            if (std::none_of(parts.begin(), parts.end(), [&](const QRect& p) { return p.contains(cell); }))
                return false;
        }
    return true;
}

}  // namespace

QPoint keepOnScreen(const QRect& frame, std::span<const QRect> screens, int titleHeight)
{
    if (frame.isEmpty() || titleHeight < 1)
        return frame.topLeft();
    const QRect title(frame.left(), frame.top(), frame.width(), std::min(titleHeight, frame.height()));

    const bool anyScreen = std::any_of(screens.begin(), screens.end(), [](const QRect& s) { return !s.isEmpty(); });
    if (!anyScreen || covered(title, screens))
        return frame.topLeft();

    QPoint best = frame.topLeft();
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const QRect& s : screens) {
        if (s.isEmpty())
            continue;
        const QPoint shift(shiftInto(title.left(), title.width(), s.left(), s.right()),
                           shiftInto(title.top(), title.height(), s.top(), s.bottom()));
        const double distance = std::hypot(double(shift.x()), double(shift.y()));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = frame.topLeft() + shift;
        }
    }
    return best;
}

}  // namespace platform
