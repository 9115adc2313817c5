// SPDX-License-Identifier: GPL-3.0-or-later
// The family a font is painted in: the face Qt would end on anyway, named as the
// font database lists it.
#include "widgets/installed_font.h"

#include "platform/installed_font.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>

namespace {

// What the family is painted in is the platform's installed family (its own
// tests compare the painting); the program asks for each family once.
TEST(PaintFamily, KeepsAnInstalledFamilyAndReplacesTheGenericName)
{
    ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")));  // fonts-dejavu-core
    EXPECT_EQ(tavlin::PaintFamily(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
#ifdef __linux__
    // Listed, but never a face of its own: what stands in for it is named.
    EXPECT_NE(tavlin::PaintFamily(QStringLiteral("Sans Serif")), QStringLiteral("Sans Serif"));
#endif
    const QString verdana = tavlin::PaintFamily(QStringLiteral("Verdana"));
    EXPECT_EQ(verdana, platform::InstalledFamily(QStringLiteral("Verdana"), platform::Letters::LatinAndCyrillic));
    EXPECT_EQ(tavlin::PaintFamily(QStringLiteral("Verdana")), verdana) << "the same answer the next time";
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
