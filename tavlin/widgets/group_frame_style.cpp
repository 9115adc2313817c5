// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/group_frame_style.h"

#include "widgets/shared_style.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>
#include <qdrawutil.h>

namespace tavlin {

namespace {

// The rows one blend of the raster engine keeps to itself (it splits one of more
// than 96 rows among threads).
constexpr int kBandRows = 64;

// Fusion's group frame picture is 98 x 38 pixels whose middle repeats: every row
// has one pixel throughout columns 6 to 91, and every column one throughout rows
// 6 to 31. So its corners and edges give it whole: the 13 columns 0..6 and 92..97
// of the 13 rows 0..6 and 32..37, each pixel an index into its 16 colours.
constexpr int kFrameWidth = 98;
constexpr int kFrameHeight = 38;
constexpr int kFrameEdge = 6;  // the first repeated column and row
constexpr QRgb kFrameColours[16] = {
    0x00ffffff, 0x03000000, 0x07000000, 0x08000000, 0x09000000, 0x0a000000, 0x0c151515, 0x0d272727,
    0x1e5e5e5e, 0x1f5a5a5a, 0x32757575, 0x345d5d5d, 0x346c6c6c, 0x355b5b5b, 0x37666666, 0x39626262,
};
constexpr char kFrameCorners[13][14] = {
    "0000000000000", "07bcaaaaaace6", "0f9532222358d", "0c4111111114c", "0a3111111113a",
    "0a2111111112a", "0a2111111112a", "0a2111111112a", "0a2111111112a", "0a3111111113a",
    "0c4111111114c", "0d8532222359f", "06ecaaaaaacb7",
};

// The picture's row or column `i` of `size` in the corners' table.
constexpr int cornerIndex(int i, int size)
{
    return i <= kFrameEdge ? i : i < size - kFrameEdge ? kFrameEdge : i - (size - 2 * kFrameEdge - 1);
}

constexpr int colourIndex(char digit)
{
    return digit <= '9' ? digit - '0' : digit - 'a' + 10;
}

class GroupFrame final : public QProxyStyle {
public:
    explicit GroupFrame(QStyle* base) : QProxyStyle(base)
    {
        // Made, not read: reading Qt's picture would decode a PNG and, through the
        // image reader's format search, load every image format plug-in.
        if (baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
            frame_ = QPixmap::fromImage(FusionGroupFramePicture());
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_FrameGroupBox || frame_.isNull()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Fusion's own frame: below the caption line (or just its margin where a
        // group has no caption and no check box), the picture's 6-pixel border
        // stretched round the rest.
        constexpr int groupBoxTopMargin = 3;
        const auto* group = qobject_cast<const QGroupBox*>(widget);
        const int top =
            group && !group->isCheckable() && group->title().isEmpty()
                ? groupBoxTopMargin
                : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) + groupBoxTopMargin;
        const QRect frame = option->rect.adjusted(0, top, 0, 0);
        // Drawn in bands of a few dozen rows: Qt's raster engine hands a stretched
        // picture taller than about a hundred rows to a pool of threads, which a
        // group's frame alone would start (three threads, each with its stack
        // and memory arena, at the window's first paint). Each band is the whole
        // frame drawn under a clip, so every pixel is the one a single drawing
        // gives.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const int band = qMax(1, int(kBandRows / qMax(ratio, 1.0)));
        if (frame.height() <= band) {
            qDrawBorderPixmap(painter, frame, QMargins(6, 6, 6, 6), frame_);
            return;
        }
        for (int y = frame.top(); y <= frame.bottom(); y += band) {
            painter->save();
            painter->setClipRect(QRect(frame.left(), y, frame.width(), qMin(band, frame.bottom() + 1 - y)),
                                 Qt::IntersectClip);
            qDrawBorderPixmap(painter, frame, QMargins(6, 6, 6, 6), frame_);
            painter->restore();
        }
    }

    // The caption is written bold; the group's own font, which what it holds
    // inherits, stays as it is. (A bold group font would reach every control in
    // the group, and setting theirs back would make each combo box build its
    // drop-down list at once, as Qt's combo box does at any font change.)
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !group) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QFont font = captionFont(widget ? widget->font() : painter->font());
        QStyleOptionGroupBox bold(*group);
        bold.fontMetrics = QFontMetrics(font, widget);
        painter->save();
        painter->setFont(font);
        QProxyStyle::drawComplexControl(control, &bold, painter, widget);
        painter->restore();
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sc,
                         const QWidget* widget) const override
    {
        const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !group || !widget)
            return QProxyStyle::subControlRect(control, option, sc, widget);
        QStyleOptionGroupBox bold(*group);
        bold.fontMetrics = QFontMetrics(captionFont(widget->font()), widget);
        return QProxyStyle::subControlRect(control, &bold, sc, widget);
    }

private:
    static QFont captionFont(QFont font)
    {
        font.setBold(true);
        return font;
    }

    QPixmap frame_;
};

}  // namespace

QImage FusionGroupFramePicture()
{
    QImage picture(kFrameWidth, kFrameHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kFrameHeight; ++y) {
        const char* corners = kFrameCorners[cornerIndex(y, kFrameHeight)];
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < kFrameWidth; ++x)
            line[x] = kFrameColours[colourIndex(corners[cornerIndex(x, kFrameWidth)])];
    }
    return picture;
}

QStyle* GroupFrameStyle()
{
    return SharedStyle<GroupFrame>();
}

}  // namespace tavlin
