#include "pointer_qt.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace platform {

namespace {
qreal ratio()
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->devicePixelRatio() : 1.0;
}
} // namespace

QPoint QtPointer::position()
{
    const QPoint p = QCursor::pos();
    const qreal k = ratio();
    return QPoint(qRound(p.x() * k), qRound(p.y() * k));
}

void QtPointer::warp(QPoint p)
{
    const qreal k = ratio();
    QCursor::setPos(qRound(p.x() / k), qRound(p.y() / k));
}

void QtPointer::hide()
{
    if (hidden_)
        return;
    hidden_ = true;
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
}

void QtPointer::show()
{
    if (!hidden_)
        return;
    hidden_ = false;
    QGuiApplication::restoreOverrideCursor();
}

} // namespace platform
