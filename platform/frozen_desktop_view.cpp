// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/frozen_desktop_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <cmath>

namespace platform {

namespace {

// Lets go of a hidden window's native window and its back buffer (as large as
// its monitor); the next showing makes new ones. QWidget::destroy is for the
// widget's own class and its heirs: reached here through a member pointer
// formed in one.
struct NativeWindow : QWidget {
    static void release(QWidget* w) { (w->*(&NativeWindow::destroy))(true, true); }
};

}  // namespace

// What fills each window: the monitor's part of the snapshot, and the
// cross-hair where it stands on that monitor. It takes the window's mouse.
class FrozenDesktop::View final : public QWidget {
public:
    View(FrozenDesktop& desktop, QWidget* window) : QWidget(window), desktop_(desktop)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        setGeometry(window->rect());
        lower();
    }

protected:
    void paintEvent(QPaintEvent* e) override { desktop_.paintView(*this, e->rect()); }
    void mouseMoveEvent(QMouseEvent* e) override { desktop_.pointerMoved(window(), e); }
    void mousePressEvent(QMouseEvent* e) override { desktop_.pointerPressed(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { desktop_.pointerPressed(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { desktop_.pointerReleased(window(), e); }

private:
    FrozenDesktop& desktop_;
};

// A live picture of the kept window on a frozen window, where the kept window
// stands; the pointer goes through it.
class FrozenDesktop::Kept final : public QWidget {
public:
    // `place`: the kept window's logical rectangle.
    Kept(QWidget* frozenWindow, QWidget* kept, const QRect& place) : QWidget(frozenWindow), kept_(kept)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(place.translated(-frozenWindow->geometry().topLeft()));
        refresh();
        show();
        raise();
    }
    // The kept window as it paints now.
    void refresh()
    {
        if (!kept_)
            return;
        const qreal ratio = devicePixelRatioF();
        if (picture_.size() != kept_->size() * ratio) {
            picture_ = QImage(kept_->size() * ratio, QImage::Format_ARGB32_Premultiplied);
            picture_.setDevicePixelRatio(ratio);
        }
        // Its see-through parts (outside its mask) show the frozen desktop beneath.
        picture_.fill(Qt::transparent);
        kept_->render(&picture_, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(QPointF(0, 0), picture_);
    }

private:
    QPointer<QWidget> kept_;
    QImage picture_;
};

// Every key press of the program while the frozen desktop is open: the arrows
// nudge, wherever the keyboard is.
class FrozenDesktop::Keys final : public QObject {
public:
    explicit Keys(FrozenDesktop& desktop) : desktop_(desktop) { qApp->installEventFilter(this); }
    ~Keys() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (desktop_.nudge(k->key(), k->modifiers()))
            return true;
        // A key goes up from the focus widget to its window: told once, at the window.
        const auto* w = qobject_cast<const QWidget*>(watched);
        if (w && w->isWindow() && desktop_.coverOf(w))
            Q_EMIT desktop_.keyPressed(k->key(), k->modifiers());
        return false;
    }

private:
    FrozenDesktop& desktop_;
};

FrozenDesktop::FrozenDesktop(Services services, QWidget& first, Options options)
    : services_(services), first_(first), options_(std::move(options))
{
    if (first_.windowFlags() != kWindowFlags)
        first_.setWindowFlags(kWindowFlags);
    prepare(&first_);
    firstView_ = new View(*this, &first_);
}

FrozenDesktop::~FrozenDesktop()
{
    keys_.reset();
    dropKept();
    if (kept_)
        kept_->removeEventFilter(this);
    for (Cover& c : covers_) {
        c.shown = QImage();
        if (c.window != &first_)
            delete c.window;
    }
    first_.removeEventFilter(this);
    delete firstView_;
}

void FrozenDesktop::prepare(QWidget* w)
{
    w->setWindowTitle(options_.title);
    // The view paints all of it.
    w->setAttribute(Qt::WA_OpaquePaintEvent);
    w->setAttribute(Qt::WA_NoSystemBackground);
    w->setAttribute(Qt::WA_ShowWithoutActivating, !options_.takeKeyboard);
    w->setMouseTracking(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, options_.background);
    w->setPalette(p);
    w->installEventFilter(this);
}

void FrozenDesktop::open()
{
    open(services_.screen.snapshot());
}

void FrozenDesktop::open(QImage snapshot)
{
    if (open_)
        close();
    snapshot_ = std::move(snapshot);
    IScreen& screen = services_.screen;
    origin_ = screen.desktop().topLeft();
    monitors_ = screen.monitors();
    if (monitors_.empty()) {
        const QRect device = screen.geometry();
        monitors_.push_back(Monitor{screen.toLogical(device), 1.0, device});
    }
    for (std::size_t i = 0; i < monitors_.size(); ++i) {
        const Monitor& m = monitors_[i];
        QWidget* w = &first_;
        View* v = firstView_;
        if (i > 0) {
            // A window of its own; it goes with the first one at the latest.
            w = new QWidget(&first_, kWindowFlags);
            prepare(w);
            v = new View(*this, w);
        }
        // Where Qt has the monitor, so that the window takes that monitor's scale.
        w->setGeometry(m.logical);
        v->setGeometry(w->rect());
        covers_.push_back(Cover{w, v, m, frozen::monitorPart(snapshot_, origin_, m)});
        v->update();
    }
    pick_ = services_.pointer.position();
    crossHair_.reset();
    pressed_ = false;
    open_ = true;
    Q_EMIT aboutToShow();
    // Each over its monitor, above all others (full screen on its output where
    // the compositor places windows).
    for (const Cover& c : covers_)
        services_.placement.showOver(c.window, c.monitor.logical);
    if (options_.takeKeyboard)
        first_.activateWindow();
    keys_ = std::make_unique<Keys>(*this);
    findKept();
    showKept();
}

void FrozenDesktop::keepShown(QWidget* window)
{
    if (kept_)
        kept_->removeEventFilter(this);
    kept_ = window;
    if (kept_)
        kept_->installEventFilter(this);
}

std::vector<QWidget*> FrozenDesktop::keptShown() const
{
    std::vector<QWidget*> out;
    for (const QPointer<Kept>& k : keptShown_)
        if (k)
            out.push_back(k.data());
    return out;
}

void FrozenDesktop::showKept()
{
    dropKept();
    if (!open_ || !kept_ || !kept_->isVisible() || kept_->isMinimized())
        return;
    QRect place = kept_->geometry();
    if (keptFound_)
        place.moveTopLeft(*keptFound_);
    for (const Cover& c : covers_)
        if (c.window->geometry().intersects(place))
            keptShown_.emplace_back(new Kept(c.window, kept_, place));
}

// Where the compositor places windows it does not tell a program where (Qt has
// every Wayland toplevel at 0, 0); the snapshot shows the kept window there.
void FrozenDesktop::findKept()
{
    keptFound_.reset();
    if (services_.placement.placesAreOwn() || !kept_ || !kept_->isVisible() || kept_->isMinimized() ||
        snapshot_.isNull())
        return;
    const qreal ratio = kept_->devicePixelRatioF();
    QImage picture(kept_->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    kept_->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    if (const std::optional<QPoint> at = frozen::findPicture(snapshot_, picture)) {
        const QPointF logical = services_.screen.toLogical(origin_ + *at);
        keptFound_ = QPoint(int(std::lround(logical.x())), int(std::lround(logical.y())));
    }
}

void FrozenDesktop::dropKept()
{
    for (const QPointer<Kept>& k : keptShown_)
        delete k.data();
    keptShown_.clear();
}

void FrozenDesktop::close()
{
    if (!open_)
        return;
    open_ = false;
    keys_.reset();
    dropKept();
    pressed_ = false;
    crossHair_.reset();
    for (Cover& c : covers_)
        c.shown = QImage();  // before the snapshot whose pixels they show
    snapshot_ = QImage();
    for (const Cover& c : covers_) {
        if (c.window == &first_)
            continue;
        // What the program put on the window comes back to the first one.
        for (QObject* o : c.window->children()) {
            auto* child = qobject_cast<QWidget*>(o);
            if (!child || child == c.view || child->isWindow())
                continue;
            const bool shown = !child->isHidden();
            child->setParent(&first_);
            child->setVisible(shown);
        }
        c.window->hide();
        c.window->deleteLater();  // its own click may be on the stack
    }
    covers_.clear();
    monitors_.clear();
    first_.hide();
    QTimer::singleShot(0, this, [this] {
        if (!open_ && !first_.isVisible() && first_.testAttribute(Qt::WA_WState_Created))
            NativeWindow::release(&first_);
    });
    Q_EMIT closed();
}

std::vector<QWidget*> FrozenDesktop::windows() const
{
    std::vector<QWidget*> out;
    for (const Cover& c : covers_)
        out.push_back(c.window);
    return out;
}

const FrozenDesktop::Cover* FrozenDesktop::coverOf(const QWidget* w) const
{
    for (const Cover& c : covers_)
        if (c.window == w)
            return &c;
    return nullptr;
}

const Monitor* FrozenDesktop::monitorOf(const QWidget* window) const
{
    const Cover* c = coverOf(window);
    return c ? &c->monitor : nullptr;
}

QImage FrozenDesktop::shownBy(const QWidget* window) const
{
    const Cover* c = coverOf(window);
    return c ? c->shown : QImage();
}

QWidget* FrozenDesktop::view(const QWidget* window) const
{
    if (window == &first_)
        return firstView_;
    const Cover* c = coverOf(window);
    return c ? c->view : nullptr;
}

QWidget* FrozenDesktop::firstView() const
{
    return firstView_;
}

QWidget* FrozenDesktop::windowAt(QPoint device) const
{
    const std::size_t i = coords::monitorHolding(monitors_, device);
    return i < covers_.size() ? covers_[i].window : nullptr;
}

std::uint32_t FrozenDesktop::colourAt(QPoint device) const
{
    return frozen::pixelAt(snapshot_, device - origin_);
}

bool FrozenDesktop::nudgesCrossHair() const
{
    return options_.nudges == Nudges::CrossHair || (options_.nudges == Nudges::Auto && !services_.pointer.canWarp());
}

bool FrozenDesktop::nudge(int key, Qt::KeyboardModifiers modifiers)
{
    if (!open_)
        return false;
    const QPoint step = frozen::nudgeStep(key, modifiers.testFlag(Qt::ShiftModifier));
    if (step.isNull())
        return false;
    const QRect desktop = services_.screen.desktop();
    if (nudgesCrossHair()) {
        const QPoint to = frozen::nudged(pick_, step, desktop);
        setCrossHair(to);
        moveTo(to);
    } else {
        services_.pointer.warp(frozen::nudged(services_.pointer.position(), step, desktop));
        // Where the pointer really went: the window system can refuse.
        moveTo(services_.pointer.position());
    }
    return true;
}

void FrozenDesktop::moveTo(QPoint device)
{
    pick_ = device;
    Q_EMIT moved(device, colourAt(device));
}

void FrozenDesktop::setCrossHair(std::optional<QPoint> at)
{
    if (at == crossHair_)
        return;
    const auto repaint = [this](QPoint p) {
        const QRect bounds = frozen::crossHairAt(p).bounds;
        for (const Cover& c : covers_) {
            if (!c.monitor.device.intersects(bounds))
                continue;
            const QRect logical = coords::toLogical(bounds, std::span<const Monitor>(&c.monitor, 1));
            c.view->update(logical.translated(-c.monitor.logical.topLeft()).adjusted(-1, -1, 1, 1));
        }
    };
    if (crossHair_)
        repaint(*crossHair_);
    crossHair_ = at;
    if (crossHair_)
        repaint(*crossHair_);
}

// The device pixel under a pointer event at the window `window` (sent to it or to
// its view). Its position in the window keeps the fractions of a logical pixel
// that a device pixel lies at on a scaled monitor (Qt hands the widget's own
// position on rounded). Where a platform has rounded it as well, the pointer
// service, where it reads a device pixel inside that logical pixel, tells which.
QPoint FrozenDesktop::deviceOf(const QWidget* window, const QMouseEvent* e)
{
    const QPointF logical = window->mapToGlobal(e->scenePosition());
    QPoint device = coords::toDevice(logical, monitors_);
    const Cover* c = coverOf(window);
    if (c && c->monitor.ratio != 1.0) {
        const QPoint cell(int(std::floor(logical.x())), int(std::floor(logical.y())));
        const QRect under = coords::toDevice(QRect(cell, QSize(1, 1)), monitors_);
        const QPoint pointer = services_.pointer.position();
        if (under.contains(pointer))
            device = pointer;
    }
    return device;
}

void FrozenDesktop::pointerMoved(const QWidget* window, const QMouseEvent* e)
{
    if (!open_)
        return;  // a move after the click that closed it
    const QPoint device = deviceOf(window, e);
    setCrossHair(std::nullopt);  // the pick is the pointer's again
    moveTo(device);
}

void FrozenDesktop::pointerPressed(const QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        pressed_ = true;
}

void FrozenDesktop::pointerReleased(const QWidget* window, const QMouseEvent* e)
{
    // A release over any monitor of the frozen desktop ends the click, wherever
    // it began.
    bool over = false;
    if (open_) {
        const QPoint device = deviceOf(window, e);
        for (const Cover& c : covers_)
            over = over || c.monitor.device.contains(device);
    }
    const bool click = pressed_ && e->button() == Qt::LeftButton && over;
    pressed_ = false;
    if (click)
        Q_EMIT clicked(pick_, colourAt(pick_));
}

void FrozenDesktop::paintView(View& v, const QRect& exposed)
{
    QPainter p(&v);
    const Cover* c = coverOf(v.window());
    QRect drawn;
    if (c && !c->shown.isNull()) {
        // At the monitor's scale each image pixel is one device pixel; the
        // painter clips it to what is exposed.
        p.drawImage(QPointF(0, 0), c->shown);
        drawn = QRectF(QPointF(0, 0), c->shown.deviceIndependentSize()).toAlignedRect();
    }
    for (const QRect& rest : QRegion(exposed).subtracted(QRegion(drawn)))
        p.fillRect(rest, options_.background);
    if (c && crossHair_ && c->monitor.device.intersects(frozen::crossHairAt(*crossHair_).bounds)) {
        // In the monitor's device pixels.
        const double ratio = c->monitor.ratio > 0 ? c->monitor.ratio : 1.0;
        p.scale(1.0 / ratio, 1.0 / ratio);
        p.translate(-c->monitor.device.topLeft());
        const frozen::CrossHair hair = frozen::crossHairAt(*crossHair_);
        for (const QRect& arm : hair.arms) {
            p.fillRect(arm, Qt::white);
            const bool across = arm.width() > arm.height();
            p.fillRect(across ? QRect(arm.left(), crossHair_->y(), arm.width(), 1)
                              : QRect(crossHair_->x(), arm.top(), 1, arm.height()),
                       Qt::black);
        }
    }
}

bool FrozenDesktop::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == kept_.data()) {
        switch (e->type()) {
        case QEvent::UpdateRequest:  // it repaints: so do its pictures, after it, once
            if (!keptRefreshQueued_ && !keptShown_.empty()) {
                keptRefreshQueued_ = true;
                QTimer::singleShot(0, this, [this] {
                    keptRefreshQueued_ = false;
                    for (const QPointer<Kept>& k : keptShown_)
                        if (k)
                            k->refresh();
                });
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            if (open_)
                showKept();
            break;
        default: break;
        }
        return QObject::eventFilter(watched, e);
    }
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || !(w == &first_ || coverOf(w)))
        return QObject::eventFilter(watched, e);
    switch (e->type()) {
    // Pointer events sent to the window itself rather than to its view.
    case QEvent::MouseMove: pointerMoved(w, static_cast<QMouseEvent*>(e)); return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: pointerPressed(static_cast<QMouseEvent*>(e)); return true;
    case QEvent::MouseButtonRelease: pointerReleased(w, static_cast<QMouseEvent*>(e)); return true;
    case QEvent::Resize:
        if (QWidget* v = view(w))
            v->setGeometry(w->rect());
        break;
    case QEvent::Close:
        if (open_) {
            e->ignore();
            Q_EMIT closeRequested();
            return true;
        }
        break;
    case QEvent::Hide:
        if (w == &first_ && open_ && !e->spontaneous())
            close();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, e);
}

}  // namespace platform
