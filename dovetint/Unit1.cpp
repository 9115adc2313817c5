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

} // namespace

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

TDisplay::TDisplay(platform::Services services)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint),
      services_(services)
{
    setObjectName(QStringLiteral("Display"));
    setWindowTitle(QStringLiteral("Display"));
    // The picker takes no focus: the keyboard stays where it was.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The snapshot covers the form; paintEvent fills only what it leaves.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    MImage1 = new TMImage(this, rect());
    MImage1->setObjectName(QStringLiteral("MImage1"));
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

    // The pixel under the pointer's hot spot is the pointer service's: a mouse
    // event holds whole logical pixels, which on a scaled screen cover several
    // device pixels. A move that comes after the click reads nothing.
    connect(MImage1, &Control::mouseMove, this, [this] {
        if (isVisible())
            MImage1MouseMove(services_.pointer.position());
    });
    connect(MImage1, &Control::click, this, &TDisplay::MImage1Click);
    FormCreate();
}

TDisplay::~TDisplay() = default;

const QImage& TDisplay::picture() const
{
    return MImage1->picture();
}

void TDisplay::FormCreate()
{
    PickerFormCreate(layout_);
    applyLayout();
}

void TDisplay::Open(QImage snapshot)
{
    const QRect desktop = services_.screen.desktop();
    origin_ = desktop.topLeft();
    monitors_ = services_.screen.monitors();
    // Every monitor, whatever lies between them.
    setGeometry(services_.screen.toLogical(desktop));
    MImage1->setGeometry(rect());
    // One image pixel to one device pixel.
    snapshot.setDevicePixelRatio(devicePixelRatioF());
    MImage1->setPicture(std::move(snapshot));
    FormShow();
    show();
}

void TDisplay::FormShow()
{
    Q_EMIT showing();
    PickerFormShow(layout_, MonitorOf(monitors_, services_.pointer.position(), geometry().topLeft()));
    applyLayout();
}

void TDisplay::MImage1MouseMove(QPoint device)
{
    FollowMonitor(layout_, MonitorOf(monitors_, device, geometry().topLeft()));
    PICKED_COLOR_ = SnapshotPixel(MImage1->picture(), device - origin_);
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
    // Black wherever the snapshot does not reach.
    const QImage& pic = MImage1->picture();
    const QRect shown = pic.isNull() ? QRect() : QRectF(QPointF(0, 0), pic.deviceIndependentSize()).toAlignedRect();
    const QRegion rest = e->region().subtracted(QRegion(shown));
    if (rest.isEmpty())
        return;
    QPainter p(this);
    for (const QRect& r : rest)
        p.fillRect(r, Qt::black);
}

void TDisplay::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!arrowKeys_)
        arrowKeys_ = std::make_unique<ArrowKeys>(*this);
}

void TDisplay::hideEvent(QHideEvent* e)
{
    arrowKeys_.reset();
    // Nothing of the snapshot stays behind, nor the window's backing store of
    // the desktop's size: the native window goes too, and the next showing
    // makes a new one.
    MImage1->setPicture(QImage());
    QWidget::hideEvent(e);
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() && testAttribute(Qt::WA_WState_Created))
            destroy();
    });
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

} // namespace dovetint
