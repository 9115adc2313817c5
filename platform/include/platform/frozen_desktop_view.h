// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frozen desktop: the screen as it was at one moment, shown over every monitor,
// for the pickers that take a colour off it (Cindervale's Pic, Dovetint's
// TDisplay). Each program keeps its own labels and swatches on top of it.
//
// open() lays one borderless window above all others over each monitor, at the
// monitor's own logical rectangle (so it takes that monitor's scale; on a native
// Wayland connection full screen on that output: IPlacement::showOver), showing the
// monitor's part of the one snapshot one image pixel to one device pixel, with no
// copy of the pixels. The first window is the one the program hands in (its form,
// kept from one opening to the next); the others are the component's own. On
// each window a view fills it and takes the mouse; the program's children placed
// on a window (windowAt) stand above the view, and what happens over them is
// theirs.
//
// It tells the device pixel and its colour under the pointer (moved), a click
// (clicked), keys and close requests at its windows; the arrow keys, wherever the
// keyboard is while it is open, nudge by one device pixel (Shift: ten), kept on
// the desktop. Where the pointer can be warped (IPointer::canWarp) a nudge moves
// the pointer; where it cannot (Wayland), or where the program asks for it, a
// nudge moves a cross-hair drawn over the frozen image instead, and the next
// pointer move brings the pick back under the pointer.
//
// A window of the program's that follows the pick live (Dovetint's mini window)
// can be kept in sight: it is drawn over the frozen windows where it stands.
//
// close() gives everything back: the snapshot, the component's windows, and the
// first window's native window with its back buffer (after the event that closed
// it, so that a window's own click may close it).

#include "platform/frozen_desktop.h"
#include "platform/services.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QMouseEvent;
class QWidget;

namespace platform {

class FrozenDesktop : public QObject {
    Q_OBJECT
public:
    // The flags of every window of the frozen desktop; the program's first window
    // is built with them.
    static constexpr Qt::WindowFlags kWindowFlags =
        Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint;

    enum class Nudges {
        Auto,  // the pointer where IPointer::canWarp(), else the cross-hair
        Pointer,  // warp the pointer (where it cannot be warped, nothing moves)
        CrossHair,  // move a cross-hair drawn over the frozen image
    };

    struct Options {
        QString title;  // of every window
        QColor background = Qt::black;  // where the snapshot does not reach
        // Shown, the first window takes the keyboard; otherwise no window of the
        // frozen desktop takes it, and keys other than the arrows go on to the
        // window that has it.
        bool takeKeyboard = false;
        Nudges nudges = Nudges::Auto;
    };

    // `first` becomes the window over the first (primary) monitor; it keeps it
    // from one opening to the next and sets its flags, title and background. Its
    // view is made now, below the children `first` gets later.
    FrozenDesktop(Services services, QWidget& first, Options options);
    ~FrozenDesktop() override;

    // Lays the windows over `snapshot` (the desktop as IScreen::snapshot() gives
    // it; a null one shows the background), emits aboutToShow and shows them
    // above all others. The pick starts under the pointer. An open one is closed
    // first. Without monitors the screen's geometry is the one monitor.
    void open(QImage snapshot);
    // The same over a snapshot taken now from the screen service.
    void open();
    // Hides the windows and gives everything back; emits closed(). Hiding the
    // first window closes it too. Nothing happens when it is not open.
    void close();
    bool isOpen() const { return open_; }

    // A window of the program's that stays in sight over the frozen desktop (a
    // window that follows the pick live): while open, each frozen window over it
    // shows it where it stands, repainted with it, as its mask lets it show. It
    // is drawn, not taken into the snapshot: the pointer passes through it and
    // the pick under it is the snapshot's. Set before open(); nullptr for none.
    void keepShown(QWidget* window);
    // The drawn copies of the kept window, on the frozen windows it lies over.
    std::vector<QWidget*> keptShown() const;

    const QImage& snapshot() const { return snapshot_; }
    // The snapshot's top-left device pixel.
    QPoint origin() const { return origin_; }
    // While open: the windows in the order of the screen's monitors (the first
    // one first); empty when closed.
    std::vector<QWidget*> windows() const;
    // The monitor a window of windows() lies over; nullptr for another widget.
    const Monitor* monitorOf(const QWidget* window) const;
    // What a window of windows() shows: its monitor's part of the snapshot, on
    // the snapshot's own pixels (a null image for any other widget, or closed).
    QImage shownBy(const QWidget* window) const;
    // The view that fills a window of windows() (the first window's lives as
    // long as the component); nullptr for any other widget.
    QWidget* view(const QWidget* window) const;
    QWidget* firstView() const;
    // The window over the monitor holding device pixel `device` (the nearest one
    // for a pixel on none), where a program puts its labels; nullptr when closed.
    QWidget* windowAt(QPoint device) const;
    // The snapshot's colour at device pixel `device` (0x00BBGGRR); black off it.
    std::uint32_t colourAt(QPoint device) const;

    // The device pixel picked now: under the pointer at its last move, or where
    // the last nudge put the pointer or the cross-hair.
    QPoint pick() const { return pick_; }
    // Whether nudges move the cross-hair (they do the pointer otherwise).
    bool nudgesCrossHair() const;
    // Where the cross-hair stands, while it is drawn.
    std::optional<QPoint> crossHair() const { return crossHair_; }
    // An arrow key (with or without Shift) nudges the pick and emits moved; false
    // and nothing done for any other key, or when closed.
    bool nudge(int key, Qt::KeyboardModifiers modifiers);

Q_SIGNALS:
    // open(): the windows are laid, not shown yet.
    void aboutToShow();
    // The pick moved onto device pixel `device` of colour `colour`: a pointer move
    // over a view, or a nudge.
    void moved(QPoint device, std::uint32_t colour);
    // A left press on a window and its release over any monitor of the frozen
    // desktop: the pick and its colour then.
    void clicked(QPoint device, std::uint32_t colour);
    // A key other than the arrows pressed at a window of the frozen desktop.
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    // The window system asked to close a window of the frozen desktop (Alt+F4);
    // the window stays, the program decides.
    void closeRequested();
    // close() has given everything back.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    class View;
    class Keys;
    class Kept;
    struct Cover {
        QWidget* window;
        View* view;
        Monitor monitor;
        QImage shown;  // on the snapshot's pixels
    };
    friend class View;

    void prepare(QWidget* w);
    const Cover* coverOf(const QWidget* w) const;
    QPoint deviceOf(const QWidget* window, const QMouseEvent* e);
    void pointerMoved(const QWidget* window, const QMouseEvent* e);
    void pointerPressed(const QMouseEvent* e);
    void pointerReleased(const QWidget* window, const QMouseEvent* e);
    void moveTo(QPoint device);
    void setCrossHair(std::optional<QPoint> at);
    void paintView(View& v, const QRect& exposed);
    void showKept();
    void dropKept();
    void findKept();

    Services services_;
    QWidget& first_;
    View* firstView_;
    Options options_;
    bool open_ = false;
    bool pressed_ = false;
    QImage snapshot_;
    QPoint origin_;
    std::vector<Cover> covers_;
    std::vector<Monitor> monitors_;  // the covers' monitors
    QPoint pick_;
    std::optional<QPoint> crossHair_;
    std::unique_ptr<Keys> keys_;  // while open
    QPointer<QWidget> kept_;
    std::vector<QPointer<Kept>> keptShown_;  // while open
    bool keptRefreshQueued_ = false;
    // The kept window's logical top-left as the snapshot shows it, where the
    // window system does not tell its place (found at open).
    std::optional<QPoint> keptFound_;
};

}  // namespace platform
