// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The group "Градиент" of the main window: a left and a right colour, the strip
// painted from one to the other, the number of colours and the list of colours the
// gradient breaks into. The swatches, the strip and the list hand their colour to
// the main window through colourChosen().
//
// The strip is repainted only when a colour is set (the buttons, the swatch menu's
// items, start-up); the list changes only by "Разложить" (and start-up). A release
// after a press on the strip takes the screen pixel under the pointer at that
// moment, wherever on the screen the pointer is.

#include "colour/colour.h"
#include "gradient/gradient.h"
#include "platform/services.h"

#include <QGroupBox>
#include <QImage>

class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QToolButton;

namespace tavlin {

class ColourShape;
class OwnerDrawnCombo;
class ShapeOutline;
class TColorDialog;

class GradientPanel : public QGroupBox {
    Q_OBJECT
public:
    // GroupBox1 at (210, 247), 198 x 160 on `form`. `colorDialog` is the form's
    // ColorDialog1, shared with the other panels.
    GradientPanel(QWidget* form, platform::Services& services, TColorDialog& colorDialog);

    // Start-up: the stored colours and count into the controls (the count held to
    // 2..255); nothing is painted or listed yet.
    void setStored(tavlin::Colour left, tavlin::Colour right, int step);
    // What the close saves: the colours, and the count field's value (the integer
    // its text holds, 2 when it holds none).
    tavlin::Colour leftColour() const;
    tavlin::Colour rightColour() const;
    int step() const;

    // DrawGradient on Image5 from the left to the right colour.
    void RepaintStrip();
    // The tables of the last decomposition.
    const tavlin::Decomposition& decomposition() const { return decomposition_; }

    // Handlers.
    void Button1Click();
    void Button2Click();
    void N2Click(tavlin::Colour swatch);  // the swatch menu's "Левый цвет", with Panel1's colour
    void N3Click(tavlin::Colour swatch);  // "Правый цвет"
    void Shape4MouseUp();
    void Shape6MouseUp();
    void Image5MouseUp(const QMouseEvent* release = nullptr);
    void Button3Click();
    void SpinEditKeyUp();
    void SpinEditExit();
    void SpinEditStep(tavlin::CountEvent step);  // the up and down buttons and keys
    void ComboBox3Change(int index);

Q_SIGNALS:
    // The user made `c` the current colour: CurrentColor := c, then a refresh.
    void colourChosen(tavlin::Colour c);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setSpinEditText(const QString& text);

    platform::Services services_;
    TColorDialog& ColorDialog1;
    tavlin::Decomposition decomposition_;
    QImage strip_;
    // The count's message was shown from a key release: key releases in the field
    // before its next key press are those of the key that closed the message, whose
    // press went to the message box, and raise nothing.
    bool messageClosingKeys_ = false;

    QPushButton* Button1;
    QPushButton* Button2;
    ColourShape* Shape4;
    ColourShape* Shape6;
    QLabel* Image5;
    ShapeOutline* Shape7;
    QLineEdit* SpinEdit;
    QToolButton* SpinEditUp;
    QToolButton* SpinEditDown;
    QPushButton* Button3;
    OwnerDrawnCombo* ComboBox3;
};

}  // namespace tavlin
