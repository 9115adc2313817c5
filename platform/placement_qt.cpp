// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement_qt.h"

#include "session.h"
#include "window_place_native.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <optional>

namespace platform {

namespace {

// The window manager has framed the window: it is on the screen.
bool framed(const QWidget* w)
{
    return w->isVisible() && w->testAttribute(Qt::WA_Mapped);
}

// Windows the window manager puts no frame round.
bool frameless(const QWidget* w)
{
    const Qt::WindowFlags f = w->windowFlags();
    const Qt::WindowType type = w->windowType();
    return f.testFlag(Qt::FramelessWindowHint) || f.testFlag(Qt::BypassWindowManagerHint) || type == Qt::Popup ||
           type == Qt::ToolTip || type == Qt::Desktop || type == Qt::SplashScreen;
}

// The window manager's answer about a window not shown yet, kept on the window with
// the flags it was given for, so placing and measuring it before its first show
// ask the manager once (each question waits for the manager's answer).
constexpr char kFrameAnswer[] = "platform-wm-frame";
constexpr char kFrameAnswerFlags[] = "platform-wm-frame-flags";

QMargins toLogical(const QMargins& device, qreal ratio)
{
    if (ratio <= 0 || ratio == 1.0)
        return device;
    auto l = [ratio](int v) { return int(std::lround(v / ratio)); };
    return QMargins(l(device.left()), l(device.top()), l(device.right()), l(device.bottom()));
}

// The size a window not shown yet will have: its own once something sized it,
// else what showing it will give it (QWidget::adjustSize works from the hint).
QSize expectedSize(const QWidget* w)
{
    if (w->isVisible() || w->testAttribute(Qt::WA_Resized) || !w->sizeHint().isValid())
        return w->size();
    return w->sizeHint().expandedTo(w->minimumSize()).boundedTo(w->maximumSize());
}

// Puts a window's frame where moveFrame asked once the window manager has framed
// it, where the manager framed it otherwise than expected (a frame whose size
// could not be learnt before). One look after the first exposure, then it goes.
class FrameKeeper final : public QObject {
public:
    static constexpr const char* kName = "platform-frame-keeper";

    FrameKeeper(QWidget* w, QPoint target) : QObject(w), widget_(w), target_(target)
    {
        setObjectName(QString::fromLatin1(kName));
        window_ = w->windowHandle();
        if (window_)
            window_->installEventFilter(this);
    }

    static void replace(QWidget* w, std::optional<QPoint> target)
    {
        for (QObject* old : w->findChildren<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly))
            delete old;
        if (target)
            new FrameKeeper(w, *target);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == window_ && e->type() == QEvent::Expose)
            QTimer::singleShot(0, this, [this] { check(); });
        return false;
    }

private:
    void check()
    {
        if (!widget_ || !framed(widget_) || !window_ || !window_->isExposed())
            return;  // a later exposure looks again
        const QMargins m = window_->frameMargins();
        const QPoint inside(m.left(), m.top());
        if (widget_->geometry().topLeft() - inside != target_)
            widget_->setGeometry(QRect(target_ + inside, widget_->size()));
        deleteLater();
    }

    QPointer<QWidget> widget_;
    QPointer<QWindow> window_;
    QPoint target_;
};

}  // namespace

WindowSystem WindowSystem::of(const session::Environment& env)
{
    if (env.qtPlatform.startsWith(QLatin1String("wayland")))
        return WindowSystem{false, false, true};
    if (env.qtPlatform == QLatin1String("xcb") && session::isWaylandSession(env) && env.xwayland)
        return WindowSystem{false, false, false};
    return WindowSystem{};
}

QtPlacement::QtPlacement() : ws_(WindowSystem::of(session::Environment::current())) {}

void QtPlacement::showOver(QWidget* w, const QRect& monitor)
{
    if (!ws_.fullScreenCovers) {
        w->setGeometry(monitor);
        setStayOnTop(w, true);
        return;
    }
    // The compositor puts a window full screen on the output of the screen it is
    // on (Qt asks for that output); stacking above others and places mean
    // nothing here.
    QScreen* on = nullptr;
    for (QScreen* s : QGuiApplication::screens())
        if (s->geometry() == monitor || (!on && s->geometry().contains(monitor.center())))
            on = s;
    if (on)
        w->setScreen(on);
    w->setGeometry(monitor);
    w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowFullScreen);
    // Told to its native window before it is mapped, at every showing: one made
    // anew after the last hiding let its native window go knows neither.
    w->winId();
    if (QWindow* win = w->windowHandle()) {
        if (on)
            win->setScreen(on);
        win->setWindowStates(Qt::WindowFullScreen);
    }
    w->show();
}

void QtPlacement::setStayOnTop(QWidget* w, bool onTop, Show show)
{
    const bool visible = w->isVisible();
    const bool had = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (had != onTop) {
        Qt::WindowFlags flags = w->windowFlags();
        flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
        // Never QWidget::setWindowFlags: it re-creates a window that exists (hiding
        // and showing it, and losing its place to the race with the window manager's
        // frame), and for one not created yet it re-applies the position as a frame
        // position, so a window placed by its client area would open lower and to
        // the right by the frame's title bar and border.
        w->overrideWindowFlags(flags);
        if (QWindow* win = w->windowHandle())
            win->setFlags(flags);
    }
    if (show == Show::No && !visible)
        return;
    w->show();
    if (onTop)
        w->raise();
}

bool QtPlacement::stayOnTop(const QWidget* w) const
{
    return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

QMargins QtPlacement::frameMargins(QWidget* w)
{
    if (!w || frameless(w))
        return {};
    if (framed(w))
        return w->windowHandle()->frameMargins();
    // Not on the screen yet: ask the window manager about the native window,
    // which must exist for that (with its final flags).
    w->winId();
    QWindow* win = w->windowHandle();
    if (!win)
        return {};
    const int flags = int(win->flags());
    const QVariant kept = win->property(kFrameAnswer);
    if (kept.isValid() && win->property(kFrameAnswerFlags).toInt() == flags)
        return toLogical(kept.value<QMargins>(), win->devicePixelRatio());
    if (const auto device = wmFrameBeforeShow(win)) {
        win->setProperty(kFrameAnswer, QVariant::fromValue(*device));
        win->setProperty(kFrameAnswerFlags, flags);
        return toLogical(*device, win->devicePixelRatio());
    }
    return win->frameMargins();
}

void QtPlacement::moveFrame(QWidget* w, QPoint frameTopLeft)
{
    if (!w)
        return;
    if (!w->testAttribute(Qt::WA_WState_Created)) {
        // Let the native window be created for a position of its client area (the
        // window manager then keeps the client exactly where it is put); a frame
        // position given to QWidget::move before would make it one for the frame.
        const bool resized = w->testAttribute(Qt::WA_Resized);
        w->setGeometry(w->geometry());
        w->setAttribute(Qt::WA_Resized, resized);
    }
    const QMargins m = frameMargins(w);
    // setGeometry would count as sizing the window, and showing it would no
    // longer fit it to its contents.
    const bool resized = w->testAttribute(Qt::WA_Resized);
    w->setGeometry(QRect(frameTopLeft + QPoint(m.left(), m.top()), w->size()));
    w->setAttribute(Qt::WA_Resized, resized);
    const bool settled = framed(w) || frameless(w);
    FrameKeeper::replace(w, settled ? std::nullopt : std::optional<QPoint>(frameTopLeft));
}

QRect QtPlacement::frameRect(const QWidget* w) const
{
    if (!w)
        return {};
    auto* widget = const_cast<QWidget*>(w);
    const QMargins m = frameMargins(widget);
    return QRect(w->geometry().topLeft(), expectedSize(w)).marginsAdded(m);
}

QRect QtPlacement::workArea(const QWidget* w) const
{
    QScreen* s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

bool QtPlacement::startSystemMove(QWidget* w)
{
    QWindow* win = w->window()->windowHandle();
    return win && win->startSystemMove();
}

}  // namespace platform
