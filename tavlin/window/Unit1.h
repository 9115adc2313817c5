// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tavlin's main window: the current colour and its refresh, the tool bar, stay on
// top, edge snapping, and what the settings store gives at start-up and takes back
// at close.
//
// Its controls and state are private; each control carries its name as its object
// name ("ToolButton28", "PopupMenu1", "Addtohistory1", "GroupBox1", ...). The
// groups are panels of their own that hand it colours through their signals.

#include "colour/colour.h"
#include "platform/services.h"
#include "widgets/colour_dialog.h"
#include "window/settings.h"

#include <QColor>
#include <QWidget>
#include <string>

class QGroupBox;
class QMenu;
class QAction;
class QToolButton;

namespace tavlin {

class ColourGroup;
class GradientPanel;
class MixerPanel;
class HistoryPanel;
class NamesPanel;
class Magnifier;
class PalettePanel;
class TForm2;
class TFormRuler;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // `store` is the program's settings store; it outlives the window.
    TForm1(platform::Services services, const tavlin::SettingsStore& store, QWidget* parent = nullptr);
    ~TForm1() override;

    // The about box and the ruler window, created after the main window's start-up
    // (FormCreate) has shown it; the ruler window reads its own keys when created.
    // Without an about box given, the window makes its own when first asked for
    // it (a dialog that is not shown costs its widgets' memory at every start).
    void attach(TForm2* about, TFormRuler* ruler);

    // Start-up: reads the settings and shows the window.
    void FormCreate();
    void FormShow();
    void FormActivate();
    // Close: writes the history, then, when it could be written, the settings.
    // Returns whether both were written.
    bool FormClose();

    void RefreshColor();

    // Handlers.
    void ToolButton4Click();
    void ToolButton23Click();
    void ToolButton25Click();
    void ToolButton28Click();
    // The ruler's own close command.
    void RulerClosed();

    // Sets CurrentColor and refreshes: what every picker ends with.
    void PickColour(tavlin::Colour c);

    // What the window holds now: CurrentColor, the history text its last refresh
    // left (PendingHistoryText) and whether the ruler is switched on (RulerShown).
    tavlin::Colour currentColour() const { return CurrentColor; }
    const std::string& pendingHistoryText() const { return PendingHistoryText; }
    bool rulerShown() const { return RulerShown; }

Q_SIGNALS:
    // The window was closed; the program ends with it.
    void closed();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The swatch's menu, made at the first call.
    QMenu* SwatchMenu();

    // State.
    tavlin::Colour CurrentColor = 0;
    bool RefreshGuard = false;
    std::string PendingHistoryText;
    bool StayOnTop = false;
    bool RulerShown = false;
    TColorDialog ColorDialog1;

    // Controls.
    ColourGroup* GroupBoxColour;  // "Цвет"

    QWidget* ToolBar1;
    QToolButton* ToolButton1;  // magnifier
    QToolButton* ToolButton4;  // system colour dialog
    QToolButton* ToolButton21;  // eyedropper
    QToolButton* ToolButton28;  // ruler
    QToolButton* ToolButton23;  // stay on top
    QToolButton* ToolButton25;  // about

    QMenu* PopupMenu1 = nullptr;  // made at its first opening (SwatchMenu)
    QAction* N1;
    QAction* N2;
    QAction* N3;
    QAction* ColorMixer1;
    QAction* Startcolor1;
    QAction* Endcolor1;
    QAction* extcolor2;
    QAction* Addtohistory1;
    QAction* Invertcolor1;

    Magnifier* magnifier_;  // the group "Лупа" with the eyedropper
    PalettePanel* GroupBox2;
    GradientPanel* GroupBox1;  // "Градиент"
    MixerPanel* GroupBox4;  // "Color Mixer"
    HistoryPanel* GroupBoxHistory;  // "История"
    NamesPanel* GroupBoxNames;  // "Цвет по именам"

    // Reports a failed save of the settings with the file's path.
    bool saved(bool ok, const QString& failure);
    // Puts the window's outer frame at its stored place `pos`: brought back onto the
    // nearest screen where its title bar lies off every one, edges snapped.
    void placeAt(QPoint pos);
    void applyStayOnTop();
    // CurrentColor := c, told to the history, whose add takes it.
    void setCurrentColor(tavlin::Colour c);
    // RefreshGuard := on, told to the groups whose handlers it stops.
    void setRefreshGuard(bool on);

    platform::Services services_;
    const tavlin::SettingsStore& store_;
    TForm2* about_ = nullptr;
    TFormRuler* ruler_ = nullptr;
    // What the close writes for the keys whose controls are not on this window.
    tavlin::Settings kept_;
    bool snapping_ = false;
    bool placing_ = false;
};

}  // namespace tavlin
