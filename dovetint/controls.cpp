// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls.h"

#include "platform/screen.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace dovetint {

namespace {

// Qt's raster engine hands a fill or a picture drawn over a hundred spans or so
// to a pool of threads, each with its stack and memory arena: a span a row, more
// where children or the window's mask cut a row, one a pixel along a pen's
// lines (a framed swatch of the mini window started two at its first paint).
// The controls draw in bands of rows few enough to stay below that; every pixel
// is the one a single drawing gives.
constexpr int kBandRows = 16;

void fillInBands(QPainter& p, const QRect& r, const QColor& colour)
{
    for (int y = r.top(); y <= r.bottom(); y += kBandRows)
        p.fillRect(QRect(r.left(), y, r.width(), std::min(kBandRows, r.bottom() + 1 - y)), colour);
}

// The one-pixel frame along the inside of `r`: what a one-pixel pen's
// drawRect(r.adjusted(0, 0, -1, -1)) paints.
void frameInBands(QPainter& p, const QRect& r, const QColor& colour)
{
    fillInBands(p, QRect(r.left(), r.top(), r.width(), 1), colour);
    if (r.height() < 2)
        return;
    fillInBands(p, QRect(r.left(), r.bottom(), r.width(), 1), colour);
    fillInBands(p, QRect(r.left(), r.top() + 1, 1, r.height() - 2), colour);
    fillInBands(p, QRect(r.right(), r.top() + 1, 1, r.height() - 2), colour);
}

}  // namespace

QColor ToQColor(std::uint32_t colour)
{
    return QColor::fromRgb(platform::toQRgb(colour & 0x00FFFFFFu));
}

Control::Control(QWidget* parent, const QRect& geometry) : QWidget(parent)
{
    setGeometry(geometry);
    // Moves without a button come too: the form's handlers decide what they mean.
    setMouseTracking(true);
}

void Control::disable()
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Control::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        clicked_ = true;
    Q_EMIT mouseDown(e);
}

bool Control::event(QEvent* e)
{
    // Each crossing of the edge is told once: a notice that repeats what the
    // control was last told (Qt's held-back one after a release) is dropped.
    if (e->type() == QEvent::Enter || e->type() == QEvent::Leave) {
        const bool entering = e->type() == QEvent::Enter;
        if (entering == underPointer_)
            return true;
        underPointer_ = entering;
    }
    return QWidget::event(e);
}

void Control::mouseMoveEvent(QMouseEvent* e)
{
    // With a button down the moves come here wherever the pointer is, but Qt
    // keeps the enter and leave notices until the release: told here instead.
    if (e->buttons() != Qt::NoButton && rect().contains(e->position().toPoint()) != underPointer_) {
        if (underPointer_) {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(this, &leave);
        } else {
            QEnterEvent enter(e->position(), e->scenePosition(), e->globalPosition());
            QCoreApplication::sendEvent(this, &enter);
        }
    }
    Q_EMIT mouseMove(e);
}

void Control::mouseReleaseEvent(QMouseEvent* e)
{
    const bool click = e->button() == Qt::LeftButton && clicked_;
    if (e->button() == Qt::LeftButton)
        clicked_ = false;
    Q_EMIT mouseUp(e);
    if (click && rect().contains(e->position().toPoint()))
        Q_EMIT this->click();
}

void Control::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press of a double click: no click follows it.
    if (e->button() == Qt::LeftButton)
        clicked_ = false;
    Q_EMIT mouseDown(e);
    if (e->button() == Qt::LeftButton)
        Q_EMIT dblClick();
}

Shape::Shape(QWidget* parent, const QRect& geometry, std::uint32_t fill, bool pen)
    : Control(parent, geometry), fill_(fill), pen_(pen)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Shape::setFill(std::uint32_t colour)
{
    if (colour == fill_)
        return;
    fill_ = colour;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    fillInBands(p, rect(), ToQColor(fill_));
    if (pen_)
        frameInBands(p, rect(), Qt::black);
}

Image::Image(QWidget* parent, const QRect& geometry, QImage picture)
    : Control(parent, geometry), own_(std::move(picture))
{
}

void Image::setPicture(QImage picture)
{
    own_ = std::move(picture);
    shown_ = &own_;
    pictureChanged();
}

void Image::showPicture(const QImage* picture)
{
    shown_ = picture ? picture : &own_;
    pictureChanged();
}

void Image::pictureChanged()
{
    // Turned into the screen's pixels at the next paint: a hidden window's
    // pictures (the palette dialog's at start-up) keep no second copy.
    displayStale_ = true;
    update();
}

void Image::paintEvent(QPaintEvent* e)
{
    if (displayStale_) {
        displayStale_ = false;
        if (shown_->format() == QImage::Format_BGR888)
            ToDisplay(*shown_, display_);
        else
            display_ = QImage();
    }
    const QImage& shown = display_.isNull() ? *shown_ : display_;
    if (shown.isNull())
        return;
    QPainter p(this);
    if (shown.devicePixelRatio() != 1.0) {
        // A picture in the screen's device pixels on a scaled screen: drawn whole
        // from the corner, one image pixel to one device pixel; the painter clips
        // it to what is exposed.
        p.drawImage(QPointF(0, 0), shown);
        return;
    }
    const QRect r = e->rect() & shown.rect();
    for (int y = r.top(); y <= r.bottom(); y += kBandRows) {
        const QRect band(r.left(), y, r.width(), std::min(kBandRows, r.bottom() + 1 - y));
        p.drawImage(band.topLeft(), shown, band);
    }
}

void ToDisplay(const QImage& bgr888, QImage& out)
{
    if (out.size() != bgr888.size() || out.format() != QImage::Format_RGB32)
        out = QImage(bgr888.size(), QImage::Format_RGB32);
    const int w = bgr888.width();
    if (w == 0)
        return;
    for (int y = 0; y < bgr888.height(); ++y) {
        const uchar* in = bgr888.constScanLine(y);
        auto* px = reinterpret_cast<quint32*>(out.scanLine(y));
        // Blue, green, red and the next pixel's blue, read as one little-endian word,
        // are 0x..RRGGBB: the top byte is set to opaque. The last pixel of a row has no
        // next byte to read.
        for (int x = 0; x < w - 1; ++x, in += 3) {
            quint32 word;
            std::memcpy(&word, in, 4);
            px[x] = qFromLittleEndian(word) | 0xFF000000u;
        }
        px[w - 1] = 0xFF000000u | (quint32(in[2]) << 16) | (quint32(in[1]) << 8) | quint32(in[0]);
    }
}

Panel::Panel(QWidget* parent, const QRect& geometry, std::uint32_t colour)
    : QWidget(parent), client_(new QWidget(this)), colour_(colour)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(geometry);
    client_->setGeometry(1, 1, width() - 2, height() - 2);
    client_->setAutoFillBackground(true);
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, ToQColor(colour));
    client_->setPalette(pal);
}

void Panel::resizeEvent(QResizeEvent*)
{
    client_->setGeometry(1, 1, width() - 2, height() - 2);
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    fillInBands(p, rect(), ToQColor(colour_));
    frameInBands(p, rect(), Qt::black);
}

}  // namespace dovetint
