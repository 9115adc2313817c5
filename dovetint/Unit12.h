// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TDovetint, the mini window: a skinned 115 x 105 window without a frame that
// shows one colour as a swatch (RGBs), as a web code in an editable code box
// (GetColorScreen) and as three numbers (Label1). Its picture buttons open the
// palette dialog (Dial1) and the snapshot picker (Disp1), minimise (Min1) and
// close (Close1); dragging its background moves it.
//
// Every pixel of the window in exact fuchsia (0x00FF00FF), of the skin or of
// the swatch, shows what lies behind it: the window is cut to the rest (a
// window shape, so clicks there reach what lies behind too). Where a shape
// does not cut what a window shows (Wayland, natively or through XWayland:
// IPlacement::masksShow), the window is translucent as well and paints those
// pixels transparent; the shape still lets the clicks through.
//
// Centred on the primary monitor the first time it is shown; not above other
// windows, but shown over the picker while it is up. Closing it ends the
// program (closed()); while the picker is up a close request (Alt+F4) ends the
// pick instead.

#include "platform/services.h"

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;

namespace dovetint {

class Image;
class Shape;
class TDisplay;
class TMImage;
class TPALETTE_DIALOG;

class TDovetint : public QWidget {
    Q_OBJECT
public:
    // Builds the controls, each named as in the form, and runs FormCreate.
    explicit TDovetint(platform::Services services);
    ~TDovetint() override;

    // The picker and the palette dialog, created after this window; the mini
    // window opens them and the picker's colours come to it.
    void useForms(TDisplay& display, TPALETTE_DIALOG& dialog);
    // Or `make` creates them (and hands them to useForms) at the first click
    // that opens either: both stay hidden until then, and the window shows
    // sooner without them.
    void useFormsWhenNeeded(std::function<void()> make);

    // Handlers.
    void FormCreate();
    void SpeedButton1Click();
    void Image1MouseDown(QMouseEvent* e);
    void Image1MouseMove();
    void Image1MouseUp();
    void Dial1MouseEnter();
    void Dial1MouseLeave();
    void Disp1MouseEnter();
    void Disp1MouseLeave();
    void Min1MouseDown();
    void Min1MouseUp();
    void Min1MouseLeave();
    void Close1MouseDown();
    void Close1MouseUp();
    void Close1MouseLeave();
    void Close1Click();
    void Min1Click();
    void Disp1Click();
    void GetColorScreenChange();
    void N1Click();
    void N2Click();
    void N3Click();

    // The picker's colours: one passed over (the code box follows) and the one
    // clicked (swatch, numbers and code box). A pick that ends without a click
    // brings back what the window showed before it.
    void PickerMove(std::uint32_t colour);
    void PickerClick(std::uint32_t colour);
    void PickerCancel();

Q_SIGNALS:
    void closed();

protected:
    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildControls();
    void connectHandlers();
    void setSwatch(std::uint32_t colour);
    void setCode(const std::string& code);
    void showPicture(TMImage* button, const QImage& picture);
    // Cuts the window to what is not fuchsia in it, as it paints now.
    void refreshMask();
    QPoint pointer() const;  // the pointer in logical pixels
    bool haveForms();  // the picker and the dialog are there, made now if need be

    platform::Services services_;
    TDisplay* display_ = nullptr;
    TPALETTE_DIALOG* dialog_ = nullptr;
    std::function<void()> makeForms_;

    Image* Image1;
    TMImage* Dial1;
    TMImage* Disp1;
    TMImage* Min1;
    TMImage* Close1;
    TMImage* Dial2;
    TMImage* Disp2;
    TMImage* min2;
    TMImage* close2;
    QLabel* Label1;
    QLineEdit* GetColorScreen;
    Shape* RGBs;
    QMenu* PopupMenu1;
    QAction* N1;
    QAction* N2;
    QAction* N3;

    std::uint32_t UNDO_COLOR = 0;  // the swatch when the palette dialog was last opened
    int DRAG_DX = 0;
    int DRAG_DY = 0;
    bool DRAGGING = false;
    QImage PIC_CLOSE, PIC_CLOSE_DOWN, PIC_MIN, PIC_MIN_DOWN, PIC_DIAL, PIC_DIAL_HOT, PIC_DISP, PIC_DISP_HOT;

    bool placed_ = false;
    bool swatchSeeThrough_ = false;
    // Translucent, its fuchsia painted transparent (where a mask alone shows
    // nothing through).
    bool translucent_ = false;
    // What the window showed when the picker opened.
    struct Shown {
        QString code;
        QString numbers;
        std::uint32_t swatch = 0;
    };
    Shown beforePick_;
};

}  // namespace dovetint
