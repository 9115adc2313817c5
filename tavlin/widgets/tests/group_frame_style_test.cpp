// SPDX-License-Identifier: GPL-3.0-or-later
// The group boxes' style draws a group exactly as the application's style does.
#include "widgets/group_frame_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QStyle>

namespace {

QImage render(QGroupBox& group)
{
    QImage out(group.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::magenta);  // what the frame leaves unpainted shows
    group.render(&out);
    return out;
}

TEST(GroupFrameStyle, DrawsEveryKindOfGroupAsTheApplicationStyleDoesInBold)
{
    ASSERT_EQ(QApplication::style()->name().toLower(), "fusion");  // the style whose frame it replaces
    struct Kind {
        const char* name;
        QString title;
        bool checkable;
        bool flat;
        QSize size;
    };
    const Kind kinds[] = {
        {"titled", QStringLiteral("Цвет"), false, false, {185, 120}},
        {"untitled", QString(), false, false, {60, 40}},
        {"checkable", QStringLiteral("Градиент"), true, false, {200, 90}},
        {"flat", QStringLiteral("История"), false, true, {120, 70}},
        {"smaller than the picture", QStringLiteral("x"), false, false, {10, 12}},
        {"taller than one band", QStringLiteral("Палитра"), false, false, {198, 240}},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        // The application style's group with a bold font, and ours, whose
        // caption alone is bold.
        QGroupBox plain(k.title), ours(k.title);
        ours.setStyle(tavlin::GroupFrameStyle());
        QFont bold = plain.font();
        bold.setBold(true);
        plain.setFont(bold);
        QFont normal = ours.font();
        normal.setBold(false);
        for (QGroupBox* g : {&plain, &ours}) {
            g->setCheckable(k.checkable);
            g->setFlat(k.flat);
            g->resize(k.size);
            auto* label = new QLabel(QStringLiteral("12"), g);
            label->setFont(normal);
            label->move(8, 20);
        }
        const QImage expected = render(plain);
        EXPECT_EQ(render(ours), expected);
        // The frame really is drawn: it differs from an empty group's background.
        QImage background(k.size, QImage::Format_ARGB32_Premultiplied);
        background.fill(Qt::magenta);
        EXPECT_NE(expected, background);
    }
}

TEST(GroupFrameStyle, MakesFusionsFramePictureAsQtShipsIt)
{
    const QImage shipped(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "PNG");
    ASSERT_FALSE(shipped.isNull());
    const QImage made = tavlin::FusionGroupFramePicture();
    EXPECT_EQ(made.format(), shipped.format());
    EXPECT_EQ(made, shipped);
}

// The threads of this process, where the system lists them.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

TEST(GroupFrameStyle, DrawsATallGroupWithoutStartingThreads)
{
    if (threadCount() == 0)
        GTEST_SKIP() << "no /proc/self/task here";
    QGroupBox ours(QStringLiteral("Цвет"));
    ours.setStyle(tavlin::GroupFrameStyle());
    ours.resize(201, 400);
    const int before = threadCount();
    render(ours);
    EXPECT_EQ(threadCount(), before);
}

TEST(GroupFrameStyle, OneStyleForEveryGroupThatLeavesTheChildrenAlone)
{
    QGroupBox group(QStringLiteral("Цвет"));
    auto* label = new QLabel(&group);
    group.setStyle(tavlin::GroupFrameStyle());
    EXPECT_EQ(tavlin::GroupFrameStyle(), group.style());
    EXPECT_EQ(label->style(), QApplication::style());
}

}  // namespace
