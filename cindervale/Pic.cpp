#include "Pic.h"

#include "colour_codes.h"
#include "twips.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <cmath>

namespace cindervale {

Pic::Pic(platform::Services services)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint),
      services_(services)
{
    setWindowTitle(QStringLiteral("Form2"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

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

void Pic::placeLabels()
{
    const int w = TwipsToPixels(PickerLabels::kWidth);
    const int h = TwipsToPixels(PickerLabels::kHeight);
    HTM->setGeometry(0, TwipsToPixels(labels.htmTop), w, h);
    HTMC->setGeometry(0, TwipsToPixels(labels.htmcTop), w, h);
}

void Pic::setPicture(QImage image)
{
    picture_ = std::move(image);
    // Drawn at its natural size in device pixels, whatever the scale factor.
    picture_.setDevicePixelRatio(devicePixelRatioF());
    update();
}

void Pic::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    QRect shown;
    if (!picture_.isNull()) {
        p.drawImage(QPointF(0, 0), picture_);  // clipped to the exposed rectangle
        shown = QRectF(QPointF(0, 0), picture_.deviceIndependentSize()).toAlignedRect();
    }
    // White where the picture does not reach.
    for (const QRect& part : QRegion(e->rect()).subtracted(QRegion(shown)))
        p.fillRect(part, Qt::white);
}

void Pic::Form_MouseMove(QPointF position)
{
    labels.onPickerMove(static_cast<int>(std::lround(position.x() * kTwipsPerPixel)));
    placeLabels();
    // The frozen image starts at the primary screen's top-left device pixel.
    const QPoint device = services_.screen.toDevice(mapToGlobal(position)) - services_.screen.geometry().topLeft();
    const std::uint32_t colour = FrozenPixel(picture_, device);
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

void Pic::HTM_MouseMove() { labelMove(); }
void Pic::HTMC_MouseMove() { labelMove(); }

void Pic::Form_Click()
{
    picture_ = QImage();
    hide();
    Q_EMIT picked();
}

void Pic::mouseMoveEvent(QMouseEvent* e)
{
    Form_MouseMove(e->position());
}

void Pic::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        pressed_ = true;
}

void Pic::mouseReleaseEvent(QMouseEvent* e)
{
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click)
        Form_Click();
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
        case QEvent::MouseButtonDblClick:
            return true;  // the labels handle no clicks
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace cindervale
