// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "MImage.h"
#include "colour_routines.h"
#include "controls.h"
#include "skin.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <memory>

namespace dovetint {

namespace {

const QString kScanCaption = QStringLiteral("Кликните по экрану чтобы взять цвет");

constexpr Qt::WindowFlags kFlags =
    Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint;

void prepareWindow(QWidget* w)
{
    w->setWindowTitle(QStringLiteral("Display"));
    // The picker takes no focus: the keyboard stays where it was.
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    // The snapshot covers the window; paintEvent fills only what it leaves.
    w->setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::black);
    w->setPalette(pal);
}

// Black wherever `image` (drawn from the window's corner) does not reach.
void paintOutside(QWidget* w, const QImage& image, const QRegion& exposed)
{
    const QRect shown = image.isNull() ? QRect() : QRectF(QPointF(0, 0), image.deviceIndependentSize()).toAlignedRect();
    const QRegion rest = exposed.subtracted(QRegion(shown));
    if (rest.isEmpty())
        return;
    QPainter p(w);
    for (const QRect& r : rest)
        p.fillRect(r, Qt::black);
}

// The picker's window over a monitor other than the first: its part of the
// snapshot on an image control filling it.
class Sheet final : public QWidget {
public:
    explicit Sheet(QWidget* owner, const QRect& geometry) : QWidget(owner, kFlags)
    {
        prepareWindow(this);
        setGeometry(geometry);
        image = new TMImage(this, rect());
    }
    TMImage* image;

protected:
    void paintEvent(QPaintEvent* e) override { paintOutside(this, image->picture(), e->region()); }
};

}  // namespace

// Watches every key press of the program while the picker is shown.
class TDisplay::ArrowKeys final : public QObject {
public:
    explicit ArrowKeys(TDisplay& display) : display_(display) { qApp->installEventFilter(this); }
    ~ArrowKeys() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        return display_.ArrowKey(k->key(), k->modifiers());
    }

private:
    TDisplay& display_;
};

TDisplay::TDisplay(platform::Services services) : QWidget(nullptr, kFlags), services_(services)
{
    setObjectName(QStringLiteral("Display"));
    prepareWindow(this);

    MImage1 = new TMImage(this, rect());
    MImage1->setObjectName(QStringLiteral("MImage1"));
    connectImage(MImage1);
    Scan = new QLabel(kScanCaption, this);
    Scan->setObjectName(QStringLiteral("Scan"));
    Scan->setFont(skin::Arial(19));
    Scan->setAutoFillBackground(true);
    QPalette sp = Scan->palette();
    sp.setColor(QPalette::Window, Qt::black);
    sp.setColor(QPalette::WindowText, ToQColor(0xFFCED3));
    Scan->setPalette(sp);
    Scan->setMouseTracking(true);
    Scan->installEventFilter(this);
    Shower = new Shape(this, QRect(16, 60, 32, 32), 0xFFFFFF, true);
    Shower->setObjectName(QStringLiteral("Shower"));
    layout_.scan = QRect(QPoint(16, 36), Scan->sizeHint());
    FormCreate();
}

TDisplay::~TDisplay() = default;

void TDisplay::connectImage(TMImage* image)
{
    connect(image, &Control::mouseMove, this, &TDisplay::pointerMoved);
    connect(image, &Control::click, this, &TDisplay::MImage1Click);
}

// The pixel under the pointer's hot spot is the pointer service's: a mouse event
// holds whole logical pixels, which on a scaled screen cover several device
// pixels. A move that comes after the click reads nothing.
void TDisplay::pointerMoved()
{
    if (isVisible())
        MImage1MouseMove(services_.pointer.position());
}

std::vector<QWidget*> TDisplay::windows() const
{
    std::vector<QWidget*> out;
    for (const Cover& c : covers_)
        out.push_back(c.window);
    return out;
}

QImage TDisplay::shownBy(const QWidget* w) const
{
    for (const Cover& c : covers_)
        if (c.window == w)
            return c.image->picture();
    return {};
}

void TDisplay::FormCreate()
{
    PickerFormCreate(layout_);
    applyLayout();
}

void TDisplay::Open(QImage snapshot)
{
    letGo();
    picture_ = std::move(snapshot);
    origin_ = services_.screen.desktop().topLeft();
    monitors_ = services_.screen.monitors();
    if (monitors_.empty()) {
        const QRect device = services_.screen.geometry();
        monitors_.push_back(platform::Monitor{services_.screen.toLogical(device), 1.0, device});
    }
    // A window over each monitor, where Qt has the monitor, so that it takes
    // that monitor's scale; each shows the monitor's part of the snapshot.
    for (std::size_t i = 0; i < monitors_.size(); ++i) {
        const platform::Monitor& m = monitors_[i];
        Cover c{this, MImage1, m};
        if (i == 0) {
            setGeometry(m.logical);
            MImage1->setGeometry(rect());
        } else {
            auto* sheet = new Sheet(this, m.logical);
            connectImage(sheet->image);
            c = Cover{sheet, sheet->image, m};
        }
        c.image->setPicture(SnapshotPart(picture_, origin_, m));
        covers_.push_back(c);
    }
    FormShow();
    show();
}

void TDisplay::labelsOnto(std::size_t cover)
{
    if (cover >= covers_.size())
        return;
    labelCover_ = cover;
    QWidget* w = covers_[cover].window;
    if (Scan->parentWidget() == w)
        return;
    for (QWidget* control : {static_cast<QWidget*>(Scan), static_cast<QWidget*>(Shower)}) {
        control->setParent(w);  // above the window's image, the swatch above the label
        control->show();
    }
}

void TDisplay::FormShow()
{
    Q_EMIT showing();
    labelsOnto(MonitorHolding(monitors_, services_.pointer.position()));
    const QRect monitor = covers_.empty() ? rect() : QRect(QPoint(0, 0), covers_[labelCover_].monitor.logical.size());
    PickerFormShow(layout_, monitor);
    applyLayout();
}

void TDisplay::MImage1MouseMove(QPoint device)
{
    const std::size_t cover = MonitorHolding(monitors_, device);
    if (cover < covers_.size() && cover != labelCover_) {
        labelsOnto(cover);
        MoveToMonitor(layout_, QRect(QPoint(0, 0), covers_[cover].monitor.logical.size()));
    }
    PICKED_COLOR_ = SnapshotPixel(picture_, device - origin_);
    const std::string code = COLOR_TO_WEBTEXT(PICKED_COLOR_, false);
    setCaption(kScanCaption + QStringLiteral("  ") + QString::fromLatin1(code.data(), qsizetype(code.size())) +
               QStringLiteral("  "));
    Q_EMIT colourPassed(PICKED_COLOR_);
    Shower->setFill(PICKED_COLOR_);
    PlaceShower(layout_);
    applyLayout();
}

void TDisplay::MImage1Click()
{
    Q_EMIT colourPicked(PICKED_COLOR_);
    hide();
}

void TDisplay::ScanMouseEnter()
{
    dovetint::ScanMouseEnter(layout_);
    applyLayout();
}

bool TDisplay::ArrowKey(int key, Qt::KeyboardModifiers modifiers)
{
    const QPoint step = NudgeOffset(key, modifiers.testFlag(Qt::ShiftModifier));
    if (step.isNull())
        return false;
    services_.pointer.warp(services_.pointer.position() + step);
    // Where the pointer really is: the window system keeps it on the screen.
    MImage1MouseMove(services_.pointer.position());
    return true;
}

void TDisplay::setCaption(const QString& text)
{
    if (Scan->text() == text)
        return;
    Scan->setText(text);
    layout_.scan.setSize(Scan->sizeHint());  // the label widens with its text
}

void TDisplay::applyLayout()
{
    const QRect scan = layout_.scanOnPicker();
    if (Scan->geometry() != scan)
        Scan->setGeometry(scan);
    const QRect shower = layout_.showerOnPicker();
    if (Shower->geometry() != shower)
        Shower->setGeometry(shower);
}

void TDisplay::paintEvent(QPaintEvent* e)
{
    paintOutside(this, MImage1->picture(), e->region());
}

void TDisplay::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    for (const Cover& c : covers_)
        if (c.window != this)
            c.window->show();
    if (!arrowKeys_)
        arrowKeys_ = std::make_unique<ArrowKeys>(*this);
}

void TDisplay::hideEvent(QHideEvent* e)
{
    arrowKeys_.reset();
    letGo();
    QWidget::hideEvent(e);
    // The form's native window and its back buffer, as large as its monitor, go
    // too (not from inside the click's own event); the next showing makes new
    // ones.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() && testAttribute(Qt::WA_WState_Created))
            destroy();
    });
}

// Drops what the windows show, the snapshot, and every window but the form's
// own; the label and the swatch come back to the form.
void TDisplay::letGo()
{
    for (const Cover& c : covers_)
        c.image->setPicture(QImage());  // before the snapshot whose pixels they show
    picture_ = QImage();
    if (Scan->parentWidget() != this) {
        for (QWidget* control : {static_cast<QWidget*>(Scan), static_cast<QWidget*>(Shower)}) {
            control->setParent(this);
            control->show();
        }
    }
    for (const Cover& c : covers_) {
        if (c.window != this) {
            c.window->hide();
            c.window->deleteLater();  // its own click may be on the stack
        }
    }
    covers_.clear();
    monitors_.clear();
    labelCover_ = 0;
}

bool TDisplay::eventFilter(QObject* watched, QEvent* e)
{
    // The pointer reaches the label: it enters it, or moves onto it where the
    // label now stands (the label moves away from a still pointer, and the
    // window system tells of no leaving then). The same motion's enter and
    // move count once: after a step the label no longer lies under the pointer.
    if (watched == Scan && (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove)) {
        const QPointF global = e->type() == QEvent::Enter ? static_cast<QEnterEvent*>(e)->globalPosition()
                                                          : static_cast<QMouseEvent*>(e)->globalPosition();
        if (Scan->rect().contains(Scan->mapFromGlobal(global).toPoint()))
            ScanMouseEnter();
        return e->type() == QEvent::MouseMove;  // a move over the label reads no colour
    }
    return QWidget::eventFilter(watched, e);
}

}  // namespace dovetint
