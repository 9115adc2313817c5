// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "colour_routines.h"
#include "controls.h"
#include "skin.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>

namespace dovetint {

namespace {

const QString kScanCaption = QStringLiteral("Кликните по экрану чтобы взять цвет");

platform::FrozenDesktop::Options pickerOptions()
{
    platform::FrozenDesktop::Options o;
    o.title = QStringLiteral("Display");
    o.background = Qt::black;
    o.takeKeyboard = false;  // the keyboard stays where it was
    return o;
}

}  // namespace

TDisplay::TDisplay(platform::Services services)
    : QWidget(nullptr, platform::FrozenDesktop::kWindowFlags), desktop_(services, *this, pickerOptions())
{
    setObjectName(QStringLiteral("Display"));
    MImage1 = desktop_.firstView();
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

    connect(&desktop_, &platform::FrozenDesktop::aboutToShow, this, &TDisplay::FormShow);
    connect(&desktop_, &platform::FrozenDesktop::moved, this, [this](QPoint device) { MImage1MouseMove(device); });
    connect(&desktop_, &platform::FrozenDesktop::clicked, this, &TDisplay::MImage1Click);
    connect(&desktop_, &platform::FrozenDesktop::closeRequested, this, &TDisplay::Cancel);
    FormCreate();
}

TDisplay::~TDisplay() = default;

void TDisplay::FormCreate()
{
    PickerFormCreate(layout_);
    applyLayout();
}

void TDisplay::Open(QImage snapshot)
{
    desktop_.open(std::move(snapshot));  // FormShow before the windows show
}

// The label and the swatch stand on the window over the pointer's monitor.
void TDisplay::labelsOnto(QWidget* window)
{
    if (!window || Scan->parentWidget() == window)
        return;
    for (QWidget* control : {static_cast<QWidget*>(Scan), static_cast<QWidget*>(Shower)}) {
        control->setParent(window);  // above the window's snapshot, the swatch above the label
        control->show();
    }
}

// The label's monitor in its window's pixels.
QRect TDisplay::monitorOfLabel() const
{
    const platform::Monitor* m = desktop_.monitorOf(Scan->window());
    return m ? QRect(QPoint(0, 0), m->logical.size()) : rect();
}

void TDisplay::FormShow()
{
    Q_EMIT showing();
    labelsOnto(desktop_.windowAt(desktop_.pick()));
    PickerFormShow(layout_, monitorOfLabel());
    applyLayout();
}

void TDisplay::MImage1MouseMove(QPoint device)
{
    QWidget* window = desktop_.windowAt(device);
    if (window && window != Scan->window()) {
        labelsOnto(window);
        MoveToMonitor(layout_, monitorOfLabel());
    }
    PICKED_COLOR_ = desktop_.colourAt(device);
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
    desktop_.close();  // hides the picker and lets the snapshot go
}

void TDisplay::Cancel()
{
    if (!desktop_.isOpen())
        return;
    desktop_.close();
    Q_EMIT cancelled();
}

void TDisplay::ScanMouseEnter()
{
    dovetint::ScanMouseEnter(layout_);
    applyLayout();
}

bool TDisplay::ArrowKey(int key, Qt::KeyboardModifiers modifiers)
{
    return desktop_.nudge(key, modifiers);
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
