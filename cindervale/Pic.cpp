// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pic.h"

#include "colour_codes.h"
#include "twips.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <cmath>

namespace cindervale {

namespace {

platform::FrozenDesktop::Options pickerOptions()
{
    platform::FrozenDesktop::Options o;
    o.title = QStringLiteral("Form2");
    o.background = Qt::white;
    o.takeKeyboard = true;  // the arrow keys work wherever the pointer is
    return o;
}

}  // namespace

Pic::Pic(platform::Services services)
    : QWidget(nullptr, platform::FrozenDesktop::kWindowFlags), services_(services),
      desktop_(services, *this, pickerOptions())
{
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

    connect(&desktop_, &platform::FrozenDesktop::aboutToShow, this,
            [this] { labelsOnto(desktop_.windowAt(services_.pointer.position())); });
    connect(&desktop_, &platform::FrozenDesktop::moved, this, [this](QPoint device) { pickMoved(device); });
    connect(&desktop_, &platform::FrozenDesktop::clicked, this, &Pic::Form_Click);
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
    if (!w || HTM->parentWidget() == w)
        return;
    for (QLabel* l : {HTM, HTMC}) {  // the colour label over the code label, as made
        l->setParent(w);
        l->show();
    }
}

void Pic::setPicture(QImage image)
{
    desktop_.open(std::move(image));
}

void Pic::Form_MouseMove(QPoint device)
{
    QWidget* w = desktop_.windowAt(device);
    if (!w)
        w = this;
    labelsOnto(w);
    const QPointF at = w->mapFromGlobal(services_.screen.toLogical(device));
    labels.onPickerMove(static_cast<int>(std::lround(at.x() * kTwipsPerPixel)));
    placeLabels();
    const std::uint32_t colour = desktop_.colourAt(device);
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
    // The picture, the other monitors' windows and Pic's own native window with
    // its back buffer, as large as the monitor, all go (the window once the
    // click's own event is over); the next show makes new ones.
    desktop_.close();
    Q_EMIT picked();
}

// The pick is now on device pixel `device` (a pointer move over the frozen
// screen, or a nudge): onto a label it is that label's move, else the picker's.
void Pic::pickMoved(QPoint device)
{
    if (QWidget* w = desktop_.windowAt(device)) {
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
    return desktop_.nudge(key, modifiers);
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
