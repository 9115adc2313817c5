// SPDX-License-Identifier: GPL-3.0-or-later
// The log behind IScreen::mayHaveChanged: what each caller's mark is told.
#include "platform/screen_changes.h"

#include <gtest/gtest.h>

using platform::ScreenChanges;
using platform::ScreenMark;

namespace {

// Exercises ScreenChanges with recorded rectangles and marks, without a real screen. record() adds
// a changed area, and mayHaveChanged() answers for one rectangle and brings the caller's mark up
// to date, so asking is itself a step that alters the next answer. The shared square covers pixels
// 100 to 195 in both directions, which the cases at its edges rely on.
const QRect kSquare(100, 100, 96, 96);

TEST(ScreenChanges, AStillScreenAnswersNoOnceLookedAt)
{
    ScreenChanges changes;
    ScreenMark mark;
    EXPECT_TRUE(changes.mayHaveChanged(kSquare, mark)) << "nothing seen yet";
    EXPECT_FALSE(changes.mayHaveChanged(kSquare, mark));
    EXPECT_FALSE(changes.mayHaveChanged(kSquare, mark));
    EXPECT_TRUE(changes.mayHaveChanged(kSquare.translated(1, 0), mark)) << "another rectangle";
}

TEST(ScreenChanges, AChangeShowsOnceWhereItMeetsTheRectangle)
{
    ScreenChanges changes;
    ScreenMark mark;
    changes.mayHaveChanged(kSquare, mark);
    changes.record(QRect(195, 195, 10, 10));  // its corner pixel
    EXPECT_TRUE(changes.mayHaveChanged(kSquare, mark));
    EXPECT_FALSE(changes.mayHaveChanged(kSquare, mark)) << "already looked at";
    changes.record(QRect(196, 100, 10, 10));  // just right of it
    changes.record(QRect(0, 0, 1280, 100));  // just above it
    EXPECT_FALSE(changes.mayHaveChanged(kSquare, mark));
    changes.record(QRect());  // an empty report changes nothing
    EXPECT_FALSE(changes.mayHaveChanged(kSquare, mark));
    EXPECT_EQ(changes.count(), 3u);
}

TEST(ScreenChanges, EachCallerIsToldOfWhatItHasNotSeen)
{
    ScreenChanges changes;
    ScreenMark magnifier, other;
    changes.mayHaveChanged(kSquare, magnifier);
    changes.mayHaveChanged(kSquare, other);
    changes.record(QRect(120, 120, 1, 1));
    EXPECT_TRUE(changes.mayHaveChanged(kSquare, magnifier));
    EXPECT_TRUE(changes.mayHaveChanged(kSquare, other)) << "the first caller's look is not the second's";
    EXPECT_FALSE(changes.mayHaveChanged(kSquare, other));
}

TEST(ScreenChanges, AMarkOlderThanTheLogAnswersMaybe)
{
    ScreenChanges changes(4);
    ScreenMark mark;
    changes.mayHaveChanged(kSquare, mark);
    // Five changes far away: the first is dropped, and with it what the mark knew.
    for (int i = 0; i < 5; ++i)
        changes.record(QRect(1000 + i, 900, 1, 1));
    // None of the five areas meets the square, yet the answer is yes, since the log can no longer
    // rule out the dropped entry.
    EXPECT_TRUE(changes.mayHaveChanged(kSquare, mark));
    EXPECT_FALSE(changes.mayHaveChanged(kSquare, mark)) << "a fresh mark is covered again";
    changes.record(QRect(1000, 900, 1, 1));
    EXPECT_FALSE(changes.mayHaveChanged(kSquare, mark));
}

// What the X11 screen asks before it clears the server's damage: whether any
// change logged after a point met the rectangle about to be grabbed.
TEST(ScreenChanges, ChangedSinceLooksOnlyAtTheChangesAfterThePoint)
{
    ScreenChanges changes(4);
    EXPECT_FALSE(changes.changedSince(0, kSquare)) << "nothing logged";
    changes.record(QRect(120, 120, 1, 1));  // the first: in the square
    changes.record(QRect(0, 0, 1280, 100));  // the second: above it
    EXPECT_TRUE(changes.changedSince(0, kSquare));
    EXPECT_FALSE(changes.changedSince(1, kSquare)) << "only the change above is newer";
    EXPECT_TRUE(changes.changedSince(1, QRect(0, 50, 10, 10)));
    EXPECT_FALSE(changes.changedSince(changes.count(), QRect(0, 0, 1280, 1024)));
    for (int i = 0; i < 4; ++i)
        changes.record(QRect(1000 + i, 900, 1, 1));  // the first two are dropped
    EXPECT_TRUE(changes.changedSince(1, kSquare)) << "a dropped change may have met it";
    EXPECT_FALSE(changes.changedSince(2, kSquare));
}

}  // namespace
