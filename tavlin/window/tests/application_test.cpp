// SPDX-License-Identifier: GPL-3.0-or-later
// The application as main() sets it up: Qt's own texts in Russian.
#include "window/application.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>

namespace {

class TavlinApplication : public ::testing::Test {
protected:
    QApplication& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
    // The translation stays with this test: the other tests of the program read
    // Qt's texts in English.
    void TearDown() override
    {
        for (QTranslator* t : app.findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QApplication::setQuitOnLastWindowClosed(true);
    }
};

TEST_F(TavlinApplication, QtsOwnTextsSpeakRussian)
{
    ASSERT_TRUE(tavlin::SetUpApplication(app)) << "Qt's Russian texts (qt6-translations-l10n) are installed";
    EXPECT_EQ(QApplication::applicationName(), "Tavlin");
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed()) << "the program ends with its main window only";

    QLineEdit box;
    box.setText(QStringLiteral("#1E90FF"));
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            items << a->text().section(u'\t', 0, 0);
    EXPECT_EQ(items, (QStringList{"&Отменить действие", "&Повторить действие", "&Вырезать", "&Копировать", "В&ставить",
                                  "Удалить", "Выделить всё"}));

    QColorDialog colours;
    EXPECT_EQ(colours.windowTitle(), "Выбор цвета");
}

}  // namespace
