/*
 * Puts up an empty titled group box at a fixed place, always reporting item 0.
 */
#include "palette_panel.h"

PalettePanel::PalettePanel(QWidget* form, platform::Services&, std::function<void(tavlin::Colour)>)
    : QGroupBox(QStringLiteral("Палитра"), form)
{
    setGeometry(210, 3, 198, 240);
}

int PalettePanel::itemIndex() const { return 0; }
void PalettePanel::showFirstPalette() {}
