#pragma once
// The palette panel "Палитра" (placeholder until the picking work lands).

#include "platform/services.h"
#include "tavlin/colour/notations.h"

#include <QGroupBox>
#include <functional>

class PalettePanel : public QGroupBox {
    Q_OBJECT
public:
    PalettePanel(QWidget* form, platform::Services& services, std::function<void(tavlin::Colour)> pick);
    int itemIndex() const;
    void showFirstPalette();
};
