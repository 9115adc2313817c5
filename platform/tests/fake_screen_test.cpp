// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_screen.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using platform::FakeScreen;
using platform::Monitor;

// Checks the fake screen that stands in for a real one: its pixels live in one image covering the
// bounds of its monitors, and reads outside that image give black. Fills write to the image and
// also count as changes, which a caller can either poll through a mark or be woken for from the
// event loop. Colours passed in and read back are 0x00BBGGRR, while the image holds Qt's
// 0xAARRGGBB, so values taken from a grabbed image go through fromQRgb before they are compared.
TEST(FakeScreen, PixelsAndGrabsComeFromTheImageWithBlackOffScreen)
{
    FakeScreen screen(QSize(100, 80));
    screen.fill(QRect(0, 0, 10, 10), 0x00332211);
    EXPECT_EQ(screen.pixel({5, 5}), 0x00332211u);
    EXPECT_EQ(screen.pixel({-1, 5}), 0u);
    EXPECT_EQ(screen.pixel({100, 5}), 0u);

    QImage out;
    ASSERT_TRUE(screen.grab(QRect(-5, -5, 10, 10), out));
    EXPECT_EQ(out.size(), QSize(10, 10));
    EXPECT_EQ(platform::fromQRgb(out.pixel(0, 0)) & 0xFFFFFF, 0u);  // off the screen
    EXPECT_EQ(platform::fromQRgb(out.pixel(5, 5)) & 0xFFFFFF, 0x00332211u);  // screen (0, 0)
    EXPECT_EQ(screen.grabs, 1);
    EXPECT_EQ(screen.desktop(), QRect(0, 0, 100, 80));
    EXPECT_EQ(screen.geometry(), QRect(0, 0, 100, 80));
}

TEST(FakeScreen, SeveralMonitorsMakeOneDesktopWithNegativeOffsets)
{
    // The primary monitor scaled 2 at the origin, a second one left of and above it.
    FakeScreen screen;
    screen.setMonitors(
        {Monitor::scaled(QRect(0, 0, 640, 512), 2.0), Monitor::scaled(QRect(-800, -100, 800, 600), 1.0)});
    // The two-point QRect includes both corners, so the desktop is 1279 + 800 + 1 = 2080 wide and
    // 1023 + 100 + 1 = 1124 high, the snapshot size expected below.
    EXPECT_EQ(screen.desktop(), QRect(QPoint(-800, -100), QPoint(1279, 1023)));
    EXPECT_EQ(screen.geometry(), QRect(0, 0, 1280, 1024));
    EXPECT_EQ(screen.workArea(), QRect(0, 0, 1280, 1024));
    // Fractions round down, not towards zero: -10.5 on the unscaled monitor is pixel -11, while
    // 10.5 on the primary doubles to 21.
    EXPECT_EQ(screen.toDevice(QPointF(-10.5, -20)), QPoint(-11, -20));
    EXPECT_EQ(screen.toDevice(QPointF(10.5, 20)), QPoint(21, 40));

    screen.fill(QRect(-800, -100, 1, 1), 0x000000FF);  // the second monitor's corner
    screen.fill(QRect(1279, 1023, 1, 1), 0x0000FF00);  // the primary's far corner
    EXPECT_EQ(screen.pixel({-800, -100}), 0x000000FFu);
    EXPECT_EQ(screen.pixel({1279, 1023}), 0x0000FF00u);
    const QImage shot = screen.snapshot();
    ASSERT_EQ(shot.size(), QSize(2080, 1124));
    EXPECT_EQ(platform::fromQRgb(shot.pixel(0, 0)) & 0xFFFFFF, 0x000000FFu);
    EXPECT_EQ(platform::fromQRgb(shot.pixel(2079, 1123)) & 0xFFFFFF, 0x0000FF00u);

    QImage out;
    // The grab starts two pixels outside the corner, so its (2, 2) is screen (-800, -100) and its
    // (1, 1) lies off the desktop.
    ASSERT_TRUE(screen.grab(QRect(-802, -102, 4, 4), out));
    EXPECT_EQ(platform::fromQRgb(out.pixel(2, 2)) & 0xFFFFFF, 0x000000FFu);
    EXPECT_EQ(platform::fromQRgb(out.pixel(1, 1)) & 0xFFFFFF, 0u);
}

TEST(FakeScreen, FillsAreTheChangesATestCanAlsoMarkOrSwitchOff)
{
    FakeScreen screen;
    platform::ScreenMark mark;
    const QRect square(100, 100, 96, 96);
    // A fresh mark has seen nothing, so the first query says yes; asking also brings the mark up
    // to date, so repeating it says no.
    EXPECT_TRUE(screen.mayHaveChanged(square, mark));
    EXPECT_FALSE(screen.mayHaveChanged(square, mark));
    screen.fill(QRect(150, 150, 2, 2), 0x00FFFFFF);
    EXPECT_TRUE(screen.mayHaveChanged(square, mark));
    // Writing to the image directly bypasses fill, so the change has to be reported by hand.
    screen.image.setPixel(120, 120, 0xFF123456);
    screen.markChanged(QRect(120, 120, 1, 1));
    EXPECT_TRUE(screen.mayHaveChanged(square, mark));
    EXPECT_FALSE(screen.mayHaveChanged(square, mark));
    screen.watchesChanges = false;
    // Without watching, no change can be ruled out, so the answer stays yes however often it is
    // asked.
    EXPECT_TRUE(screen.mayHaveChanged(square, mark));
    EXPECT_TRUE(screen.mayHaveChanged(square, mark));
    EXPECT_EQ(screen.changeQueries, 7);
}

TEST(FakeScreen, ChangesWakeTheWaiterFromTheEventLoopMergedUntilItRuns)
{
    FakeScreen screen;
    int wakes = 0;
    ASSERT_TRUE(screen.setChangeWake([&] { ++wakes; }));
    EXPECT_TRUE(screen.wakeSet());
    screen.fill(QRect(1, 1, 2, 2), 0x00FFFFFF);
    EXPECT_EQ(wakes, 0) << "never from inside the change";
    QCoreApplication::processEvents();
    EXPECT_EQ(wakes, 1);
    screen.fill(QRect(1, 1, 2, 2), 0x00000000);
    screen.markChanged(QRect(50, 50, 1, 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(wakes, 2) << "two changes before the loop ran: one call";
    EXPECT_EQ(screen.wakeCalls, 2);

    screen.markChanged(QRect(50, 50, 1, 1));
    // Clearing the wake must also silence the queued call.
    screen.setChangeWake({});  // ended with a call still queued
    QCoreApplication::processEvents();
    EXPECT_EQ(wakes, 2);
    EXPECT_FALSE(screen.wakeSet());

    screen.watchesChanges = false;
    EXPECT_FALSE(screen.setChangeWake([&] { ++wakes; })) << "a screen that cannot watch cannot wake";
    screen.fill(QRect(1, 1, 2, 2), 0x00FFFFFF);
    QCoreApplication::processEvents();
    EXPECT_EQ(wakes, 2);
}

TEST(ColourLayout, QRgbConversionsSwapRedAndBlue)
{
    // Red 1E moves to the low byte and blue FF to the third; alpha is dropped here and comes back
    // as FF in toQRgb.
    EXPECT_EQ(platform::fromQRgb(0xFF1E90FFu), 0x00FF901Eu);
    EXPECT_EQ(platform::toQRgb(0x00FF901Eu), 0xFF1E90FFu);
}
