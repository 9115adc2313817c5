// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the program shows are its drawings, pixel for pixel.
#include "window/toolbar_icons.h"
#include "window/icon_pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

namespace {

using tavlin::icons::Picture;

TEST(ToolbarIcons, ShowEachDrawingAsDrawn)
{
    QSet<QRgb> colours;
    for (int i = 0; i < tavlin::icons::kPictureCount; ++i) {
        const auto p = Picture(i);
        SCOPED_TRACE(i);
        const QImage drawn = tavlin::icons::DrawPicture(p);
        const QImage shown = tavlin::icons::PicturePixmap(p).toImage();
        EXPECT_EQ(shown.size(), QSize(tavlin::icons::PictureSide(p), tavlin::icons::PictureSide(p)));
        EXPECT_EQ(shown.convertToFormat(drawn.format()), drawn);
        // Shown from the program's own pixels, not from a copy of them.
        EXPECT_EQ(shown.constBits(),
                  reinterpret_cast<const uchar*>(tavlin::icons::kPicturePixels + tavlin::icons::PictureOffset(p)));
        // A drawing leaves transparent corners and paints something.
        EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0);
        colours.clear();
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                colours.insert(drawn.pixel(x, y));
        EXPECT_GT(colours.size(), 2);
    }
}

TEST(ToolbarIcons, TheProgramIconHasItsThreeSizes)
{
    const QIcon icon = tavlin::icons::Program();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
    EXPECT_EQ(icon.pixmap(48, 48).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              tavlin::icons::DrawPicture(Picture::Program48));
}

}  // namespace
