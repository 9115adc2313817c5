// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_style.h"

#include <QIcon>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <gtest/gtest.h>
#include <memory>

using namespace cindervale;

namespace {

QImage picture(const QIcon& icon, QSize size)
{
    return icon.pixmap(size).toImage();
}

// The menu bar's overflow picture, made later, is the base style's own at
// each of its sizes and in each direction; the other pictures are the base
// style's as they are.
TEST(ProgramStyle, GivesTheBaseStylesPictures)
{
    const std::unique_ptr<QStyle> style(MakeProgramStyle(QStringLiteral("Fusion")));
    const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(style && base);

    QImage ltr;
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        QStyleOption option;
        option.direction = direction;
        const QIcon made = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        const QIcon own = base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        EXPECT_FALSE(made.isNull());
        ASSERT_FALSE(own.availableSizes().isEmpty());
        EXPECT_EQ(made.availableSizes(), own.availableSizes());
        for (QSize size : own.availableSizes() + QList<QSize>{QSize(12, 12), QSize(24, 24)})
            EXPECT_EQ(picture(made, size), picture(own, size)) << size.width() << "x" << size.height();
        if (direction == Qt::LeftToRight)
            ltr = picture(own, QSize(16, 10));
        else
            EXPECT_NE(picture(made, QSize(16, 10)), ltr);  // the directions' pictures differ
    }

    for (QStyle::StandardPixmap sp : {QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_MessageBoxInformation})
        EXPECT_EQ(picture(style->standardIcon(sp), QSize(16, 16)), picture(base->standardIcon(sp), QSize(16, 16)));
}

}  // namespace
