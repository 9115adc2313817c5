#include "Pic.h"

#include "colour_codes.h"
#include "nada.h"
#include "twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace cindervale {

Pic::Pic(nada& main, platform::Services services)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint),
      main_(main), services_(services)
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
    HTM->setFont(bold);
    HTMC = new QLabel(this);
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
    update();
}

QPoint Pic::devicePixel(QPointF logical) const
{
    const qreal dpr = devicePixelRatioF();
    return QPoint(qRound(logical.x() * dpr), qRound(logical.y() * dpr));
}

void Pic::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const QRect r = e->rect();
    if (picture_.isNull()) {
        p.fillRect(r, Qt::white);
        return;
    }
    // One image pixel to one device pixel, whatever the scale factor.
    const qreal dpr = devicePixelRatioF();
    const QRectF source(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr);
    p.drawImage(QRectF(r), picture_, source);
    const QRectF shown(0, 0, picture_.width() / dpr, picture_.height() / dpr);
    if (!shown.contains(QRectF(r))) {
        const QRegion rest = QRegion(r).subtracted(QRegion(shown.toAlignedRect()));
        for (const QRect& part : rest)
            p.fillRect(part, Qt::white);
    }
}

void Pic::Form_MouseMove(int xTwips, int yTwips)
{
    labels.onPickerMove(xTwips);
    placeLabels();
    const QPoint px(TwipsToPixels(xTwips), TwipsToPixels(yTwips));
    const std::uint32_t colour = FrozenPixel(picture_, px);
    QPalette p = HTMC->palette();
    p.setColor(QPalette::Window, QColor::fromRgb(platform::toQRgb(colour)));
    HTMC->setPalette(p);
    main_.PickedCode = QString::fromStdString(ValueToCode(colour));
    HTM->setText(main_.PickedCode);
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
    main_.txtHtml->setText(main_.PickedCode);
    main_.show();
}

void Pic::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint d = devicePixel(e->position());
    Form_MouseMove(PixelsToTwips(d.x()), PixelsToTwips(d.y()));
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
