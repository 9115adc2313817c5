// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TDisplay, the snapshot picker: borderless windows above every other one, one
// over each monitor at that monitor's own scale, showing a frozen snapshot of
// the desktop one image pixel to one device pixel. The form itself is the
// window over the first (primary) monitor; the others show their monitor's part
// of the same snapshot and hand their pointer events to it. A label (Scan) and
// a swatch (Shower) on the monitor that holds the pointer show the code and the
// colour under it; every pointer move tells the colour (colourPassed) and a
// click hands it over (colourPicked) and hides the picker.
//
// While it is shown the arrow keys move the pointer one device pixel (Shift:
// ten) and the colour follows. The keyboard stays with the window that had it
// (the picker takes no focus), so keys other than the arrows go on to it. When
// the picker hides, the snapshot, the other monitors' windows and the form's
// own window with its back buffer all go.

#include "picker_layout.h"
#include "platform/services.h"

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

class QLabel;

namespace dovetint {

class Shape;
class TMImage;

class TDisplay : public QWidget {
    Q_OBJECT
public:
    // Builds the controls ("MImage1", "Scan", "Shower") and runs FormCreate; the
    // picker stays hidden.
    explicit TDisplay(platform::Services services);
    ~TDisplay() override;

    // Shows the picker over `snapshot`, the whole desktop as IScreen::snapshot()
    // gives it, not modally (FormShow first).
    void Open(QImage snapshot);

    std::uint32_t PICKED_COLOR() const { return PICKED_COLOR_; }
    // The snapshot shown (a null image while the picker is hidden).
    const QImage& picture() const { return picture_; }
    // The picker's windows, one over each monitor in the screen's order (the
    // form itself first), while it is shown.
    std::vector<QWidget*> windows() const;
    // What window `w` of windows() shows: its monitor's part of the snapshot.
    QImage shownBy(const QWidget* w) const;

    // Handlers. MImage1MouseMove takes the device pixel under the pointer's hot
    // spot (each move over the snapshot reads it from the pointer service).
    void FormCreate();
    void FormShow();
    void MImage1MouseMove(QPoint device);
    void MImage1Click();
    void ScanMouseEnter();
    // An arrow key while the picker is shown: moves the pointer and reads the
    // colour under it. False for any other key.
    bool ArrowKey(int key, Qt::KeyboardModifiers modifiers);

Q_SIGNALS:
    // FormShow: the window the picker was opened from comes to the front.
    void showing();
    // A pointer move passed over `colour`.
    void colourPassed(std::uint32_t colour);
    // A click took `colour`; the picker is hiding.
    void colourPicked(std::uint32_t colour);

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    class ArrowKeys;
    // One monitor under the picker and the window over it.
    struct Cover {
        QWidget* window;  // the form itself or a window of its own
        TMImage* image;  // MImage1 on the form
        platform::Monitor monitor;
    };

    void connectImage(TMImage* image);
    void pointerMoved();
    void labelsOnto(std::size_t cover);
    void applyLayout();
    void setCaption(const QString& text);
    void letGo();

    platform::Services services_;
    TMImage* MImage1;
    QLabel* Scan;
    Shape* Shower;
    PickerLayout layout_;
    std::uint32_t PICKED_COLOR_ = 0;
    QImage picture_;
    QPoint origin_;  // the snapshot's top-left device pixel
    std::vector<Cover> covers_;
    std::vector<platform::Monitor> monitors_;  // the covers' monitors
    std::size_t labelCover_ = 0;  // the cover the label stands on
    std::unique_ptr<ArrowKeys> arrowKeys_;  // while shown
};

}  // namespace dovetint
