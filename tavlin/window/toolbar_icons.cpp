// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace tavlin::icons {

namespace {

QIcon draw(int size, const std::function<void(QPainter&)>& paint)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    p.end();
    return QIcon(pm);
}

const QColor kInk(40, 40, 60);

}  // namespace

QIcon Magnifier()
{
    return draw(20, [](QPainter& p) {
        p.setPen(QPen(kInk, 2));
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(QRectF(2, 2, 11, 11));
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 12), QPointF(18, 18));
    });
}

QIcon Palette()
{
    return draw(20, [](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(235, 215, 175));
        p.drawEllipse(QRectF(1, 3, 18, 14));
        const QColor dots[] = {Qt::red, QColor(0, 160, 0), Qt::blue, QColor(240, 200, 0)};
        const QPointF at[] = {{6, 7}, {10, 6}, {14, 8}, {7, 12}};
        for (int i = 0; i < 4; ++i) {
            p.setBrush(dots[i]);
            p.drawEllipse(at[i], 1.8, 1.8);
        }
    });
}

QIcon Eyedropper()
{
    return draw(20, [](QPainter& p) {
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(QColor(180, 200, 220));
        QPainterPath tube;
        tube.moveTo(3, 17);
        tube.lineTo(4, 13);
        tube.lineTo(12, 5);
        tube.lineTo(15, 8);
        tube.lineTo(7, 16);
        tube.closeSubpath();
        p.drawPath(tube);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(15, 5), 3, 3);
    });
}

QIcon Ruler()
{
    return draw(20, [](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(250, 225, 120));
        p.drawRect(QRectF(1.5, 1.5, 17, 5));
        p.drawRect(QRectF(1.5, 1.5, 5, 17));
        for (int i = 4; i < 19; i += 3) {
            p.drawLine(QPointF(i + 0.5, 1.5), QPointF(i + 0.5, 4));
            p.drawLine(QPointF(1.5, i + 0.5), QPointF(4, i + 0.5));
        }
    });
}

QIcon Pin()
{
    return draw(20, [](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(220, 60, 60));
        p.drawEllipse(QRectF(6, 1, 8, 8));
        p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 9), QPointF(10, 18));
    });
}

QIcon Info()
{
    return draw(20, [](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(60, 110, 200));
        p.drawEllipse(QRectF(1, 1, 18, 18));
        p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 9), QPointF(10, 15));
        p.drawPoint(QPointF(10, 5.5));
    });
}

QIcon WebSafe()
{
    return draw(20, [](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                p.setBrush(QColor(i * 127, j * 127, 255 - i * 127));
                p.drawRect(QRectF(1.5 + j * 6, 1.5 + i * 6, 5, 5));
            }
    });
}

QIcon Lighter()
{
    return draw(20, [](QPainter& p) {
        p.setPen(QPen(QColor(200, 140, 0), 1.5));
        p.setBrush(QColor(255, 220, 60));
        p.drawEllipse(QPointF(10, 10), 4.5, 4.5);
        for (int k = 0; k < 8; ++k) {
            p.save();
            p.translate(10, 10);
            p.rotate(45 * k);
            p.drawLine(QPointF(6.5, 0), QPointF(9, 0));
            p.restore();
        }
    });
}

QIcon Darker()
{
    return draw(20, [](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(70, 70, 110));
        QPainterPath moon;
        moon.addEllipse(QPointF(10, 10), 8, 8);
        QPainterPath bite;
        bite.addEllipse(QPointF(14, 7), 7, 7);
        p.drawPath(moon.subtracted(bite));
    });
}

QIcon Copy()
{
    return draw(20, [](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 2.5, 10, 12));
        p.drawRect(QRectF(7.5, 5.5, 10, 12));
        for (int y = 9; y < 16; y += 3)
            p.drawLine(QPointF(10, y + 0.5), QPointF(15, y + 0.5));
    });
}

QIcon History(bool up)
{
    return draw(20, [up](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        QPolygonF tri;
        if (up)
            tri << QPointF(10, 4) << QPointF(17, 15) << QPointF(3, 15);
        else
            tri << QPointF(10, 16) << QPointF(17, 5) << QPointF(3, 5);
        p.drawPolygon(tri);
    });
}

QIcon Program()
{
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(1, 1, size - 2, size - 2);
        for (int k = 0; k < 12; ++k) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromHsv(k * 30, 220, 240));
            p.drawPie(r, k * 30 * 16, 30 * 16);
        }
        p.setBrush(Qt::white);
        p.drawEllipse(r.center(), size / 6.0, size / 6.0);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

}  // namespace tavlin::icons
