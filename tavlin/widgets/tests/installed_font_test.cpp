// SPDX-License-Identifier: GPL-3.0-or-later
// The family a font is painted in: the face Qt would end on anyway, named as the
// font database lists it.
#include "widgets/installed_font.h"

#include "test_rows.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

namespace {

using test_rows::operator<<;
using test_rows::rowName;

struct Family {
    std::string name;
    QString family;
};

class PaintFamilyOf : public ::testing::TestWithParam<Family> {};

QFont sized(const QString& family, bool bold)
{
    QFont f(family);
    f.setPixelSize(bold ? 19 : 11);
    f.setBold(bold);
    return f;
}

QString paintedFace(const QString& family, bool bold)
{
    return QFontInfo(sized(family, bold)).family();
}

// Russian and Latin words as the window paints them.
QImage painted(const QString& family, bool bold)
{
    QImage img(200, 30, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(sized(family, bold));
    p.setPen(Qt::black);
    p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("Текст Color Mixer"));
    return img;
}

// The one the window names, the desktop's generic one (listed without a face of
// its own) and one nobody has.
TEST_P(PaintFamilyOf, PaintsInTheFaceQtWouldFallBackToAndNamesAnInstalledOne)
{
    const QString wanted = GetParam().family;
    const QString installed = tavlin::PaintFamily(wanted);
    for (bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        EXPECT_EQ(paintedFace(installed, bold), paintedFace(wanted, bold)) << installed.toStdString();
        EXPECT_EQ(painted(installed, bold), painted(wanted, bold)) << installed.toStdString();
    }
    if (installed != wanted) {
        EXPECT_TRUE(QFontDatabase::hasFamily(installed)) << installed.toStdString();
        EXPECT_EQ(QFontInfo(QFont(installed)).family(), installed);
    }
    EXPECT_EQ(tavlin::PaintFamily(wanted), installed);  // the same answer the next time
}

INSTANTIATE_TEST_SUITE_P(Families, PaintFamilyOf,
                         ::testing::Values(Family{"Verdana", QStringLiteral("Verdana")},
                                           Family{"SansSerif", QStringLiteral("Sans Serif")},
                                           Family{"Unknown", QStringLiteral("No Such Family 7431")}),
                         rowName<Family>);

TEST(PaintFamily, KeepsAnInstalledFamilyAndReplacesTheGenericName)
{
    ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")));  // fonts-dejavu-core
    EXPECT_EQ(tavlin::PaintFamily(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
#ifdef __linux__
    // Listed, but never a face of its own: what stands in for it is named.
    EXPECT_NE(tavlin::PaintFamily(QStringLiteral("Sans Serif")), QStringLiteral("Sans Serif"));
#endif
}

TEST(PaintFont, ChangesTheFamilyAlone)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(19);
    f.setBold(true);
    f.setItalic(true);
    const QFont painted = tavlin::PaintFont(f);
    EXPECT_EQ(painted.family(), tavlin::PaintFamily(QStringLiteral("Verdana")));
    EXPECT_EQ(painted.pixelSize(), 19);
    EXPECT_TRUE(painted.bold());
    EXPECT_TRUE(painted.italic());
    EXPECT_EQ(f.family(), QStringLiteral("Verdana"));
}

}  // namespace
