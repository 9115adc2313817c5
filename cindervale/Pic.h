// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen picker: borderless windows over every monitor showing a frozen image
// of the whole desktop, one image pixel to one device pixel, whatever the scale
// factor of each monitor. Pic itself is the window over the primary monitor; each
// other monitor has a window of its own that hands its pointer, click and key
// events to Pic. Two labels in the top-left corner of the monitor that holds the
// pointer show the code and colour under it and jump out of its way. The arrow
// keys move the pointer by one device pixel (ten with Shift). It speaks through
// its signals; the main window connects them.

#include "picker_state.h"
#include "platform/coordinates.h"
#include "platform/services.h"

#include <QImage>
#include <QWidget>
#include <vector>

class QLabel;

namespace cindervale {

class Pic : public QWidget {
    Q_OBJECT
public:
    // The labels are named "HTM" (the code) and "HTMC" (the colour).
    explicit Pic(platform::Services services);
    ~Pic() override;

    // Lays the picker over every monitor and shows `image` there until the picker
    // is clicked: the frozen desktop as IScreen::snapshot gives it (device pixels,
    // image pixel (0, 0) at the desktop's top-left). A null image shows white. The
    // labels go to the monitor that holds the pointer.
    void setPicture(QImage image);
    const QImage& picture() const { return picture_; }
    // The picker's windows, one over each monitor in the screen's order (Pic
    // itself, on the primary one, first), from setPicture until the click.
    std::vector<QWidget*> windows() const;
    // What the window `w` of windows() shows: the picture from its monitor's
    // top-left pixel on, no copy of it, at the monitor's own scale (null once the
    // picture is let go, or for a window of another).
    QImage shownBy(const QWidget* w) const;

    // Shows or hides all of the picker's windows; shown, it takes the keyboard.
    void setVisible(bool visible) override;

    // Handlers.
    // The pointer moved over the picker (not over a label) onto device pixel `device`.
    void Form_MouseMove(QPoint device);
    void HTM_MouseMove();
    void HTMC_MouseMove();
    void Form_Click();
    // A key pressed while the picker has the keyboard: each arrow moves the
    // pointer one device pixel that way (ten with Shift), within the desktop, and
    // the picker follows it as it follows a pointer move. Returns false for every
    // other key, which does nothing.
    bool Form_KeyDown(int key, Qt::KeyboardModifiers modifiers);

Q_SIGNALS:
    // A pointer move read `code` off the frozen screen.
    void codeShown(const QString& code);
    // The picker was clicked: it has let its picture go and hidden itself.
    void picked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    class Sheet;
    // One monitor under the picker and the window over it.
    struct Cover {
        QWidget* window;  // Pic itself or a Sheet
        platform::Monitor monitor;
        QImage shown;  // shares the picture's pixels
    };

    void placeLabels();
    void labelMove();
    void labelsOnto(QWidget* w);
    const Cover* coverAt(QPoint device) const;
    void pointerAt(QPoint device);
    void paintCover(QWidget* w, const QRect& exposed);
    QPoint deviceOf(const QWidget* w, const QMouseEvent* e);
    void pointerMoved(const QWidget* w, QMouseEvent* e);
    void pointerPressed(QMouseEvent* e);
    void pointerReleased(const QWidget* w, QMouseEvent* e);
    void letGo();

    platform::Services services_;
    QLabel* HTM;
    QLabel* HTMC;
    PickerLabels labels;
    QImage picture_;
    QPoint origin_;  // the device pixel at the picture's (0, 0)
    std::vector<Cover> covers_;
    std::vector<QRect> monitorRects_;  // the covers' device rectangles
    bool pressed_ = false;
};

}  // namespace cindervale
