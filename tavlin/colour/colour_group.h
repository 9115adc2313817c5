// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The group "Цвет" of the main window: the swatch, the component sliders and boxes,
// the notation list, the code field and the edit tool bar, with their handlers.
//
// The main window owns the current colour: it asks the group to show a colour
// (its refresh), and the group tells it through colourChosen() when the user made
// another colour current. While the main window's refresh guard is set, every
// handler of the group returns at once.

#include "colour/colour.h"
#include "platform/dialogs.h"

#include <QFrame>
#include <QGroupBox>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QSlider;
class QToolButton;

namespace tavlin {

// The swatch Panel1: keeps a whole 32-bit colour value (TColor) and paints its low
// three bytes.
class ColourPanel : public QFrame {
    Q_OBJECT
public:
    explicit ColourPanel(QWidget* parent);
    tavlin::Colour Color() const { return color_; }
    void setColor(tavlin::Colour c);

Q_SIGNALS:
    void contextMenuRequested(const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent*) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    tavlin::Colour color_ = 0;
};

class ColourGroup : public QGroupBox {
    Q_OBJECT
public:
    // At (4, 247) on `form`.
    ColourGroup(QWidget* form, platform::IDialogs& dialogs);

    // The main window's RefreshGuard, raised and lowered with it: while it is up the
    // sliders' and boxes' handlers do nothing.
    void setRefreshGuard(bool on) { refreshGuard_ = on; }

    // The refresh's view of `current`: the sliders, then the boxes from the sliders,
    // the code field in the chosen notation (left as it is when none is chosen) and
    // the swatch with all 32 bits.
    void showColour(tavlin::Colour current);

    // ComboBox.ItemIndex; an index outside 0..12 selects no notation.
    int notation() const;
    void setNotation(int index);
    // Panel1.Color.
    tavlin::Colour swatchColour() const;
    void setSwatchColour(tavlin::Colour c);

    // Handlers.
    void TrackBar1Change();
    void ComboBoxChange();
    void ToolButton13Click();
    bool ERKeyPress(QLineEdit* box, QKeyEvent* key);  // true: the character is discarded
    void ERKeyUp();
    void EGKeyUp();
    void EBKeyUp();
    void ToolButton7Click();
    void ToolButton9Click();
    void ToolButton11Click();
    // The swatch menu's "Инвертировать цвет".
    void Invertcolor1Click();

Q_SIGNALS:
    // The user made `c` the current colour: CurrentColor := c, then a refresh.
    void colourChosen(tavlin::Colour c);
    // Another notation was chosen: a refresh.
    void refreshRequested();
    // The swatch's menu is asked for at `globalPos`.
    void swatchMenuRequested(const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fillLikeTheGroup();
    // The key release of `box`: reads the three boxes unless an error ends it.
    void componentKeyUp(QLineEdit* box);
    // The snap, lighter and darker commands: each slider in the order red, green,
    // blue, then the colour from the three.
    void editSliders(int (*edit)(int));

    platform::IDialogs& dialogs_;
    bool refreshGuard_ = false;

    ColourPanel* Panel1;
    QSlider* TrackBar1;
    QSlider* TrackBar2;
    QSlider* TrackBar3;
    QLineEdit* ER;
    QLineEdit* EG;
    QLineEdit* EB;
    QComboBox* ComboBox;
    QLineEdit* EditColor;
    QWidget* ToolBar7;
    QToolButton* ToolButton7;  // web-safe snap
    QToolButton* ToolButton9;  // lighter
    QToolButton* ToolButton11;  // darker
    QToolButton* ToolButton13;  // copy
};

}  // namespace tavlin
