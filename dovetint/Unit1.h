// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TDisplay, the snapshot picker: a frozen snapshot of the desktop over every
// monitor (platform::FrozenDesktop: borderless windows above every other one,
// each at its monitor's own scale, one image pixel to one device pixel). The
// form itself is the window over the first (primary) monitor, its MImage1 the
// view that shows the snapshot there. A label (Scan) and a swatch (Shower) on
// the monitor that holds the pointer show the code and the colour under it;
// every pointer move tells the colour (colourPassed) and a click hands it over
// (colourPicked) and hides the picker.
//
// While it is shown the arrow keys nudge the pick one device pixel (Shift: ten)
// and the colour follows. The keyboard stays with the window that had it (the
// picker takes no focus), so keys other than the arrows go on to it. When the
// picker hides, the snapshot, the other monitors' windows and the form's own
// window with its back buffer all go.

#include "picker_layout.h"
#include "platform/frozen_desktop_view.h"
#include "platform/services.h"

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <vector>

class QLabel;

namespace dovetint {

class Shape;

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
    // Ends the pick without a colour: the picker hides and tells cancelled().
    // A close request at one of its windows does the same.
    void Cancel();
    // The window that follows the pick live (the mini window): shown above the
    // frozen desktop while the picker is up.
    void keepShown(QWidget* window) { desktop_.keepShown(window); }

    std::uint32_t PICKED_COLOR() const { return PICKED_COLOR_; }
    // The snapshot shown (a null image while the picker is hidden).
    const QImage& picture() const { return desktop_.snapshot(); }
    // The picker's windows, one over each monitor in the screen's order (the
    // form itself first), while it is shown.
    std::vector<QWidget*> windows() const { return desktop_.windows(); }
    // What window `w` of windows() shows: its monitor's part of the snapshot.
    QImage shownBy(const QWidget* w) const { return desktop_.shownBy(w); }
    const platform::FrozenDesktop& desktop() const { return desktop_; }

    // Handlers. MImage1MouseMove takes the device pixel under the pointer's hot
    // spot.
    void FormCreate();
    void FormShow();
    void MImage1MouseMove(QPoint device);
    void MImage1Click();
    void ScanMouseEnter();
    // An arrow key while the picker is shown: nudges the pick and reads the
    // colour under it. False for any other key.
    bool ArrowKey(int key, Qt::KeyboardModifiers modifiers);

Q_SIGNALS:
    // FormShow: the window the picker was opened from comes to the front.
    void showing();
    // A pointer move passed over `colour`.
    void colourPassed(std::uint32_t colour);
    // A click took `colour`; the picker is hiding.
    void colourPicked(std::uint32_t colour);
    // The pick ended without a colour; the picker is hiding.
    void cancelled();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void labelsOnto(QWidget* window);
    QRect monitorOfLabel() const;
    void applyLayout();
    void setCaption(const QString& text);

    platform::FrozenDesktop desktop_;
    QWidget* MImage1;
    QLabel* Scan;
    Shape* Shower;
    PickerLayout layout_;
    std::uint32_t PICKED_COLOR_ = 0;
};

}  // namespace dovetint
