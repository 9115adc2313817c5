// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/group_frame_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

namespace tavlin {

namespace {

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
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), frame_);
    }

private:
    QPixmap frame_;
};

}  // namespace

QStyle* GroupFrameStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        QStyle* base = QStyleFactory::create(QApplication::style()->name());
        style = new GroupFrame(base ? base : QStyleFactory::create(QStringLiteral("fusion")));
        style->setParent(qApp);
    }
    return style;
}

}  // namespace tavlin
