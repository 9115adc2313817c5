// SPDX-License-Identifier: GPL-3.0-or-later
#include "names/names_panel.h"

#include "colour/colour_names.h"
#include "widgets/owner_drawn_combo.h"

#include <QStringList>

namespace tavlin {

NamesPanel::NamesPanel(QWidget* form) : QGroupBox(QStringLiteral("Цвет по именам"), form)
{
    setObjectName(QStringLiteral("GroupBoxNames"));
    setGeometry(4, 518, 201, 45);

    // The callback captures the panel itself; the combo is the panel's child, so Qt destroys it
    // along with the panel.
    ComboBox4 =
        new OwnerDrawnCombo(this, [this](QPainter& canvas, int index, const QRect& rect, const ItemColours& colours) {
            ComboBox4DrawItem(canvas, index, rect, colours);
        });
    ComboBox4->setObjectName(QStringLiteral("ComboBox4"));
    ComboBox4->setGeometry(2, 16, 192, 22);
    ComboBox4->setToolTip(QStringLiteral("Цвет по именам"));

    // activated fires when the user picks an item, even the current one, but not on
    // setCurrentIndex(), so a selection made in code emits no colour.
    connect(ComboBox4, &QComboBox::activated, this, &NamesPanel::ComboBox4Change);
}

void NamesPanel::FillColorNames()
{
    QStringList names;
    // A string_view need not end in a null, hence the explicit length.
    for (std::string_view name : ColorNames)
        names.append(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    ComboBox4->appendItems(names);
}

int NamesPanel::ItemIndex() const
{
    return ComboBox4->currentIndex();
}

void NamesPanel::ComboBox4DrawItem(QPainter& canvas, int Index, const QRect& Rect, const ItemColours& colours) const
{
    // An index without a table value gets a black swatch.
    DrawColourItem(canvas, Rect, kNameItem, ColorValueAt(Index).value_or(0),
                   QString::fromLatin1(ColorNameAt(Index).data(), static_cast<qsizetype>(ColorNameAt(Index).size())),
                   colours);
}

void NamesPanel::ComboBox4Change(int index)
{
    // An index outside the table, such as -1, emits nothing, so the current colour stays.
    if (const std::optional<Colour> c = ColorValueAt(index))
        Q_EMIT colourChosen(*c);
}

}  // namespace tavlin
