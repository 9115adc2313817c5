#pragma once
// The snapshot picker's arithmetic: where its label (Scan) and swatch (Shower)
// stand, which monitor they stand on, the colour under the pointer in the frozen
// snapshot, and the pointer steps of the arrow keys.
//
// Places are the picker's logical pixels (its own widget coordinates, 0, 0 at
// its top-left corner). The label and the swatch stay on one monitor, the one
// that holds the pointer; the rules below work relative to that monitor's
// top-left corner, so on the first monitor of a plain desktop they are the
// picker's own coordinates.

#include "platform/coordinates.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <span>

namespace dovetint {

struct PickerLayout {
    QRect monitor;                 // the monitor the label is on, picker pixels
    QRect scan{16, 36, 323, 22};   // the label, relative to monitor's top-left
    QRect shower{16, 60, 32, 32};  // the swatch, relative to monitor's top-left

    QRect scanOnPicker() const { return scan.translated(monitor.topLeft()); }
    QRect showerOnPicker() const { return shower.translated(monitor.topLeft()); }
};

// At creation: the swatch's left at the label's width less the label's left,
// its top at the label's top, square, as high as the label.
void PickerFormCreate(PickerLayout& l);
// Before showing, on `monitor`: the label at the monitor's corner and the
// swatch hanging below the label's right end.
void PickerFormShow(PickerLayout& l, const QRect& monitor);
// After each pointer move: the swatch just right of the label, square, as high
// as the label (its left at the label's width less the label's left, its top
// at the label's top).
void PlaceShower(PickerLayout& l);
// The pointer reached the label: while the label's top lies above the top
// tenth of its monitor's height (h div 10) it moves down by its own height,
// otherwise it goes back to the top; then PlaceShower. On a monitor 768 high
// with a label 22 high the tops go 22, 44, 66, 88, 0.
void ScanMouseEnter(PickerLayout& l);
// The pointer is on `monitor`: when that is another monitor than the label's,
// the label goes to its corner (top 0) and the swatch is placed by PlaceShower.
// Returns whether the label moved.
bool FollowMonitor(PickerLayout& l, const QRect& monitor);

// The logical rectangle, in picker pixels, of the monitor holding device pixel
// `device` (the nearest one when no monitor does); `pickerTopLeft` is the
// picker's logical top-left corner. An empty rectangle without monitors.
QRect MonitorOf(std::span<const platform::Monitor> monitors, QPoint device, QPoint pickerTopLeft);

// The colour (0x00BBGGRR) of image pixel `p` of a snapshot; black off the image
// or for a null image.
std::uint32_t SnapshotPixel(const QImage& snapshot, QPoint p);

// How far an arrow key moves the pointer, in device pixels: one pixel, ten with
// Shift. (0, 0) for any other key.
QPoint NudgeOffset(int key, bool shift);

} // namespace dovetint
