#include "fake_screen.h"

#include <gtest/gtest.h>

using platform::FakeScreen;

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
    EXPECT_EQ(platform::fromQRgb(out.pixel(0, 0)) & 0xFFFFFF, 0u);       // off the screen
    EXPECT_EQ(platform::fromQRgb(out.pixel(5, 5)) & 0xFFFFFF, 0x00332211u);  // screen (0, 0)
    EXPECT_EQ(screen.grabs, 1);
}

TEST(ColourLayout, QRgbConversionsSwapRedAndBlue)
{
    EXPECT_EQ(platform::fromQRgb(0xFF1E90FFu), 0x00FF901Eu);
    EXPECT_EQ(platform::toQRgb(0x00FF901Eu), 0xFF1E90FFu);
}
