// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: three component boxes and scroll bars, the HTML code box, the
// swatch, the non-dithering indicator, the name box, copy, the grid window and the
// screen picker. The texts of txtR, txtG and txtB are the colour; UpdateColor
// derives every other view from them.
//
// Its controls are private; each carries its name as its object name ("txtR",
// "vsR", "txtHtml", "cName", "Command1", "AOT", ...). The grid window and the
// picker hand it colours through their signals.

#include "Registry.h"
#include "platform/registry.h"
#include "platform/services.h"

#include <QWidget>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QScrollBar;

namespace cindervale {

class Form1;
class Pic;

class nada : public QWidget {
    Q_OBJECT
public:
    // Runs the start-up (Load): reads the settings from `registry`, which must
    // outlive the window.
    nada(platform::Services services, platform::IRegistry& registry, QWidget* parent = nullptr);
    ~nada() override;

    // The menu bar along the top and the client area below it, the window's
    // controls. The window lays them out itself: a main window's layout (docks,
    // tool bars, status bar) would cost some 400 KB of code at the start for
    // none of them.
    QMenuBar* menuBar() const { return menuBar_; }
    QWidget* centralWidget() const { return central_; }

    // The grid window while it exists, and the picker.
    Form1* grid() const;
    Pic* picker() const { return pic_.get(); }

    // A scroll bar's position in its own sense (0 at the bottom, 255 at the top),
    // and setting it (raises its Change when it moves).
    static int barPosition(const QScrollBar* bar);
    static void setBarPosition(QScrollBar* bar, int position);

    // Ends the program at once; the default leaves the event loop. Tests replace it.
    std::function<void()> endProgram;

    // Handlers.
    void txtR_Change();
    void txtG_Change();
    void txtB_Change();
    void vsR_Change();
    void vsG_Change();
    void vsB_Change();
    void txtHtml_Change();
    void cName_Click();
    void cmdEditColor_Click();
    void cophtml_Click();
    void AOT_Click();
    void Command1_Click();
    void Command2_Click();
    void mnuFileExit_Click();
    void mnuHelpAbout_Click();
    void Form_Load();
    void Form_Unload();
    void Form_MouseMove();

    // Derives every view from the component boxes; callers hold InUpdate at 1.
    void UpdateColor();

    // The about box's title, "About Cindervale 2k =) v" and the version.
    static QString AboutTitle();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildControls();
    void buildMenu();
    void componentChange();
    void barChange(QScrollBar* bar, QLineEdit* box);
    void copyCode();
    Form1* ensureGrid();
    bool codeKey(QKeyEvent* e);
    // From the grid window and the picker.
    void codeShown(const QString& code);
    void gridCodeChosen(const QString& code);
    void gridClosed();
    void pickerPicked();

    platform::Services services_;
    Registry settings_;

    // Controls, named as in the form.
    QFrame* Frame1;
    QFrame* Frame2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLineEdit* txtR;
    QLineEdit* txtG;
    QLineEdit* txtB;
    QScrollBar* vsR;
    QScrollBar* vsG;
    QScrollBar* vsB;
    QLineEdit* txtHtml;
    QLabel* dith;
    QComboBox* cName;
    QLabel* lblColo;
    QPushButton* cmdEditColor;
    QPushButton* Command1;
    QPushButton* Command2;
    QAction* cophtml;
    QAction* AOT;
    QAction* mnuFileExit;
    QAction* mnuHelpAbout;

    // State of the form.
    int InUpdate = 0;
    QString OnTopState = QStringLiteral("F");
    // The last code shown by the grid window or the picker.
    QString PickedCode;

    QMenuBar* menuBar_ = nullptr;
    QWidget* central_ = nullptr;
    QPointer<Form1> form1_;
    std::unique_ptr<Pic> pic_;
};

}  // namespace cindervale
