// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GoogleTest printers for the Qt geometry types and QString, so a failed check
// shows "(300, 200)" and "300,200 204x124" instead of the objects' bytes.

#include <QMargins>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

inline void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}
inline void PrintTo(const QPointF& p, std::ostream* os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}
inline void PrintTo(const QSize& s, std::ostream* os)
{
    *os << s.width() << 'x' << s.height();
}
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
inline void PrintTo(const QMargins& m, std::ostream* os)
{
    *os << "margins " << m.left() << ' ' << m.top() << ' ' << m.right() << ' ' << m.bottom();
}
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
