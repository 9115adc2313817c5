// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drop-down list whose items the program draws (an owner-drawn combo box with
// fixed item height): every item is 16 pixels high and is painted by the draw
// function the owner gives, both in the open list and in the closed box, which
// shows the selected item. The list opens below the box, eight items high.
//
// Unlike a plain QComboBox, adding items never selects one: a list that had no
// selection keeps none, so "nothing selected" (-1) stays until the user chooses.
//
// The open list (its window, view, delegate and style) is made when it first
// opens: a window shows several of these boxes and most lists are never opened.

#include "widgets/colour_item.h"

#include <QComboBox>
#include <QStringList>
#include <functional>

namespace tavlin {

class OwnerDrawnCombo : public QComboBox {
    Q_OBJECT
public:
    // draw(painter, index, rect, colours): paints item `index` in `rect` in the
    // background and text colours the list gives it (the selection's when the item
    // is the one under the pointer in the open list, or the closed box has focus).
    using DrawItem = std::function<void(QPainter&, int, const QRect&, const tavlin::ItemColours&)>;

    OwnerDrawnCombo(QWidget* parent, DrawItem draw);

    // Appends items at the end; the selection stays as it was.
    void appendItem(const QString& text);
    void appendItems(const QStringList& texts);

    // Paints item `index` as the list paints it: for the open list and the closed box.
    void drawItem(QPainter& p, int index, const QRect& rect, bool selected, const QPalette& palette) const;

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // Gives the list its place below the box and the owner's drawing; once.
    void prepareList();

    DrawItem draw_;
    bool listReady_ = false;
};

}  // namespace tavlin
