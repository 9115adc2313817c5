// SPDX-License-Identifier: GPL-3.0-or-later
// The owner-drawn list makes its open list when it first opens: the keys choose
// in the closed box before that, and the list then shows the owner's items.
#include "widgets/owner_drawn_combo.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <set>

namespace {

TEST(OwnerDrawnCombo, KeysChooseBeforeTheListIsMadeAndItOpensBelowWithTheOwnersItems)
{
    QWidget form;
    form.resize(200, 100);
    std::set<int> drawn;
    auto* box = new tavlin::OwnerDrawnCombo(
        &form, [&drawn](QPainter& p, int index, const QRect& rect, const tavlin::ItemColours& colours) {
            drawn.insert(index);
            p.fillRect(rect, colours.background);
        });
    box->setGeometry(4, 4, 190, 21);
    box->appendItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_EQ(box->currentIndex(), -1);
    EXPECT_EQ(box->findChild<QAbstractItemView*>(), nullptr) << "made before it opens";

    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->currentIndex(), 1);

    drawn.clear();
    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    QTest::qWait(20);
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
    QStyleOptionViewItem option;
    option.initFrom(list);
    EXPECT_EQ(list->itemDelegate()->sizeHint(option, list->model()->index(0, 0)).height(), tavlin::kItemHeight);
    // From the box's last row down (Qt's place below the box), not over the box.
    EXPECT_GE(list->window()->geometry().top(), box->mapToGlobal(QPoint(0, box->height() - 1)).y());
    box->hidePopup();
}

}  // namespace
