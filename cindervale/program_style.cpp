// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_style.h"

#include <QIconEngine>
#include <QImage>
#include <QGuiApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>
#include <functional>

namespace cindervale {

namespace {

// An icon made by `make` at its first use: its first picture, size or paint.
class LaterIcon final : public QIconEngine {
public:
    explicit LaterIcon(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // The style's pictures are there, made or not.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("cindervale.later"); }
    QIconEngine* clone() const override { return new LaterIcon(*this); }

private:
    const QIcon& icon()
    {
        if (make_) {
            made_ = make_();
            make_ = nullptr;
        }
        return made_;
    }

    std::function<QIcon()> make_;
    QIcon made_;
};

// Qt's raster engine hands a fill or a line drawn over a hundred spans or so (a
// span a row; one a pixel along a line) to a pool of threads, each with its
// stack and memory arena: Fusion's scroll bars, their gradients and edge lines
// as tall as the bars, started three at the window's first paint. A tall bar is
// drawn a band of rows at a time into a picture of the band's height (the
// picture's edges bound every span; a clip would not, as the style sets clips
// of its own), each band the whole bar moved up over it, and the bands are
// drawn where they stand. The bar's groove fills its rectangle opaquely before
// anything else is drawn, so every pixel is the one a single drawing gives.
constexpr int kBandRows = 32;

class ProgramStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const QRect r = option->rect;
        const bool scaled = painter->device() && painter->device()->devicePixelRatio() != 1.0;
        if (control != CC_ScrollBar || r.height() <= kBandRows || scaled || !painter->transform().isIdentity()) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QImage band(r.width(), kBandRows, QImage::Format_ARGB32_Premultiplied);
        for (int y = r.top(); y <= r.bottom(); y += kBandRows) {
            const int rows = qMin(kBandRows, r.bottom() + 1 - y);
            band.fill(Qt::transparent);
            {
                QPainter p(&band);
                p.translate(-r.left(), -y);
                p.setFont(painter->font());
                p.setRenderHints(painter->renderHints());
                QProxyStyle::drawComplexControl(control, option, &p, widget);
            }
            painter->drawImage(QPoint(r.left(), y), band, QRect(0, 0, r.width(), rows));
        }
    }

    QIcon standardIcon(StandardPixmap sp, const QStyleOption* option, const QWidget* widget) const override
    {
        if (sp != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(sp, option, widget);
        // The picture depends on the direction only, taken now: the widget may
        // be gone when the picture is made.
        QStyleOption direction;
        direction.direction = option   ? option->direction
                              : widget ? widget->layoutDirection()
                                       : QGuiApplication::layoutDirection();
        QStyle* base = baseStyle();
        return QIcon(new LaterIcon([base, direction, sp] { return base->standardIcon(sp, &direction, nullptr); }));
    }
};

}  // namespace

QStyle* MakeProgramStyle(const QString& base)
{
    return new ProgramStyle(base);
}

}  // namespace cindervale
