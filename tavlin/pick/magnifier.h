// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen magnifier "Лупа" and the eyedropper: the loose controls in the main
// window's top-left corner (view, frame, marker, zoom slider and label) and the
// drags of the two toolbar buttons that take a colour from anywhere on the screen.
//
// While ToolButton1 ("Zoom") is held, the view shows the screen round the
// pointer, refreshed at most every 10 ms (below), and every mouse move picks the
// pixel under the pointer; ToolButton21 ("Пипетка") picks the same way without the view. Both
// drags end on the release wherever it happens, and also when the window is
// hidden or loses activation, so the cross-hair cursor and the timer never stay on.
//
// Picks read the device pixel under the pointer's hot spot (PickScreenPixel).
// The view shows the screen's device pixels as sharp blocks at any scaling:
// its picture has the view's size in device pixels and is drawn one picture
// pixel to one device pixel. While either button is held, each arrow key moves
// the pointer by one device pixel (ten with Shift), and the colour and the view
// follow at once; the keys reach no control then.
//
// Its controls are private; each carries its name as its object name ("Image1",
// "TrackBar4", "StaticText2", "Timer1", ...).
//
// The view looks at the screen when something may show anew: a mouse move, a
// nudge, a change of the zoom, or the screen's report of a change under the
// square. It looks at once, or where it looked less than a tick (10 ms) ago, at
// the end of that tick (Timer1, single-shot), so a fast mouse is followed at the
// timer's pace. Between looks it sleeps: no tick finds nothing new. A screen
// that cannot report changes is looked at every tick instead, and a look whose
// grab repeats the picture on show leaves the view alone.
//
// Where the screen is read in snapshots only (Wayland), or not at all, the
// buttons pick by clicks over a frozen desktop instead (FrozenPick); the drags
// above are X11's.

#include "colour/colour.h"
#include "pick/magnifier_view.h"
#include "platform/services.h"
#include "widgets/shape_outline.h"

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <functional>
#include <memory>

class QLabel;
class QSlider;
class QTimer;
class QToolButton;

namespace tavlin {

class FrozenPick;

class Magnifier : public QObject {
    Q_OBJECT
public:
    // The controls are made children of `form`, at its client coordinates.
    Magnifier(QWidget* form, platform::Services& services, QToolButton* zoomButton /*ToolButton1*/,
              QToolButton* pickButton /*ToolButton21*/, std::function<void(tavlin::Colour)> pick);
    ~Magnifier() override;

    void setZoom(int z);  // TrackBar4.Position := z (held to 2..10; TrackBar4Change runs only on a change)
    int zoom() const;  // TrackBar4.Position
    void setZoomLabel();  // StaticText2 := "<z>x"

    // Whether the magnifier's (ToolButton1) or the eyedropper's (ToolButton21)
    // drag is on.
    bool zoomActive() const { return ZoomActive; }
    bool pickActive() const { return PickActive; }

    void TrackBar4Change();
    void ToolButton1MouseDown();
    void ToolButton1MouseMove();
    void ToolButton1MouseUp();
    void Timer1Timer();
    void ToolButton21MouseDown();
    void ToolButton21MouseMove();
    void ToolButton21MouseUp();

    // The view's picture, in the view's device pixels (its device pixel ratio
    // that of the monitor holding the window); empty until the first press.
    const QImage& viewPicture() const { return view_; }
    // Whether the view waits for the screen's report of a change (no look due)
    // while the magnifier is held.
    bool asleep() const { return asleep_; }

    // The clicks' pick where the screen is not read live; nullptr where it is.
    const FrozenPick* frozenPick() const { return frozen_.get(); }
    FrozenPick* frozenPick() { return frozen_.get(); }
    // Where the colour held before a pick is read (for the frozen pick's Escape).
    void setCurrentColour(std::function<tavlin::Colour()> current);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class FrozenPick;
    // The frozen pick's square round its pixel, shown enlarged; `square` gets
    // the buffer of the one shown before.
    void showSquare(QImage& square);
    void pickScreenPixel();
    void setMarkerSide();
    void crossCursor(bool on);
    void endDrags();
    void dragsChanged();
    void fitViewToScreen();
    // Grabs `source` when it may show something new, and shows what changed.
    void refreshView(const QRect& source);
    QRect readRect() const { return watched_ ? wideRect_ : source_; }
    void lookSoon();
    void screenMayHaveChanged();
    void nudge(QPoint step);

    // Controls on the form, each named by its object name, and the drags' state.
    MagnifierView* Image1 = nullptr;
    ShapeOutline* Shape2 = nullptr;
    ShapeOutline* ShapeZoom = nullptr;
    QLabel* Label1 = nullptr;
    QSlider* TrackBar4 = nullptr;
    QLabel* StaticText2 = nullptr;
    QTimer* Timer1 = nullptr;
    bool ZoomActive = false;
    bool PickActive = false;

    QWidget* form_;
    platform::Services services_;
    QToolButton* zoomButton_;
    QToolButton* pickButton_;
    std::function<void(tavlin::Colour)> pick_;
    QImage grab_;  // the screen rectangle, reused tick after tick
    QImage shown_;  // the grab the view shows now
    QImage view_;  // the view's device pixels, reused
    platform::ScreenMark mark_;  // the screen's changes under readRect() as this view last saw them
    QRect source_;  // the last tick's capture rectangle
    // Where the screen reports its changes, squares are cut from a wider grab
    // round them: `wide_` holds `wideRect_` (empty before the first).
    QImage wide_;
    QRect wideRect_;
    bool watched_ = false;  // the screen offered its change wake after a look
    QElapsedTimer lastLook_;  // since the last look
    bool asleep_ = false;
    bool changeSeen_ = false;
    bool pickDue_ = false;  // moved since the last pick: the next look picks
    bool crossCursor_ = false;
    QObject* nudgeKeys_ = nullptr;  // the arrow keys' filter while a drag is on
    std::unique_ptr<FrozenPick> frozen_;
};

}  // namespace tavlin
