// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The skins of the palette dialog and the mini window, drawn in code at the
// sizes the forms place them.

#include <QFont>
#include <QImage>
#include <QString>

namespace dovetint::skin {

enum class Direction { Up, Down, Left, Right };

QImage Title(const QString& caption);  // 465 x 30, the caption on a blue bar
QImage CloseButton();  // 18 x 18
QImage Bottom();  // 465 x 19
QImage OkPicture();  // 76 x 40
QImage Arrow(Direction d);  // 15 x 15, on the selectors' grey
QImage HuePoint();  // 9 x 9, transparent: points right at the hue row
QImage ColorPoint();  // 9 x 9, transparent: points at the top-left pixel
QImage LigHandle();  // 15 x 6, dragged up and down
QImage SatHandle();  // 6 x 15, dragged left and right
QImage Shadow();  // 86 x 86, transparent: the colour selector's shadow
QImage CopyButton();  // 16 x 16
QImage ModeButton();  // 16 x 16
QImage MenuPicture();  // 16 x 16, beside the notation menu's heading
QImage SaturationSwatch();  // 19 x 19, grey to full colour, framed

// The mini window's pictures. The background is painted exactly 0x00FF00FF
// (fuchsia, the window's transparency key) outside its rounded corners and
// nowhere else; no other picture holds that colour.
QImage MiniBackground();  // 115 x 105: title strip, caption, number inset
QImage MiniDial(bool hot);  // 106 x 22: opens the palette dialog; hot while hovered
QImage MiniDisp(bool hot);  // 106 x 22: opens the screen picker; hot while hovered
QImage MiniMin(bool down);  // 16 x 14, on the title strip; down while pressed
QImage MiniClose(bool down);  // 16 x 14, on the title strip; down while pressed

// "MS Sans Serif" at `pixels`, with a metric-compatible face where it is missing.
QFont SansSerif(int pixels, bool bold = false);
// "Arial" at `pixels`, likewise.
QFont Arial(int pixels);

}  // namespace dovetint::skin
