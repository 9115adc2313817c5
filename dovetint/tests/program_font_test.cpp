// SPDX-License-Identifier: GPL-3.0-or-later
// The program's font: the desktop's, named by the installed family Qt would
// paint it in anyway.
#include "program_font.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace dovetint;

namespace {

QImage painted(const QFont& font)
{
    QImage img(360, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(img.rect(), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Отмена Копировать Вставить Ctrl+Z #09AFaf Wg"));
    return img;
}

// A generic family is named by an installed one that paints the same pixels, in
// each weight and style; size and the rest stay as they were.
TEST(ProgramFont, NamesTheInstalledFamilyAGenericOneIsPaintedIn)
{
    for (const char* generic : {"Sans Serif", "Serif", "Monospace"}) {
        for (const bool bold : {false, true}) {
            SCOPED_TRACE(std::string(generic) + (bold ? " bold" : ""));
            QFont desktop{QString::fromLatin1(generic)};
            desktop.setPointSizeF(9);
            desktop.setBold(bold);
            const QFont named = ProgramFont(desktop);
            EXPECT_NE(named.family(), desktop.family());
            EXPECT_TRUE(QFontDatabase::families().contains(named.family())) << named.family().toStdString();
            EXPECT_EQ(named.pointSizeF(), desktop.pointSizeF());
            EXPECT_EQ(named.weight(), desktop.weight());
            EXPECT_EQ(named.style(), desktop.style());
            EXPECT_EQ(painted(named), painted(desktop));
        }
    }
}

// An installed family stays as it is.
TEST(ProgramFont, KeepsAnInstalledFamily)
{
    QStringList installed = QFontDatabase::families();
    // Less the " [foundry]" names and the generic names the database lists too.
    installed.removeIf([](const QString& f) {
        return f.endsWith(u']') || f == QLatin1String("Sans Serif") || f == QLatin1String("Serif") ||
               f == QLatin1String("Monospace");
    });
    ASSERT_FALSE(installed.isEmpty());
    for (const QString& family : {installed.front(), installed.back()}) {
        QFont f(family);
        f.setPixelSize(13);
        EXPECT_EQ(ProgramFont(f).family(), family);
    }
}

}  // namespace
