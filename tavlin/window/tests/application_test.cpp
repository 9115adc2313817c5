// SPDX-License-Identifier: GPL-3.0-or-later
// The application as main() sets it up: Qt's own texts in Russian.
#include "window/application.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

#include "platform/services.h"

#include <memory>
#include <optional>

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

// Whether this process maps a file named `name`, where the system lists its maps.
std::optional<bool> maps(const QString& name)
{
    QFile f(QStringLiteral("/proc/self/maps"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    return QString::fromUtf8(f.readAll()).contains(u'/' + name + u'\n');
}

// The catalog of Qt's texts is read when Qt first asks for one of them, not while
// the application is set up (nor for the layout direction, left to right as before).
TEST_F(TavlinApplication, ReadsQtsCatalogAtItsFirstText)
{
    if (!maps(QStringLiteral("libc.so.6")).value_or(false))
        GTEST_SKIP() << "no /proc/self/maps here";
    ASSERT_TRUE(tavlin::SetUpApplication(app));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_FALSE(*maps(QStringLiteral("qtbase_ru.qm")));
    QLineEdit box;
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    EXPECT_TRUE(*maps(QStringLiteral("qtbase_ru.qm")));
    EXPECT_EQ(menu->actions().value(0)->text().section(u'\t', 0, 0), "&Отменить действие");
}

// The mixer's text colour comes from the platform's font dialog: its own texts
// (the title, the colour row) and Qt's inside it speak Russian too.
TEST_F(TavlinApplication, TheFontDialogSpeaksRussian)
{
    ASSERT_TRUE(tavlin::SetUpApplication(app));
    platform::RealServices real;
    QString title;
    QStringList labels, colours;
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        poll->stop();
        poll->deleteLater();
        title = w->windowTitle();
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->buddy())  // "&" marks the access key only on a label with a buddy
                labels << l->text();
        if (auto* box = w->findChild<QComboBox*>(QString(), Qt::FindDirectChildrenOnly))
            for (int i = 0; i < box->count(); ++i)
                colours << box->itemText(i);
        w->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)
            ->button(QDialogButtonBox::Cancel)
            ->click();
    });
    poll->start();
    EXPECT_FALSE(real.services().dialogs.chooseFont(nullptr, {QFont(), QColor(0x12, 0x34, 0x56)}).has_value());
    EXPECT_EQ(title, "Шрифт");
    EXPECT_TRUE(labels.contains("&Цвет:")) << labels.join(u'|').toStdString();
    EXPECT_TRUE(labels.contains("&Шрифт")) << "Qt's own label of the font list";
    EXPECT_EQ(colours.value(0), "Черный");
    EXPECT_EQ(colours.value(15), "Белый");
    EXPECT_EQ(colours.value(16), "Особый");
    for (const QString& c : colours)
        EXPECT_FALSE(c.contains(QRegularExpression("[A-Za-z]"))) << c.toStdString();
}

}  // namespace
