// XcbScreen against a real X server. Needs DISPLAY; the end-to-end tier runs it.
//
// The test puts a window of its own with a known pattern on the screen (override
// redirect, so no window manager moves it) and reads it back through every path:
// one pixel, small and large grabs with and without shared memory, grabs that
// leave the screen, the snapshot, and Qt's own grab for comparison.
#include "screen_qt.h"
#include "screen_xcb.h"

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <vector>

using platform::XcbScreen;

namespace {

// The pattern's colour at window pixel (x, y), as 0x00RRGGBB.
std::uint32_t pattern(int x, int y)
{
    return (std::uint32_t(x * 7 & 0xFF) << 16) | (std::uint32_t(y * 5 & 0xFF) << 8) | std::uint32_t((x ^ y) & 0xFF);
}

// A window filled with pattern(), placed by its own coordinates.
class PatternWindow {
public:
    PatternWindow(QRect where) : rect(where)
    {
        conn = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(conn))
            return;
        xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(conn)).data;
        if (s->root_depth != 24 && s->root_depth != 32)
            return;
        win = xcb_generate_id(conn);
        const std::uint32_t values[] = {0, 1, XCB_EVENT_MASK_EXPOSURE};
        xcb_create_window(conn, XCB_COPY_FROM_PARENT, win, s->root, std::int16_t(where.x()), std::int16_t(where.y()),
                          std::uint16_t(where.width()), std::uint16_t(where.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, s->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        xcb_map_window(conn, win);
        xcb_flush(conn);
        while (xcb_generic_event_t* e = xcb_wait_for_event(conn)) {
            const bool exposed = (e->response_type & 0x7F) == XCB_EXPOSE;
            std::free(e);
            if (exposed)
                break;
        }
        const xcb_gcontext_t gc = xcb_generate_id(conn);
        xcb_create_gc(conn, gc, win, 0, nullptr);
        std::vector<std::uint32_t> row(std::size_t(where.width()));
        for (int y = 0; y < where.height(); ++y) {
            for (int x = 0; x < where.width(); ++x)
                row[std::size_t(x)] = pattern(x, y);
            xcb_put_image(conn, XCB_IMAGE_FORMAT_Z_PIXMAP, win, gc, std::uint16_t(where.width()), 1, 0,
                          std::int16_t(y), 0, s->root_depth, std::uint32_t(row.size() * 4),
                          reinterpret_cast<const std::uint8_t*>(row.data()));
        }
        std::free(xcb_get_input_focus_reply(conn, xcb_get_input_focus(conn), nullptr));  // round trip: drawn
        ready = true;
    }
    ~PatternWindow() { xcb_disconnect(conn); }

    // The expected screen colour (0x00BBGGRR) at screen point p; black off it.
    std::uint32_t at(QPoint p) const
    {
        if (!rect.contains(p))
            return 0;
        const std::uint32_t rgb = pattern(p.x() - rect.x(), p.y() - rect.y());
        return platform::fromQRgb(rgb);
    }

    QRect rect;
    bool ready = false;

private:
    xcb_connection_t* conn = nullptr;
    xcb_window_t win = 0;
};

class XcbScreenOnX : public ::testing::TestWithParam<bool> {
protected:
    static void SetUpTestSuite()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            return;
        // One window in the middle, one across the bottom-right corner of the screen.
        const xcb_screen_t* s = nullptr;
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        if (!xcb_connection_has_error(c)) {
            s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
            screenRect = QRect(0, 0, s->width_in_pixels, s->height_in_pixels);
        }
        xcb_disconnect(c);
        middle = std::make_unique<PatternWindow>(QRect(200, 150, 300, 220));
        corner = std::make_unique<PatternWindow>(
            QRect(screenRect.width() - 40, screenRect.height() - 30, 40, 30));
    }
    static void TearDownTestSuite()
    {
        middle.reset();
        corner.reset();
    }
    void SetUp() override
    {
        if (!middle || !middle->ready || !corner->ready)
            GTEST_SKIP() << "no X server with a 24-bit screen";
        if (GetParam())
            unsetenv("PLATFORM_XCB_NO_SHM");
        else
            setenv("PLATFORM_XCB_NO_SHM", "1", 1);
        screen = std::make_unique<XcbScreen>();
        ASSERT_TRUE(screen->ok());
        unsetenv("PLATFORM_XCB_NO_SHM");
    }

    std::uint32_t expected(QPoint p) const
    {
        const std::uint32_t m = middle->at(p);
        return m ? m : corner->at(p);
    }
    // Compares a grab of r with the two windows, outside them only where the
    // expectation is black off the screen.
    void expectGrabMatches(const QRect& r, const QImage& img, bool offScreenOnly)
    {
        ASSERT_EQ(img.size(), r.size());
        ASSERT_EQ(img.format(), QImage::Format_RGB32);
        int wrong = 0;
        for (int y = 0; y < r.height() && wrong < 5; ++y) {
            for (int x = 0; x < r.width() && wrong < 5; ++x) {
                const QPoint p = r.topLeft() + QPoint(x, y);
                const bool onScreen = screenRect.contains(p);
                const bool known = middle->rect.contains(p) || corner->rect.contains(p) || !onScreen;
                if (!known || (offScreenOnly && onScreen && !corner->rect.contains(p)))
                    continue;
                const std::uint32_t got = platform::fromQRgb(img.pixel(x, y)) & 0xFFFFFFu;
                if (got != expected(p)) {
                    ADD_FAILURE() << "at " << p.x() << "," << p.y() << std::hex << " got 0x" << got
                                  << " expected 0x" << expected(p);
                    ++wrong;
                }
                EXPECT_EQ(img.pixel(x, y) >> 24, 0xFFu);
            }
        }
    }

    static inline QRect screenRect;
    static inline std::unique_ptr<PatternWindow> middle, corner;
    std::unique_ptr<XcbScreen> screen;
};

TEST_P(XcbScreenOnX, ReportsTheSharedMemoryPathAsAsked)
{
    if (GetParam())
        EXPECT_TRUE(screen->usesShm()) << "the X server here offers MIT-SHM";
    else
        EXPECT_FALSE(screen->usesShm());
}

TEST_P(XcbScreenOnX, PixelReadsThePatternAndBlackOffTheScreen)
{
    const QPoint points[] = {{200, 150}, {201, 150}, {200, 151}, {350, 260}, {499, 369}};
    for (QPoint p : points)
        EXPECT_EQ(screen->pixel(p), expected(p)) << p.x() << "," << p.y();
    const QPoint last = screenRect.bottomRight();
    EXPECT_EQ(screen->pixel(last), expected(last));
    EXPECT_EQ(screen->pixel({-1, 10}), 0u);
    EXPECT_EQ(screen->pixel({screenRect.width(), 10}), 0u);
    EXPECT_EQ(screen->pixel({10, screenRect.height()}), 0u);
}

TEST_P(XcbScreenOnX, GrabsSmallAndLargeRectangles)
{
    const QRect rects[] = {QRect(210, 160, 20, 20), QRect(250, 200, 96, 96), QRect(200, 150, 300, 220)};
    QImage img;
    for (const QRect& r : rects) {
        ASSERT_TRUE(screen->grab(r, img));
        expectGrabMatches(r, img, false);
    }
}

TEST_P(XcbScreenOnX, GrabsLeavingTheScreenAreBlackOutside)
{
    const QRect rects[] = {
        QRect(screenRect.width() - 48, screenRect.height() - 48, 96, 96),  // bottom-right corner
        QRect(-48, -48, 96, 96),                                           // top-left corner
        QRect(screenRect.width(), 0, 30, 30),                              // wholly off the screen
    };
    QImage img;
    for (const QRect& r : rects) {
        img = QImage(r.size(), QImage::Format_RGB32);
        img.fill(Qt::red);  // a reused buffer: nothing of the old contents may remain
        ASSERT_TRUE(screen->grab(r, img));
        expectGrabMatches(r, img, true);
    }
}

TEST_P(XcbScreenOnX, ReusesTheCallersImage)
{
    QImage img(96, 96, QImage::Format_RGB32);
    const uchar* bits = img.constBits();
    ASSERT_TRUE(screen->grab(QRect(250, 200, 96, 96), img));
    EXPECT_EQ(img.constBits(), bits);
}

TEST_P(XcbScreenOnX, SnapshotIsTheWholeScreen)
{
    const QImage shot = screen->snapshot();
    ASSERT_EQ(shot.size(), screenRect.size());
    expectGrabMatches(middle->rect, shot.copy(middle->rect), false);
    expectGrabMatches(corner->rect, shot.copy(corner->rect), false);
}

TEST_P(XcbScreenOnX, AgreesWithQtsOwnGrab)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "Qt is not on X here";
    platform::QtScreen qt;
    const QRect r(180, 130, 96, 96);
    QImage a, b;
    ASSERT_TRUE(screen->grab(r, a));
    ASSERT_TRUE(qt.grab(r, b));
    int differing = 0;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            differing += (a.pixel(x, y) & 0xFFFFFFu) != (b.pixel(x, y) & 0xFFFFFFu);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(screen->geometry(), qt.geometry());
}

INSTANTIATE_TEST_SUITE_P(Paths, XcbScreenOnX, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "SharedMemory" : "GetImageOnly"; });

TEST(XcbScreenNoServer, AnUnreachableDisplayIsNotOkAndReadsBlack)
{
    XcbScreen screen(":4321");
    EXPECT_FALSE(screen.ok());
    EXPECT_EQ(screen.pixel({1, 1}), 0u);
    QImage img;
    EXPECT_FALSE(screen.grab(QRect(0, 0, 4, 4), img));
    ASSERT_EQ(img.size(), QSize(4, 4));
    EXPECT_EQ(img.pixel(2, 2) & 0xFFFFFFu, 0u);
}

} // namespace
