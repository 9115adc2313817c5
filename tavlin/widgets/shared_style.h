// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One instance of a proxy style for every widget given it, over its own copy of
// the application's style (where that cannot be made, QProxyStyle's own copy of
// it), owned by the application. A widget's style does not reach its children.

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

namespace tavlin {

template <class Proxy>
QStyle* SharedStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new Proxy(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

}  // namespace tavlin
