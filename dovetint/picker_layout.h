// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The snapshot picker's own rules: where its label (Scan) and swatch (Shower)
// stand. (The frozen snapshot under them, the monitors and the arrow keys'
// nudges are platform/frozen_desktop.h.)
//
// Places are logical pixels of the picker's window over the monitor that holds
// the pointer (each monitor has a window of its own, at its own scale, with its
// top-left corner at 0, 0). The label and the swatch stand on that window; the
// rules below work relative to its monitor's rectangle there.

#include <QPoint>
#include <QRect>

namespace dovetint {

struct PickerLayout {
    QRect monitor;  // the monitor the label is on, picker pixels
    QRect scan{16, 36, 323, 22};  // the label, relative to monitor's top-left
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
// The pointer went onto another monitor, whose rectangle (in its window's
// pixels) is `monitor`: the label goes to its corner (top 0) and the swatch is
// placed by PlaceShower.
void MoveToMonitor(PickerLayout& l, const QRect& monitor);

}  // namespace dovetint
