// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler_scale.h"

#include <Qt>
#include <algorithm>

namespace tavlin::ruler {

namespace {

// These two count ticks, not pixels: tick n stands at kTickStep * n, so a change of kTickStep
// would shift the positions 10 and 60 unless both change with it.
constexpr int kTickStart = 5;  // n of the first outer tick (position 10)
constexpr int kInnerStart = 30;  // n of the first inner tick (position 60)
constexpr QSize kHandleAcross{10, 28};  // the width handle; the height handle is turned
// Measured to the handle's near side, so a 10-pixel handle leaves four pixels free at the end: a
// width of 400 gives columns 386 to 395.
constexpr int kHandleInset = 14;  // from the far end of its scale
constexpr int kHandleOffset = 16;  // from the window's edge along the scale

}  // namespace

int LabelCount(int screenWidth)
{
    return (screenWidth / 2) / 10;
}

QRect LabelRect(Scale scale, int position)
{
    if (scale == Scale::Top)
        return QRect(position - 10, 26, 20, 17);
    return QRect(16, position - 4, 28, 17);
}

std::vector<ScaleLabel> ScaleLabels(int screenWidth)
{
    std::vector<ScaleLabel> labels;
    const int count = LabelCount(screenWidth);
    // A width below 60 gives a count of 2 or less, and a negative width may give a negative count,
    // so the loop that starts at 3 adds nothing.
    for (int n = kFirstLabel / kLabelStep; n <= count; ++n) {
        const int p = kLabelStep * n;
        labels.push_back({Scale::Top, p, LabelRect(Scale::Top, p)});
        labels.push_back({Scale::Left, p, LabelRect(Scale::Left, p)});
    }
    return labels;
}

int TickLength(int n)
{
    switch (n % 10) {
    case 0: return 10;
    case 5: return 8;
    default: return 6;
    }
}

std::vector<Tick> Ticks(int screenWidth)
{
    std::vector<Tick> ticks;
    const int last = screenWidth / 2;
    // Without this test a narrow screen would turn a negative difference into a huge std::size_t:
    // a width of 0 gives 0 - 5 + 1 = -4, and reserve would throw.
    if (last >= kTickStart)
        ticks.reserve(std::size_t(last - kTickStart + 1));
    for (int n = kTickStart; n <= last; ++n)
        ticks.push_back({kTickStep * n, TickLength(n), n >= kInnerStart});
    return ticks;
}

QRect OuterTickRect(Scale scale, const Tick& tick)
{
    if (scale == Scale::Top)
        return QRect(tick.position, 0, 1, tick.length);
    return QRect(0, tick.position, tick.length, 1);
}

QRect InnerTickRect(Scale scale, const Tick& tick)
{
    const int from = kThickness - tick.length;
    if (scale == Scale::Top)
        return QRect(tick.position, from, 1, tick.length);
    return QRect(from, tick.position, tick.length, 1);
}

std::array<QRect, 2> ShapeRects(QSize window)
{
    return {QRect(0, 0, kThickness, window.height()), QRect(0, 0, window.width(), kThickness)};
}

QRegion Shape(QSize window)
{
    const auto rects = ShapeRects(window);
    return QRegion(rects[0]).united(rects[1]);
}

QSize LimitSize(QSize window)
{
    return QSize(std::max(window.width(), kMinSide), std::max(window.height(), kMinSide));
}

QRect LimitGeometry(const QRect& geometry)
{
    return QRect(geometry.topLeft(), LimitSize(geometry.size()));
}

QRect HandleRect(Handle handle, QSize window)
{
    if (handle == Handle::Width)
        return QRect(QPoint(window.width() - kHandleInset, kHandleOffset), kHandleAcross);
    return QRect(QPoint(kHandleOffset, window.height() - kHandleInset), kHandleAcross.transposed());
}

Part HitTest(QPoint pos, QSize window)
{
    // The handles lie inside the scales, so they must be tested before the body, which would
    // otherwise claim their pixels.
    if (HandleRect(Handle::Width, window).contains(pos))
        return Part::WidthHandle;
    if (HandleRect(Handle::Height, window).contains(pos))
        return Part::HeightHandle;
    const auto rects = ShapeRects(window);
    if (rects[0].contains(pos) || rects[1].contains(pos))
        return Part::Body;
    return Part::Outside;
}

QRect DragHandle(const QRect& geometry, Handle handle, QPoint cursor)
{
    QRect g = geometry;
    // A cursor left of the window gives a negative width, which LimitGeometry raises to 200. With
    // left 300, cursor x 1000 gives width 700, whose last column is 999, one short of the pointer.
    if (handle == Handle::Width)
        g.setWidth(cursor.x() - geometry.left());
    else
        g.setHeight(cursor.y() - geometry.top());
    return LimitGeometry(g);
}

std::optional<QRect> ApplyKey(const QRect& geometry, int key)
{
    QRect g = geometry;
    switch (key) {
    case Qt::Key_Left: g.translate(-1, 0); break;
    case Qt::Key_Right: g.translate(1, 0); break;
    case Qt::Key_Up: g.translate(0, -1); break;
    case Qt::Key_Down: g.translate(0, 1); break;
    case Qt::Key_PageDown: g.setWidth(g.width() + 1); break;
    case Qt::Key_PageUp: g.setWidth(g.width() - 1); break;
    case Qt::Key_End: g.setHeight(g.height() + 1); break;
    case Qt::Key_Home: g.setHeight(g.height() - 1); break;
    default: return std::nullopt;
    }
    // A shrinking key at the limit still returns a geometry, the unchanged one: 199 is raised back
    // to 200. Only an unhandled key gives std::nullopt.
    return LimitGeometry(g);
}

QRect ApplyCommand(const QRect& geometry, Command command, const QRect& screen)
{
    // This return comes before the size limit, so even an undersized geometry passes through as it
    // is.
    if (command == Command::None || command == Command::StayOnTop || command == Command::Close)
        return geometry;
    QRect g = geometry;
    const bool width = command == Command::ScreenWidth || command == Command::FullScreen;
    const bool height = command == Command::ScreenHeight || command == Command::FullScreen;
    // moveLeft and moveTop shift the rectangle and keep its size, where setLeft and setTop would
    // move one edge and resize it.
    if (command == Command::ZeroHorizontal || command == Command::Zero || width)
        g.moveLeft(screen.left());
    if (command == Command::ZeroVertical || command == Command::Zero || height)
        g.moveTop(screen.top());
    if (width)
        g.setWidth(screen.width());
    if (height)
        g.setHeight(screen.height());
    // The limit comes last, after the screen's size is taken over: a 150 x 120 screen gives 200 x
    // 200 at its corner.
    return LimitGeometry(g);
}

}  // namespace tavlin::ruler
