// SPDX-License-Identifier: GPL-3.0-or-later
// The installed family a font is painted in: the face Qt would end on anyway,
// named as the font database lists it.
#include "platform/installed_font.h"

#include "test_rows.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using platform::InstalledFamily;
using platform::Letters;
using platform::WithInstalledFamily;

namespace {

using test_rows::operator<<;
using test_rows::rowName;

QFont sized(const QString& family, bool bold)
{
    QFont f(family);
    f.setPixelSize(bold ? 19 : 11);
    f.setBold(bold);
    return f;
}

// Russian and Latin words as the programs' windows and menus paint them.
QImage painted(const QFont& font)
{
    QImage img(420, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(img.rect(), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Текст Копировать Color Mixer #09AFaf Wg"));
    return img;
}

struct Family {
    std::string name;
    QString family;
    Letters letters;
};

class InstalledFamilyOf : public ::testing::TestWithParam<Family> {};

// A family not installed, the generic ones (listed without a face of their own)
// and one nobody has: the family named paints the same pixels in each weight,
// and is one the database lists.
TEST_P(InstalledFamilyOf, PaintsInTheFaceQtWouldFallBackToAndNamesAnInstalledOne)
{
    const QString wanted = GetParam().family;
    const QString installed = InstalledFamily(wanted, GetParam().letters);
    for (bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        EXPECT_EQ(QFontInfo(sized(installed, bold)).family(), QFontInfo(sized(wanted, bold)).family());
        EXPECT_EQ(painted(sized(installed, bold)), painted(sized(wanted, bold))) << installed.toStdString();
    }
    if (installed != wanted) {
        EXPECT_TRUE(QFontDatabase::families().contains(installed)) << installed.toStdString();
        EXPECT_EQ(QFontInfo(QFont(installed)).family(), installed);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, InstalledFamilyOf,
                         ::testing::Values(Family{"Verdana", QStringLiteral("Verdana"), Letters::LatinAndCyrillic},
                                           Family{"SansSerif", QStringLiteral("Sans Serif"), Letters::LatinAndCyrillic},
                                           Family{"SansSerifLatin", QStringLiteral("Sans Serif"), Letters::Latin},
                                           Family{"Serif", QStringLiteral("Serif"), Letters::Latin},
                                           Family{"Monospace", QStringLiteral("Monospace"), Letters::Latin},
                                           Family{"Unknown", QStringLiteral("No Such Family 7431"),
                                                  Letters::LatinAndCyrillic}),
                         rowName<Family>);

TEST(InstalledFamily, KeepsAnInstalledFamilyAndReplacesTheGenericNames)
{
    QStringList installed = QFontDatabase::families();
    // Less the " [foundry]" names and the generic names the database lists too.
    installed.removeIf([](const QString& f) {
        return f.endsWith(u']') || f == QLatin1String("Sans Serif") || f == QLatin1String("Serif") ||
               f == QLatin1String("Monospace");
    });
    ASSERT_FALSE(installed.isEmpty());
    for (const QString& family : {installed.front(), installed.back(), QStringLiteral("DejaVu Sans")})
        EXPECT_EQ(InstalledFamily(family, Letters::Latin), family);
#ifdef __linux__
    for (const char* generic : {"Sans Serif", "Serif", "Monospace"})
        EXPECT_NE(InstalledFamily(QString::fromLatin1(generic), Letters::Latin), QString::fromLatin1(generic));
#endif
}

TEST(InstalledFamily, WithInstalledFamilyChangesTheFamilyAlone)
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setPointSizeF(9);
    f.setBold(true);
    f.setItalic(true);
    const QFont named = WithInstalledFamily(f, Letters::Latin);
    EXPECT_EQ(named.family(), InstalledFamily(QStringLiteral("Sans Serif"), Letters::Latin));
    EXPECT_EQ(named.pointSizeF(), 9);
    EXPECT_TRUE(named.bold());
    EXPECT_TRUE(named.italic());
}

}  // namespace
