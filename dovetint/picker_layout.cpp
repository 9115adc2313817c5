// SPDX-License-Identifier: GPL-3.0-or-later
#include "picker_layout.h"

namespace dovetint {

// Rewrites the caller's PickerLayout in place, deriving the swatch from the label's current place,
// so the label has to be moved first.
void PickerFormCreate(PickerLayout& l)
{
    l.shower = QRect(l.scan.width() - l.scan.left(), l.scan.top(), l.scan.height(), l.scan.height());
}

void PickerFormShow(PickerLayout& l, const QRect& monitor)
{
    l.monitor = monitor;
    l.scan.moveTopLeft(QPoint(0, 0));
    // The swatch keeps the size it already has: 22 wide under a 323 x 22 label, it lands at (301,
    // 22).
    l.shower.moveTopLeft(QPoint(l.scan.width() - l.shower.width(), l.scan.top() + l.scan.height()));
}

void PlaceShower(PickerLayout& l)
{
    l.shower = QRect(l.scan.width() - l.scan.left(), l.scan.top(), l.scan.height(), l.scan.height());
}

void ScanMouseEnter(PickerLayout& l)
{
    // Both tops are relative to the monitor, so its own offset plays no part.
    if (l.scan.top() < l.monitor.height() / 10)
        l.scan.moveTop(l.scan.top() + l.scan.height());
    else
        l.scan.moveTop(0);
    PlaceShower(l);
}

void MoveToMonitor(PickerLayout& l, const QRect& monitor)
{
    l.monitor = monitor;
    l.scan.moveTopLeft(QPoint(0, 0));
    PlaceShower(l);
}

}  // namespace dovetint
