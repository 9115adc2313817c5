#pragma once
// The group "Цвет" of the main window: swatch, component sliders and boxes, the
// notation list, the code field and the edit tool bar. This file builds and
// places the controls; the main window owns the colour and binds the handlers.

#include "notations.h"

#include <QFrame>
#include <QGroupBox>

class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;
class QWidget;

// A swatch that keeps a whole 32-bit colour value (TColor); it paints the low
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
    explicit ColourGroup(QWidget* form);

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
    QToolButton* ToolButton7;   // web-safe snap
    QToolButton* ToolButton9;   // lighter
    QToolButton* ToolButton11;  // darker
    QToolButton* ToolButton13;  // copy
};

// A tool bar of buttons `buttonWidth` wide with a separator between neighbours,
// placed at `geometry` inside `parent`. Returns the bar; the buttons are its children
// in order.
QWidget* MakeToolBar(QWidget* parent, const QRect& geometry, int buttonWidth,
                     std::initializer_list<QToolButton**> buttons);

// Sets an edit box's text only when it differs, so a box being typed in keeps its
// caret and selection when its value is already right.
void SetEditText(QLineEdit* edit, const QString& text);
