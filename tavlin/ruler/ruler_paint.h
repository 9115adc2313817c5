// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Painting the ruler: everything the ruler window shows, drawn on any QPainter
// (the window in its paint event, a QImage in tests and benchmarks). Window-free.
//
// The painter's coordinates are the ruler's window coordinates, one unit a pixel
// (see ruler_scale.h). Only the L-shaped body is painted; the cut-out is left
// untouched, since the window mask hides it anyway.

#include <QFont>
#include <QRgb>
#include <QSize>

class QPainter;

namespace tavlin::ruler {

constexpr QRgb kBackgroundColour = 0xFFFFFFFF;  // the window colour
constexpr QRgb kTickColour = 0xFF000000;
constexpr QRgb kBorderColour = 0xFF000000;  // the thin line along the L's outer edges
constexpr QRgb kLabelColour = 0xFF000000;  // scale labels: the window text colour
constexpr QRgb kSizeLabelColour = 0xFF000080;  // navy: the width, "X" and the height
constexpr QRgb kHandleColour = 0xFFF0F0F0;  // handle face inside its one-pixel frame
constexpr QRgb kHandleFrameColour = 0xFF000000;

// "Arial", 8 pixels, bold: the scale labels and the size labels alike.
QFont LabelFont();

// Paints the ruler of `window` size for a screen `screenWidth` pixels wide (the
// width its scales were laid out for): the background of the L, a one-pixel border
// line along its outer edges (the window's top and left edges, the right end of the
// top scale and the bottom end of the left scale; the inner edges have none), the
// ticks and labels of both scales, the size labels in the corner, and both size
// handles on top. Ticks and labels that lie beyond the window are skipped. The
// painter's state is restored on return.
void Paint(QPainter& painter, QSize window, int screenWidth);

}  // namespace tavlin::ruler
