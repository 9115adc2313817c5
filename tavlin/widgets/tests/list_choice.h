// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Choosing from a drop-down list the way the user does, for the widget tests.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStringList>
#include <QTest>

// Opens the list with a click on the closed box, then, after the moment in which
// the list ignores a release, points at item `row` (scrolled into view) and
// clicks it.
inline void choose(QComboBox* box, int row)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView* view = box->view();
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

inline QStringList itemsOf(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out.append(box->itemText(i));
    return out;
}
