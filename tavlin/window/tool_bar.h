// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tavlin's tool bars: a row of flat buttons of one width with a separator between
// neighbours, as the main window and its groups have them.

#include <QRect>
#include <initializer_list>

class QToolButton;
class QWidget;

namespace tavlin {

// Places a bar at `geometry` inside `parent` and creates one button `buttonWidth`
// wide per pointer in `buttons`, left to right, storing each in its pointer.
// Returns the bar; the buttons are its children in order.
QWidget* MakeToolBar(QWidget* parent, const QRect& geometry, int buttonWidth,
                     std::initializer_list<QToolButton**> buttons);

}  // namespace tavlin
