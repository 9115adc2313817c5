// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The HSL palette dialog: a hue strip, a saturation/lightness square with its
// selector, arrows and handles, six quick colours, red, green and blue boxes, the
// code box in one of five notations, copy, and two ways of closing.
//
// Borderless and above other windows, moved by its title picture, centred on the
// desktop the first time it is shown. The caller imports a colour, shows the
// dialog modally (exec) and takes CUR_COLOR() afterwards, however it was closed.
//
// Its controls and state are private; each control carries its name as its
// object name ("R_INPUT", "WEB_COLOR", "HUE_COLORFRAME", "MenuItem3", ...).

#include "palette_model.h"
#include "platform/services.h"

#include <QDialog>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;

namespace dovetint {

class Image;
class Panel;
class Shape;

class TPALETTE_DIALOG : public QDialog {
    Q_OBJECT
public:
    // Builds the controls and runs FormCreate (MAKE_PALETTE); the dialog stays hidden.
    explicit TPALETTE_DIALOG(platform::Services services, QWidget* parent = nullptr);
    ~TPALETTE_DIALOG() override;

    // Moves both selectors to the colour; CUR_COLOR() is then `value` itself.
    // showAsImported: COLOR_IMPORTED shows it too.
    void IMPORT_COLOR(std::uint32_t value, bool showAsImported);
    // The dialog's result, however it was closed.
    std::uint32_t CUR_COLOR() const { return MODEL.CUR_COLOR(); }

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BUILD_CONTROLS();
    void BUILD_MENU();
    void CONNECT_HANDLERS();
    // Copies the model's view onto the controls: places always, colours and texts
    // when the displays were refreshed, the square when it was redrawn.
    void SYNC();
    void MAKE_PALETTE();

    // Handlers that do more than a step of the model. The arrows, the drags of
    // the frames, handles and title go to the model's own handlers.
    void IMPORTERMouseDown(Shape* sender);
    void R_INPUTKeyDown(int key);
    void WEB_COLORKeyDown(int key);
    void Image4Click();
    void MENU_WEBClick();
    void MENU_WEBSHORTSUPPORTClick();
    void MENU_HEXClick();
    void MENU_SYSClick();
    void MENU_SYSIDENTSUPPORTClick();
    void MENU_MODE(ColorMode mode);
    void Image3Click();
    void CLOSEBUTTONClick();
    void Image2Click();

    // Controls on the dialog, each with its name as its object name.
    Shape* Shape9;
    Image* TITLE;
    Image* CLOSEBUTTON;
    Image* BOTTOM;
    Image* Image2;
    Shape* Shape8;
    Shape* PALETTE_SHAPE;
    Image* PALETTE_CANVAS;
    Shape* HUE_SHAPE;
    Image* HUE_CANVAS;
    Image* COLOR_SHADOW;
    Panel* COLOR_SELECTOR;
    Panel* HUE_SELECTOR;
    QLineEdit* R_INPUT;
    QLineEdit* G_INPUT;
    QLineEdit* B_INPUT;
    QLineEdit* HUE_INPUT;
    QLineEdit* SAT_INPUT;
    QLineEdit* LIG_INPUT;
    QLineEdit* WEB_COLOR;
    QLabel* R_CAPTION;
    QLabel* G_CAPTION;
    QLabel* B_CAPTION;
    QLabel* HUE_CAPTION;
    QLabel* SAT_CAPTION;
    QLabel* LIG_CAPTION;
    Image* Image3;
    Image* Image4;
    Shape* COLOR_IMPORTED;
    Shape* COLOR_NEW;
    Shape* Shape15;
    Shape* Shape12;
    Shape* Shape14;
    Shape* Shape11;
    Shape* Shape13;
    Shape* IMPORTER;
    QMenu* DOVETINTMODE_POPUP;
    QAction* Changecolordisplaymode1;
    QAction* MenuItem1;
    QAction* MenuItem2;
    QAction* MenuItem3;
    QAction* MenuItem4;
    QAction* MenuItem5;

    // Inside HUE_SELECTOR.
    Shape* HUE_COLORFRAME;
    Image* HUE_POINT;
    Image* HUE_UP;
    Image* HUE_DOWN;

    // Inside COLOR_SELECTOR.
    Shape* COLOR_COLORFRAME;
    Image* COLOR_POINT;
    Shape* Shape7;
    Shape* Shape2;
    Shape* COLOR_MAX;
    Shape* COLOR_MINLIG;
    Shape* COLOR_DESAT;
    Shape* COLOR_MAXSAT;
    Image* LIG_UP;
    Image* LIG_DOWN;
    Image* SAT_DOWN;
    Image* SAT_UP;
    Image* LIG_SELECTOR;
    Image* SAT_SELECTOR;

    platform::Services SERVICES;
    std::unique_ptr<platform::IPointer> POINTER;  // in the dialog's logical pixels
    PaletteModel MODEL;  // the dialog's state and pictures
    int SHOWN_SQUARE = -1;  // the model's SQUARE_DRAWS() when the square was last shown
    int SHOWN_UPDATE = -1;  // its COLOR_UPDATES() when the displays were last copied
    bool PLACED = false;  // centred at the first showing
};

}  // namespace dovetint
