// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen picker: a frozen image of the whole desktop over every monitor
// (platform::FrozenDesktop, one image pixel to one device pixel whatever each
// monitor's scale). Pic itself is the window over the primary monitor. Two
// labels in the top-left corner of the monitor that holds the pointer show the
// code and colour under it and jump out of its way. The arrow keys nudge the
// pick by one device pixel (ten with Shift). It speaks through its signals; the
// main window connects them.

#include "picker_state.h"
#include "platform/frozen_desktop_view.h"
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
    // labels go to the monitor that holds the pointer. The picker shows itself,
    // above the other windows, and takes the keyboard.
    void setPicture(QImage image);
    const QImage& picture() const { return desktop_.snapshot(); }
    // The picker's windows, one over each monitor in the screen's order (Pic
    // itself, on the primary one, first), from setPicture until the click.
    std::vector<QWidget*> windows() const { return desktop_.windows(); }
    // What the window `w` of windows() shows: the picture from its monitor's
    // top-left pixel on, no copy of it, at the monitor's own scale (null once the
    // picture is let go, or for a window of another).
    QImage shownBy(const QWidget* w) const { return desktop_.shownBy(w); }
    const platform::FrozenDesktop& desktop() const { return desktop_; }

    // Handlers.
    // The pointer moved over the picker (not over a label) onto device pixel `device`.
    void Form_MouseMove(QPoint device);
    void HTM_MouseMove();
    void HTMC_MouseMove();
    void Form_Click();
    // A key pressed while the picker is open: each arrow nudges the pick one
    // device pixel that way (ten with Shift), within the desktop, and the picker
    // follows it as it follows a pointer move (onto a label, the label's move).
    // Returns false for every other key, which does nothing.
    bool Form_KeyDown(int key, Qt::KeyboardModifiers modifiers);

Q_SIGNALS:
    // A pointer move read `code` off the frozen screen.
    void codeShown(const QString& code);
    // The picker was clicked: it has let its picture go and hidden itself.
    void picked();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void placeLabels();
    void labelMove();
    void labelsOnto(QWidget* w);
    void pickMoved(QPoint device);

    platform::Services services_;
    platform::FrozenDesktop desktop_;
    QLabel* HTM;
    QLabel* HTMC;
    PickerLabels labels;
};

}  // namespace cindervale
