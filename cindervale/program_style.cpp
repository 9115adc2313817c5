// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_style.h"

#include <QIconEngine>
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

class ProgramStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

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
