// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The group "Цвет по именам" of the main window: the list ComboBox4 of the 140
// named web colours, each item a swatch and the name, with its handlers.
//
// Item i is entry i of ColorNames and ColorValues. Nothing is selected at start
// and the choice is not restored; the close writes ItemIndex() to the settings.
// Choosing an item tells the main window through colourChosen().

#include "colour/colour.h"
#include "widgets/colour_item.h"

#include <QGroupBox>

namespace tavlin {

class OwnerDrawnCombo;

class NamesPanel : public QGroupBox {
    Q_OBJECT
public:
    // At (4, 518) on `form`, with an empty list.
    explicit NamesPanel(QWidget* form);

    // Start-up's first step: the 140 names in table order, nothing selected.
    void FillColorNames();
    // ComboBox4.ItemIndex: the chosen entry, -1 when nothing was chosen.
    int ItemIndex() const;

    // Handlers.
    void ComboBox4DrawItem(QPainter& canvas, int Index, const QRect& Rect, const tavlin::ItemColours& colours) const;
    void ComboBox4Change(int index);

Q_SIGNALS:
    // The user chose a name: CurrentColor := c, then a refresh.
    void colourChosen(tavlin::Colour c);

private:
    OwnerDrawnCombo* ComboBox4;
};

}  // namespace tavlin
