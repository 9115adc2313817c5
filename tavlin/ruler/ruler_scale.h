// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Layout arithmetic of the L-shaped screen ruler. Window-free.
//
// The ruler is a window of W x H pixels shaped like an L: a horizontal scale 60
// pixels high along its top edge and a vertical scale 60 pixels wide along its
// left edge; the rest of its rectangle is cut away. Window coordinates have (0,0)
// at the window's top-left pixel, and a scale position p is p pixels right of
// (below) that pixel: the window's own edge is position 0. Geometry (QRect) is the
// window's outer rectangle in the same space as the pointer position handed to the
// drag functions (screen coordinates).
//
// Both scales are laid out for the width of the screen, whatever the window's
// size: ticks every 2 pixels from position 10, labels every 20 pixels from 60, up
// to the screen width on the top scale and on the left scale alike. A width of 0
// or less gives no ticks and no labels.

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <array>
#include <optional>
#include <vector>

namespace tavlin::ruler {

constexpr int kThickness = 60;  // each scale, across
constexpr int kMinSide = 200;  // the window is never narrower or lower than this
constexpr int kFirstLabel = 60;  // positions 0, 20 and 40 have no label
constexpr int kLabelStep = 20;
constexpr int kTickStep = 2;

// ---- Scale labels -------------------------------------------------------------

enum class Scale { Top, Left };

// How many multiples of 20 the screen width holds: (width div 2) div 10. Labels go
// to the multiples 3 .. count, so 1024 gives 51 and labels 60 .. 1020.
int LabelCount(int screenWidth);

// The label of position p (a multiple of 20): its rectangle and, as caption, the
// decimal p, centred at the rectangle's top.
// Top scale: left p - 10, top 26, 20 x 17. Left scale: left 16, top p - 4, 28 x 17.
QRect LabelRect(Scale scale, int position);

struct ScaleLabel {
    Scale scale;
    int position;  // the caption is this number in decimal
    QRect rect;
    bool operator==(const ScaleLabel&) const = default;
};

// Every label of both scales for a screen width: for each position 60, 80, ... up
// to the width, the top-scale label and then the left-scale one.
std::vector<ScaleLabel> ScaleLabels(int screenWidth);

// ---- Ticks --------------------------------------------------------------------

// Tick length at position 2n by the last decimal digit of n: 0 -> 10, 5 -> 8,
// any other -> 6 (p a multiple of 20 -> 10, of 10 but not 20 -> 8, other even -> 6).
// n is 0 or more.
int TickLength(int n);

struct Tick {
    int position;  // even, 10 .. screen width
    int length;  // 6, 8 or 10
    bool inner;  // also a tick on the scale's inner edge (positions from 60)
    bool operator==(const Tick&) const = default;
};

// The ticks of each scale for a screen width, in increasing position: every even
// position 10 .. width has an outer tick (from the window's edge inwards), and
// from 60 on an inner one too (from the scale's inner edge outwards). Positions 0
// to 8 have none.
std::vector<Tick> Ticks(int screenWidth);

// The one-pixel-thick rectangles of a tick in window coordinates. Top scale: the
// column x = p, outer from y = 0 to length - 1, inner from 60 - length to 59. Left
// scale: the row y = p, likewise along x.
QRect OuterTickRect(Scale scale, const Tick& tick);
QRect InnerTickRect(Scale scale, const Tick& tick);

// ---- Window shape, size limit, corner and handles -----------------------------

// The L: (0,0) to (60, height) united with (0,0) to (width, 60), as the two
// rectangles (left scale first) and as a region for the window mask.
std::array<QRect, 2> ShapeRects(QSize window);
QRegion Shape(QSize window);

// The size limit: a width or height below 200 is raised to 200 (the scale along it
// keeps at least 140 pixels beyond the other scale's 60). Larger sizes, the screen
// notwithstanding, are kept.
QSize LimitSize(QSize window);
// The same limit on a geometry; its top-left is kept.
QRect LimitGeometry(const QRect& geometry);

// The three size labels in the corner square, navy, centred at their tops: the
// window's width, "X", the window's height.
constexpr QRect kWidthLabelRect{15, 15, 30, 10};
constexpr QRect kCrossLabelRect{15, 25, 30, 10};
constexpr QRect kHeightLabelRect{15, 35, 30, 10};

enum class Handle { Width, Height };

// The size handles: the width handle 10 x 28 at (width - 14, 16), near the right
// end of the top scale; the height handle 28 x 10 at (16, height - 14), near the
// bottom end of the left scale.
QRect HandleRect(Handle handle, QSize window);

// What lies under a window position: a handle (on top of everything else), the
// L-shaped body (scales, their labels and the corner, which move the window), or
// the cut-out, where the window has no pixels.
enum class Part { Outside, Body, WidthHandle, HeightHandle };
Part HitTest(QPoint pos, QSize window);

// A handle dragged with the pointer at `cursor`: the window's right (bottom) edge
// follows the pointer, width := cursor x - left (height := cursor y - top), within
// the size limit. Position and the other side are kept.
QRect DragHandle(const QRect& geometry, Handle handle, QPoint cursor);

// ---- Keys and menu commands ---------------------------------------------------

// A key press (a Qt::Key; modifiers do not matter) on the ruler: the arrows move it
// one pixel, Page Down / Page Up widen / narrow it one pixel, End / Home make it one
// pixel higher / lower, within the size limit. Other keys: nothing (std::nullopt).
// Nothing is checked against the screen: the keys can move it off every screen.
std::optional<QRect> ApplyKey(const QRect& geometry, int key);

enum class Command {
    None,  // a separator
    ZeroVertical,  // top onto the screen's top
    ZeroHorizontal,  // left onto the screen's left
    Zero,  // both: the screen's top-left corner
    ScreenWidth,  // left onto the screen's left, as wide as the screen
    ScreenHeight,  // top onto the screen's top, as high as the screen
    FullScreen,  // both of the last two
    StayOnTop,  // the check item; no change of geometry
    Close,  // hides the ruler; no change of geometry
};

struct MenuItem {
    const char* name;  // the menu item's name in the form
    const char* caption;  // UTF-8; "-" for a separator
    Command command;
};

// The right-click menu, in order.
inline constexpr std::array<MenuItem, 10> kMenu{{
    {"Y1", "В ноль по вертикали", Command::ZeroVertical},
    {"X1", "В ноль по горизонтали", Command::ZeroHorizontal},
    {"X0Y01", "В ноль", Command::Zero},
    {"N1", "В ширину экрана", Command::ScreenWidth},
    {"N2", "В высоту экрана", Command::ScreenHeight},
    {"N5", "Во весь экран", Command::FullScreen},
    {"N7", "-", Command::None},
    {"N6", "Поверх всех", Command::StayOnTop},
    {"N3", "-", Command::None},
    {"N4", "Закрыть", Command::Close},
}};

// The geometry after a menu command on the screen `screen` (its rectangle in the
// geometry's coordinates), within the size limit. Commands that do not place the
// ruler give the geometry back unchanged.
QRect ApplyCommand(const QRect& geometry, Command command, const QRect& screen);

}  // namespace tavlin::ruler
