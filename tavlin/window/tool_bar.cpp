// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/tool_bar.h"

#include <QToolButton>
#include <QWidget>

namespace tavlin {

namespace {

// Horizontal gap between neighbouring buttons, in pixels: with 24-pixel buttons they start at x =
// 0, 32 and 64.
constexpr int kToolSeparator = 8;

}  // namespace

QWidget* MakeToolBar(QWidget* parent, const QRect& geometry, int buttonWidth,
                     std::initializer_list<QToolButton**> buttons)
{
    auto* bar = new QWidget(parent);
    bar->setGeometry(geometry);
    int x = 0;
    // Each entry is the address of a caller's pointer, overwritten here; the bar, as parent,
    // deletes the button.
    for (QToolButton** b : buttons) {
        *b = new QToolButton(bar);
        (*b)->setGeometry(x, 1, buttonWidth, geometry.height() - 2);
        (*b)->setAutoRaise(true);
        (*b)->setIconSize(QSize(20, 20));
        x += buttonWidth + kToolSeparator;
    }
    return bar;
}

}  // namespace tavlin
