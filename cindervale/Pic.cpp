// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pic.h"

#include "colour_codes.h"
#include "twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace cindervale {

namespace {

constexpr Qt::WindowFlags kFlags =
    Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint;

void prepareWindow(QWidget* w)
{
    w->setWindowTitle(QStringLiteral("Form2"));
    w->setAttribute(Qt::WA_OpaquePaintEvent);
    w->setMouseTracking(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
}

}  // namespace

// The picker's window over a monitor other than the primary one: it shows that
// monitor's part of the picture and hands everything else to the picker.
class Pic::Sheet final : public QWidget {
public:
    explicit Sheet(Pic& pic) : QWidget(&pic, kFlags), pic_(pic) { prepareWindow(this); }

protected:
    void paintEvent(QPaintEvent* e) override { pic_.paintCover(this, e->rect()); }
    void mouseMoveEvent(QMouseEvent* e) override { pic_.pointerMoved(this, e); }
    void mousePressEvent(QMouseEvent* e) override { pic_.pointerPressed(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { pic_.pointerReleased(this, e); }
    void keyPressEvent(QKeyEvent* e) override { pic_.keyPressEvent(e); }

private:
    Pic& pic_;
};

Pic::Pic(platform::Services services) : QWidget(nullptr, kFlags), services_(services)
{
    prepareWindow(this);

    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPixelSize(13);
    bold.setBold(true);
    HTM = new QLabel(QStringLiteral("#000000"), this);
    HTM->setObjectName(QStringLiteral("HTM"));
    HTM->setFont(bold);
    HTMC = new QLabel(this);
    HTMC->setObjectName(QStringLiteral("HTMC"));
    // The code label keeps the usual label colours; the colour label shows the pick.
    QPalette face = QApplication::palette();
    HTM->setPalette(face);
    HTMC->setPalette(face);
    for (QLabel* l : {HTM, HTMC}) {
        l->setAutoFillBackground(true);
        l->setMouseTracking(true);
        l->installEventFilter(this);
    }
    placeLabels();
}

Pic::~Pic() = default;

void Pic::placeLabels()
{
    const int w = TwipsToPixels(PickerLabels::kWidth);
    const int h = TwipsToPixels(PickerLabels::kHeight);
    HTM->setGeometry(0, TwipsToPixels(labels.htmTop), w, h);
    HTMC->setGeometry(0, TwipsToPixels(labels.htmcTop), w, h);
}

// The labels stand in the top-left corner of `w`, the window over the monitor
// that holds the pointer.
void Pic::labelsOnto(QWidget* w)
{
    if (HTM->parentWidget() == w)
        return;
    for (QLabel* l : {HTM, HTMC}) {  // the colour label over the code label, as made
        l->setParent(w);
        l->show();
    }
}

std::vector<QWidget*> Pic::windows() const
{
    std::vector<QWidget*> out;
    for (const Cover& c : covers_)
        out.push_back(c.window);
    return out;
}

QImage Pic::shownBy(const QWidget* w) const
{
    for (const Cover& c : covers_)
        if (c.window == w)
            return c.shown;
    return {};
}

void Pic::setPicture(QImage image)
{
    letGo();
    picture_ = std::move(image);
    platform::IScreen& screen = services_.screen;
    origin_ = screen.desktop().topLeft();
    std::vector<platform::Monitor> monitors = screen.monitors();
    if (monitors.empty()) {
        const QRect device = screen.geometry();
        monitors.push_back(platform::Monitor{screen.toLogical(device), 1.0, device});
    }
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const platform::Monitor& m = monitors[i];
        QWidget* w = i == 0 ? static_cast<QWidget*>(this) : new Sheet(*this);
        // Qt's own rectangle of the monitor: the window lies on it alone, at its scale.
        w->setGeometry(m.logical);
        covers_.push_back(Cover{w, m, FrozenPart(picture_, m.device.topLeft() - origin_, m.ratio)});
        monitorRects_.push_back(m.device);
        w->update();
    }
    labelsOnto(coverAt(services_.pointer.position())->window);  // there is one at least
}

void Pic::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    for (const Cover& c : covers_) {
        if (c.window == this)
            continue;
        if (visible)
            services_.placement.setStayOnTop(c.window, true);
        else
            c.window->hide();
    }
    // The arrow keys work wherever the pointer is, so one window takes them.
    if (visible)
        activateWindow();
}

// Drops the picture, what each window shows of it, and every window but Pic's
// own; the labels come back to Pic.
void Pic::letGo()
{
    for (Cover& c : covers_)
        c.shown = QImage();  // before the picture whose pixels they share
    picture_ = QImage();
    labelsOnto(this);
    for (const Cover& c : covers_) {
        if (c.window != this) {
            c.window->hide();
            c.window->deleteLater();  // a sheet's own click may be on the stack
        }
    }
    covers_.clear();
    monitorRects_.clear();
}

const Pic::Cover* Pic::coverAt(QPoint device) const
{
    const std::size_t i = MonitorHolding(monitorRects_, device);
    return i < covers_.size() ? &covers_[i] : nullptr;
}

void Pic::paintCover(QWidget* w, const QRect& exposed)
{
    QPainter p(w);
    QRect drawn;
    const QImage part = shownBy(w);
    if (!part.isNull()) {
        // Its scale is the monitor's, so each of its pixels is one device pixel.
        p.drawImage(QPointF(0, 0), part);  // clipped to the exposed rectangle
        drawn = QRectF(QPointF(0, 0), part.deviceIndependentSize()).toAlignedRect();
    }
    // White where the picture does not reach.
    for (const QRect& rest : QRegion(exposed).subtracted(QRegion(drawn)))
        p.fillRect(rest, Qt::white);
}

void Pic::paintEvent(QPaintEvent* e)
{
    paintCover(this, e->rect());
}

void Pic::Form_MouseMove(QPoint device)
{
    const Cover* c = coverAt(device);
    QWidget* w = c ? c->window : this;
    labelsOnto(w);
    const QPointF at = w->mapFromGlobal(services_.screen.toLogical(device));
    labels.onPickerMove(static_cast<int>(std::lround(at.x() * kTwipsPerPixel)));
    placeLabels();
    const std::uint32_t colour = FrozenPixel(picture_, device - origin_);
    QPalette p = HTMC->palette();
    p.setColor(QPalette::Window, QColor::fromRgb(platform::toQRgb(colour)));
    HTMC->setPalette(p);
    const QString code = QString::fromStdString(ValueToCode(colour));
    HTM->setText(code);
    Q_EMIT codeShown(code);
}

void Pic::labelMove()
{
    labels.onLabelMove();
    placeLabels();
}

void Pic::HTM_MouseMove()
{
    labelMove();
}
void Pic::HTMC_MouseMove()
{
    labelMove();
}

void Pic::Form_Click()
{
    letGo();
    hide();
    // Back to the state of a picker never shown: Pic's window and its back
    // buffer, as large as the monitor, go too (not from inside the click's own
    // event); the next show makes new ones.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!isVisible())
                destroy();
        },
        Qt::QueuedConnection);
    Q_EMIT picked();
}

// The pointer is now on device pixel `device`: what a pointer move there does.
void Pic::pointerAt(QPoint device)
{
    if (const Cover* c = coverAt(device)) {
        QWidget* w = c->window;
        const QPointF at = w->mapFromGlobal(services_.screen.toLogical(device));
        QWidget* under = w->childAt(QPoint(int(std::floor(at.x())), int(std::floor(at.y()))));
        if (under == HTM) {
            HTM_MouseMove();
            return;
        }
        if (under == HTMC) {
            HTMC_MouseMove();
            return;
        }
    }
    Form_MouseMove(device);
}

bool Pic::Form_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    QPoint step;
    switch (key) {
    case Qt::Key_Left: step = QPoint(-1, 0); break;
    case Qt::Key_Right: step = QPoint(1, 0); break;
    case Qt::Key_Up: step = QPoint(0, -1); break;
    case Qt::Key_Down: step = QPoint(0, 1); break;
    default: return false;
    }
    if (modifiers & Qt::ShiftModifier)
        step *= 10;
    const QRect desktop = services_.screen.desktop();
    const QPoint to = services_.pointer.position() + step;
    services_.pointer.warp(QPoint(std::clamp(to.x(), desktop.left(), desktop.right()),
                                  std::clamp(to.y(), desktop.top(), desktop.bottom())));
    // Where the pointer really went (the window system can refuse).
    pointerAt(services_.pointer.position());
    return true;
}

// The device pixel of a pointer event on the picker's window `w`. From the
// event's position in the window, the one that keeps the fractions of a logical
// pixel a device pixel lies at on a scaled screen (on X, Qt hands the widget's
// and the global position on rounded to whole logical pixels, a device pixel
// off at scale 2 every other pixel).
QPoint Pic::deviceOf(const QWidget* w, const QMouseEvent* e)
{
    return services_.screen.toDevice(w->mapToGlobal(e->scenePosition()));
}

void Pic::pointerMoved(const QWidget* w, QMouseEvent* e)
{
    Form_MouseMove(deviceOf(w, e));
}

void Pic::pointerPressed(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        pressed_ = true;
}

void Pic::pointerReleased(const QWidget* w, QMouseEvent* e)
{
    // A release over any monitor the picker covers ends the click, wherever it began.
    bool over = covers_.empty() && QRectF(rect()).contains(e->position());
    const QPoint device = deviceOf(w, e);
    for (const Cover& c : covers_)
        over = over || c.monitor.device.contains(device);
    const bool click = pressed_ && e->button() == Qt::LeftButton && over;
    pressed_ = false;
    if (click)
        Form_Click();
}

void Pic::mouseMoveEvent(QMouseEvent* e)
{
    pointerMoved(this, e);
}

void Pic::mousePressEvent(QMouseEvent* e)
{
    pointerPressed(e);
}

void Pic::mouseReleaseEvent(QMouseEvent* e)
{
    pointerReleased(this, e);
}

void Pic::keyPressEvent(QKeyEvent* e)
{
    if (!Form_KeyDown(e->key(), e->modifiers()))
        QWidget::keyPressEvent(e);
}

bool Pic::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == HTM || watched == HTMC) {
        switch (e->type()) {
        case QEvent::MouseMove:
            if (watched == HTM)
                HTM_MouseMove();
            else
                HTMC_MouseMove();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: return true;  // the labels handle no clicks
        default: break;
        }
    }
    return QWidget::eventFilter(watched, e);
}

}  // namespace cindervale
