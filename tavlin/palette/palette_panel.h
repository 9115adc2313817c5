// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The palette panel "Палитра": a list that chooses one of three fixed pictures and
// the pictures themselves. A release after a press on the panel's picture takes
// the screen pixel under the pointer at that moment, wherever on the screen the
// pointer is (what the user sees is what is taken: the picture, its frame or,
// after a drag, any other window). Its controls are private; each carries its
// name as its object name.

#include "colour/colour.h"
#include "platform/services.h"

#include <QGroupBox>
#include <functional>

class QComboBox;
class QLabel;
class QMouseEvent;

namespace tavlin {

class ShapeOutline;

class PalettePanel : public QGroupBox {
    Q_OBJECT
public:
    // GroupBox2 at (210, 3), 198 x 240 on `form`.
    PalettePanel(QWidget* form, platform::Services& services, std::function<void(tavlin::Colour)> pick);

    int itemIndex() const;  // ComboBox2.ItemIndex
    void showFirstPalette();  // Image7 shown, Image6 hidden

    void ComboBox2Change();
    void Image6MouseUp(const QMouseEvent* release = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Controls, each named by its object name.
    QComboBox* ComboBox2 = nullptr;
    QLabel* Image2 = nullptr;  // web-safe, bottom of the stack
    QLabel* Image7 = nullptr;  // extra
    QLabel* Image6 = nullptr;  // main, top of the three
    ShapeOutline* Shape8 = nullptr;  // the frame over them all; takes the clicks

    platform::Services services_;
    std::function<void(tavlin::Colour)> pick_;
};

}  // namespace tavlin
