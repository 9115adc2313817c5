// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Arithmetic of the screen magnifier: which screen rectangle the view shows for a
// cursor position and zoom factor, how it is enlarged into the view, and the
// marker and label that go with the zoom factor. Window-free.
//
// Coordinates are screen device pixels for the cursor and the capture rectangle,
// and view pixels (0,0 at the view's top-left) for the marker.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <string>

namespace tavlin {

constexpr int kZoomMin = 2;
constexpr int kZoomMax = 10;
constexpr int kViewSide = 191;  // Image1 is 191 x 191
constexpr QPoint kMarkerTopLeft{95, 95};  // ShapeZoom's corner in the view

// The zoom factor held to 2..10, as the zoom slider holds it.
int ClampZoom(int z);

// Half size of the capture for a view side and zoom factor: side / (2z) rounded
// to the nearest integer, ties to even. For 191: 48, 32, 24, 19, 16, 14, 12, 11, 10
// for z = 2..10. z is clamped to 2..10; a side below 1 gives 0.
int HalfSize(int side, int z);

// The screen rectangle the view copies: left cx - dx, top cy - dy, 2dx by 2dy,
// neither clipped nor shifted at the screen's edges. The pixel under the cursor
// is at column dx and row dy of it.
QRect CaptureRect(QPoint cursor, QSize view, int z);

// Side of the ShapeZoom marker square: z + 1.
int MarkerSide(int z);

// The zoom label: the decimal zoom factor followed by "x" ("2x" .. "10x").
std::string ZoomLabel(int z);

// Nearest-neighbour stretching as a plain stretched screen copy does it:
// destination column x shows source column floor(x * sourceSize / destSize), the
// same for rows. Nothing is smoothed; enlarging repeats source pixels.
int StretchSource(int dest, int destSize, int sourceSize);

// Stretches all of `source` over all of `dest` (both Format_RGB32, any sizes;
// `dest` keeps its size and buffer). Does nothing when either is empty or of
// another format.
void StretchNearest(const QImage& source, QImage& dest);

}  // namespace tavlin
