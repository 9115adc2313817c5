// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/group_frame_style.h"

#include "widgets/shared_style.h"

#include <QGroupBox>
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

class GroupFrame final : public QProxyStyle {
public:
    explicit GroupFrame(QStyle* base) : QProxyStyle(base)
    {
        if (baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
            frame_ = QPixmap(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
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

private:
    QPixmap frame_;
};

}  // namespace

QStyle* GroupFrameStyle()
{
    return SharedStyle<GroupFrame>();
}

}  // namespace tavlin
