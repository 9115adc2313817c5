// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler/uRuler.h"

#include "platform/window_place.h"
#include "ruler/ruler_paint.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <array>
#include <cmath>
#include <vector>

namespace tavlin {

using namespace ruler;

namespace {

// The pixel under a mouse event's global position (a fraction where Qt scales).
QPoint globalPixel(const QMouseEvent* e)
{
    const QPointF p = e->globalPosition();
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

// A size handle: painted by the ruler underneath, it only carries its cursor and
// takes the presses.
QWidget* makeHandle(QWidget* parent, const char* name, Qt::CursorShape cursor)
{
    auto* h = new QWidget(parent);
    h->setObjectName(QLatin1String(name));
    h->setCursor(cursor);
    h->installEventFilter(parent);
    return h;
}

}  // namespace

TFormRuler::TFormRuler(platform::Services services, const tavlin::SettingsStore& store, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), services_(services)
{
    setObjectName(QStringLiteral("FormRuler"));
    setWindowTitle(QStringLiteral("Линейка"));
    // The two 60-pixel scales with their 140-pixel minimum lengths.
    setMinimumSize(kMinSide, kMinSide);
    // The paint covers the whole L and the mask hides the rest.
    setAttribute(Qt::WA_OpaquePaintEvent);
    screenWidth_ = services_.screen.toLogical(services_.screen.geometry()).width();

    Panel1 = makeHandle(this, "Panel1", Qt::SplitHCursor);
    Panel = makeHandle(this, "Panel", Qt::SplitVCursor);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const std::array<QAction**, kMenu.size()> items{&Y1, &X1, &X0Y01, &N1, &N2, &N5, &N7, &N6, &N3, &N4};
    for (std::size_t i = 0; i < kMenu.size(); ++i) {
        const MenuItem& item = kMenu[i];
        QAction* a = item.command == Command::None ? PopupMenu1->addSeparator()
                                                   : PopupMenu1->addAction(QString::fromUtf8(item.caption));
        a->setObjectName(QLatin1String(item.name));
        *items[i] = a;
    }
    N6->setCheckable(true);
    connect(Y1, &QAction::triggered, this, &TFormRuler::Y1Click);
    connect(X1, &QAction::triggered, this, &TFormRuler::X1Click);
    connect(X0Y01, &QAction::triggered, this, &TFormRuler::X0Y01Click);
    connect(N1, &QAction::triggered, this, &TFormRuler::N1Click);
    connect(N2, &QAction::triggered, this, &TFormRuler::N2Click);
    connect(N5, &QAction::triggered, this, &TFormRuler::N5Click);
    connect(N6, &QAction::triggered, this, &TFormRuler::N6Click);
    connect(N4, &QAction::triggered, this, &TFormRuler::N4Click);

    applySettings(store.loadRuler());
    UpdateRulerShape();
}

tavlin::RulerSettings TFormRuler::rulerSettings() const
{
    const QRect g = frameGeometry();
    return {g.top(), g.left(), g.height(), g.width(), always()};
}

void TFormRuler::applySettings(const tavlin::RulerSettings& r)
{
    std::vector<QRect> screens;
    QRect desktop;
    for (const platform::Monitor& m : services_.screen.monitors()) {
        screens.push_back(m.logical);
        desktop |= m.logical;
    }
    // A size beyond the desktop's (a file edited by hand) is cut to it, so that
    // both scales and their handles stay in reach and the size shown is the one
    // written back.
    QSize size(r.width, r.height);
    if (!desktop.isEmpty())
        size = size.boundedTo(desktop.size());
    const QRect stored = LimitGeometry(QRect(QPoint(r.left, r.top), size));
    const QPoint place = platform::keepOnScreen(stored, screens, kThickness);
    move(place);
    resize(stored.size());
    setAlways(r.always);
    if (isVisible())
        placed_.reset();
    else
        placed_ = place;
}

void TFormRuler::settlePlace()
{
    // A window moved while it was hidden can be taken by Qt for one at the corner
    // of the window manager's new frame (0, 0), which it was for a moment when Qt
    // read back the move; the window itself stands where it was put. Putting it
    // there again makes the window manager confirm the place.
    if (placed_ && isVisible() && pos() != *placed_)
        move(*placed_);
    placed_.reset();
}

bool TFormRuler::always() const
{
    return N6->isChecked();
}

void TFormRuler::setAlways(bool on)
{
    N6->setChecked(on);
}

// ---- Shape and paint ------------------------------------------------------------

void TFormRuler::UpdateRulerShape()
{
    setMask(Shape(size()));
    Panel1->setGeometry(HandleRect(Handle::Width, size()));
    Panel->setGeometry(HandleRect(Handle::Height, size()));
}

void TFormRuler::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    UpdateRulerShape();
}

void TFormRuler::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Paint(p, size(), screenWidth_);
}

// ---- Showing, hiding, closing ---------------------------------------------------

void TFormRuler::FormShow()
{
    // The check mark as it is now. A window that already has that state keeps it
    // while hidden and comes back in its layer; applying it again would raise the
    // window before the window manager has mapped it, and openbox then leaves Qt
    // taking the window for one at 0, 0.
    if (services_.placement.stayOnTop(this) != always())
        services_.placement.setStayOnTop(this, always());
    // Shown, the ruler takes the focus, so that its keys work at once.
    activateWindow();
}

void TFormRuler::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (QWindow* w = windowHandle())
        w->installEventFilter(this);
    if (!e->spontaneous())
        FormShow();
}

void TFormRuler::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    SizeDragging = false;
    moving_.reset();
}

void TFormRuler::closeEvent(QCloseEvent* e)
{
    // Closed by the window manager (Alt+F4): the same as "Закрыть", so that the
    // ruler button is not left pressed over a hidden ruler.
    const bool shown = isVisible();
    e->accept();
    if (shown)
        Q_EMIT closeCommand();
}

// ---- Menu -----------------------------------------------------------------------

void TFormRuler::contextMenuEvent(QContextMenuEvent* e)
{
    if (HitTest(e->pos(), size()) == Part::Outside)
        return;
    PopupMenu1->popup(e->globalPos());
}

void TFormRuler::place(Command command)
{
    const QRect screen = services_.screen.toLogical(services_.screen.geometry());
    setGeometry(ApplyCommand(geometry(), command, screen));
}

void TFormRuler::Y1Click()
{
    place(Command::ZeroVertical);
}
void TFormRuler::X1Click()
{
    place(Command::ZeroHorizontal);
}
void TFormRuler::X0Y01Click()
{
    place(Command::Zero);
}
void TFormRuler::N1Click()
{
    place(Command::ScreenWidth);
}
void TFormRuler::N2Click()
{
    place(Command::ScreenHeight);
}
void TFormRuler::N5Click()
{
    place(Command::FullScreen);
}

void TFormRuler::N6Click()
{
    // The menu has toggled the check mark itself.
    services_.placement.setStayOnTop(this, always());
}

void TFormRuler::N4Click()
{
    hide();
    Q_EMIT closeCommand();
}

// ---- Keys -----------------------------------------------------------------------

void TFormRuler::FormKeyDown(QKeyEvent* e)
{
    if (const auto g = ApplyKey(geometry(), e->key())) {
        setGeometry(*g);
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TFormRuler::keyPressEvent(QKeyEvent* e)
{
    FormKeyDown(e);
}

// ---- Moving ---------------------------------------------------------------------

void TFormRuler::mousePressEvent(QMouseEvent* e)
{
    FormMouseDown(e);
}

void TFormRuler::FormMouseDown(QMouseEvent* e)
{
    // The left button moves the ruler; the right one opens the menu alone.
    if (e->button() != Qt::LeftButton || HitTest(e->position().toPoint(), size()) == Part::Outside) {
        QWidget::mousePressEvent(e);
        return;
    }
    // Without a window manager no window takes the focus by itself; the keys need it.
    activateWindow();
    // The move starts with the first mouse move, not at the press: a window manager
    // asked to move the window after a quick click has already seen the release
    // and would hold the pointer and the keyboard until another one.
    moving_ = Drag{globalPixel(e), pos(), false};
    e->accept();
}

void TFormRuler::mouseMoveEvent(QMouseEvent* e)
{
    if (!moving_ || !(e->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(e);
        return;
    }
    // The window manager's move counts from where this step put the pointer (a
    // window moved here first would count that step twice), so the pressed point
    // lags the pointer by the first step.
    if (!moving_->manual && services_.placement.startSystemMove(this)) {
        moving_.reset();
    } else {
        moving_->manual = true;
        move(moving_->window + (globalPixel(e) - moving_->pointer));
    }
    e->accept();
}

void TFormRuler::mouseReleaseEvent(QMouseEvent* e)
{
    if (moving_ && e->button() == Qt::LeftButton) {
        moving_.reset();
        e->accept();
        return;
    }
    QWidget::mouseReleaseEvent(e);
}

// ---- Size handles ---------------------------------------------------------------

bool TFormRuler::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == windowHandle()) {
        if (e->type() == QEvent::Expose && placed_)
            QTimer::singleShot(0, this, &TFormRuler::settlePlace);
        return false;
    }
    if (watched != Panel1 && watched != Panel)
        return QWidget::eventFilter(watched, e);
    const Handle handle = watched == Panel1 ? Handle::Width : Handle::Height;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton)
            return false;
        handle == Handle::Width ? Panel1MouseDown() : PanelMouseDown();
        return true;
    case QEvent::MouseMove:
        if (!SizeDragging)
            return false;
        handle == Handle::Width ? Panel1MouseMove(globalPixel(static_cast<QMouseEvent*>(e)))
                                : PanelMouseMove(globalPixel(static_cast<QMouseEvent*>(e)));
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton || !SizeDragging)
            return false;
        handle == Handle::Width ? Panel1MouseUp() : PanelMouseUp();
        return true;
    default: return false;
    }
}

void TFormRuler::Panel1MouseDown()
{
    activateWindow();
    SizeDragging = true;
}

void TFormRuler::Panel1MouseMove(QPoint cursor)
{
    setGeometry(DragHandle(geometry(), Handle::Width, cursor));
}

void TFormRuler::Panel1MouseUp()
{
    SizeDragging = false;
}

void TFormRuler::PanelMouseDown()
{
    activateWindow();
    SizeDragging = true;
}

void TFormRuler::PanelMouseMove(QPoint cursor)
{
    setGeometry(DragHandle(geometry(), Handle::Height, cursor));
}

void TFormRuler::PanelMouseUp()
{
    SizeDragging = false;
}

}  // namespace tavlin
