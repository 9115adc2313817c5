// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The group "Color Mixer" of the main window: a start and an end colour, each with
// red, green and blue sliders, and the preview "Текст" on the mean of the two, in
// a text colour of its own.
//
// The swatches and the preview hand their colour to the main window through
// colourChosen() (the current colour, then a refresh). A slider the user moves
// makes its side's colour the current one without a refresh, through
// currentColourSet(); while the main window's refresh guard is up (which it tells
// the panel through setRefreshGuard), a slider moves and nothing else happens.

#include "colour/colour.h"
#include "mixer/mixer.h"
#include "platform/dialogs.h"

#include <QFrame>
#include <QGroupBox>
#include <array>
#include <optional>

class QMenu;
class QAction;
class QPushButton;
class QSlider;

namespace tavlin {

class ColourShape;
class TColorDialog;

// The preview StaticText15: "Текст" centred in Verdana 19 pixels bold, in its text
// colour over its background colour. A left click on it is a click; a right click
// asks for its menu.
class MixerPreview : public QFrame {
    Q_OBJECT
public:
    MixerPreview(QWidget* parent, const QRect& geometry);
    QString text() const;
    QFont textFont() const { return font_; }
    tavlin::Colour background() const { return background_; }
    tavlin::Colour textColour() const { return text_; }
    void setColours(tavlin::Colour background, tavlin::Colour text);

Q_SIGNALS:
    void clicked();
    void menuRequested(const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    QFont font_;
    tavlin::Colour background_ = 0x00FFFFFF;
    tavlin::Colour text_ = 0;
    bool pressed_ = false;
};

class MixerPanel : public QGroupBox {
    Q_OBJECT
public:
    // GroupBox4 at (210, 411), 198 x 153 on `form`. `colorDialog` is the form's
    // ColorDialog1, shared with the other panels.
    MixerPanel(QWidget* form, platform::IDialogs& dialogs, TColorDialog& colorDialog);

    // The main window's RefreshGuard, raised and lowered with it.
    void setRefreshGuard(bool on) { refreshGuard_ = on; }

    // Start-up: the stored colours, then the six sliders in the order RL .. BR
    // (each held to 0..255). Returns what the moved sliders made the current colour
    // (the form sets CurrentColor from it without a refresh), nothing when no
    // slider moved.
    std::optional<tavlin::Colour> load(const tavlin::MixerSettings& stored);
    // What the close saves.
    tavlin::MixerSettings saved() const;
    const tavlin::MixerState& state() const { return state_; }

    // Handlers.
    void Button5Click();
    void Button6Click();
    void Startcolor1Click(tavlin::Colour swatch);  // the swatch menu's items, with Panel1's colour
    void Endcolor1Click(tavlin::Colour swatch);
    void extcolor2Click(tavlin::Colour swatch);
    void TrackBar5Change();
    void TrackBar8Change();
    void Shape5MouseUp();
    void Shape19MouseUp();
    void StaticText15Click();
    void extcolor1Click();

Q_SIGNALS:
    // The user made `c` the current colour: CurrentColor := c, then a refresh.
    void colourChosen(tavlin::Colour c);
    // A slider made `c` the current colour: CurrentColor := c, no refresh.
    void currentColourSet(tavlin::Colour c);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A colour chosen for a side, then the state's sliders onto the controls.
    void setColour(tavlin::MixerSide side, tavlin::Colour c);
    void sliderChanged(tavlin::MixerSide side);
    // The state onto the controls: sliders, swatches and preview.
    void showState();

    platform::IDialogs& dialogs_;
    TColorDialog& ColorDialog1;
    // The font dialog's font and colour: Verdana 19 pixels regular in black at
    // first, then what was last confirmed in it.
    platform::IDialogs::FontChoice FontDialog;
    bool refreshGuard_ = false;
    tavlin::MixerState state_;

    QPushButton* Button5;
    QPushButton* Button6;
    ColourShape* Shape5;
    ColourShape* Shape19;
    std::array<QSlider*, 3> startSliders_;  // TrackBar5, TrackBar6, TrackBar7
    std::array<QSlider*, 3> endSliders_;  // TrackBar8, TrackBar9, TrackBar10
    MixerPreview* StaticText15;
    QMenu* PopupMenu;
    QAction* extcolor1;
};

}  // namespace tavlin
