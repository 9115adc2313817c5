// SPDX-License-Identifier: GPL-3.0-or-later
// XcbScreen and XcbPointer against a real X server. Needs DISPLAY; the
// end-to-end tier runs it (tests/e2e/tavlin_pick_screen_xcb.sh on one monitor,
// tests/e2e/platform_monitors.sh on two, scaled and not).
//
// The test puts windows of its own with a known pattern on the screen (override
// redirect, so no window manager moves them) and reads them back through every
// path: one pixel, small and large grabs with and without shared memory, grabs
// that leave the screen or fall between monitors, the snapshot, and Qt's own
// grab for comparison. It also warps the pointer and reads it back, and paints
// under a watched rectangle.
//
// PLATFORM_TEST_MONITORS ("NAME=WxH+X+Y,...", primary first, as xserver.sh
// --monitors sets them up) says which monitors the server has; without it, one
// covering the root window.
#include "pointer_xcb.h"
#include "screen_native.h"
#include "screen_qt.h"
#include "screen_xcb.h"
#include "xcb_connection.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using platform::XcbScreen;

// Readable rectangles and points in failures.
void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << p.x() << "," << p.y();
}

namespace {

// The pattern's colour at window pixel (x, y), as 0x00RRGGBB; `shift` gives
// another pattern.
std::uint32_t pattern(int x, int y, int shift = 0)
{
    x += shift;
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
                          std::uint16_t(where.width()), std::uint16_t(where.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          s->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        xcb_map_window(conn, win);
        xcb_flush(conn);
        while (xcb_generic_event_t* e = xcb_wait_for_event(conn)) {
            const bool exposed = (e->response_type & 0x7F) == XCB_EXPOSE;
            std::free(e);
            if (exposed)
                break;
        }
        gc = xcb_generate_id(conn);
        xcb_create_gc(conn, gc, win, 0, nullptr);
        depth = s->root_depth;
        paint(0);
        ready = true;
    }
    ~PatternWindow() { xcb_disconnect(conn); }

    // Paints the pattern (another one for another `shift`) and waits until the
    // server has it.
    void paint(int shift)
    {
        std::vector<std::uint32_t> row(std::size_t(rect.width()));
        for (int y = 0; y < rect.height(); ++y) {
            for (int x = 0; x < rect.width(); ++x)
                row[std::size_t(x)] = pattern(x, y, shift);
            xcb_put_image(conn, XCB_IMAGE_FORMAT_Z_PIXMAP, win, gc, std::uint16_t(rect.width()), 1, 0, std::int16_t(y),
                          0, depth, std::uint32_t(row.size() * 4), reinterpret_cast<const std::uint8_t*>(row.data()));
        }
        std::free(xcb_get_input_focus_reply(conn, xcb_get_input_focus(conn), nullptr));  // round trip: drawn
    }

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
    xcb_gcontext_t gc = 0;
    std::uint8_t depth = 24;
};

// The X server's root window, or an empty rectangle without a server.
QRect rootRect()
{
    QRect r;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (!xcb_connection_has_error(c)) {
        const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        r = QRect(0, 0, s->width_in_pixels, s->height_in_pixels);
    }
    xcb_disconnect(c);
    return r;
}

// The monitors the server is set up with, primary first (see the top).
std::vector<QRect> expectedMonitors()
{
    const QString given = qEnvironmentVariable("PLATFORM_TEST_MONITORS");
    if (given.isEmpty())
        return {rootRect()};
    std::vector<QRect> out;
    static const QRegularExpression re(QStringLiteral("^(?:\\w+=)?(\\d+)x(\\d+)\\+(\\d+)\\+(\\d+)$"));
    for (const QString& m : given.split(QLatin1Char(','))) {
        const QRegularExpressionMatch g = re.match(m);
        if (g.hasMatch())
            out.emplace_back(g.captured(3).toInt(), g.captured(4).toInt(), g.captured(1).toInt(),
                             g.captured(2).toInt());
    }
    return out;
}

// Bytes of System V shared memory that this process created and that still
// exist (attached somewhere, or not yet removed).
std::size_t sharedMemoryOfThisProcess()
{
    std::ifstream f("/proc/sysvipc/shm");
    std::string line;
    std::getline(f, line);  // the heading
    std::size_t total = 0;
    while (std::getline(f, line)) {
        std::istringstream fields(line);
        long long key = 0, id = 0, perms = 0, size = 0, cpid = 0;
        if (fields >> key >> id >> perms >> size >> cpid && cpid == getpid())
            total += std::size_t(size);
    }
    return total;
}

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
        corner = std::make_unique<PatternWindow>(QRect(screenRect.width() - 40, screenRect.height() - 30, 40, 30));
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
                    ADD_FAILURE() << "at " << p.x() << "," << p.y() << std::hex << " got 0x" << got << " expected 0x"
                                  << expected(p);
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
        QRect(-48, -48, 96, 96),  // top-left corner
        QRect(screenRect.width(), 0, 30, 30),  // wholly off the screen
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
    EXPECT_EQ(screen->desktop(), screenRect);
    expectGrabMatches(middle->rect, shot.copy(middle->rect), false);
    expectGrabMatches(corner->rect, shot.copy(corner->rect), false);
}

TEST_P(XcbScreenOnX, SnapshotLeavesNoSharedMemoryBehind)
{
    // Only the one small segment that grabs reuse may stay; reads larger than
    // it, the snapshot of the whole screen too, leave nothing more.
    for (int i = 0; i < 2; ++i) {
        QImage shot = screen->snapshot();
        ASSERT_FALSE(shot.isNull());
        QImage big;
        ASSERT_TRUE(screen->grab(QRect(0, 0, 700, 500), big));
        expectGrabMatches(QRect(0, 0, 700, 500), big, false);
    }
    EXPECT_LE(sharedMemoryOfThisProcess(), XcbScreen::kKeptSegmentBytes);
    QImage small;
    ASSERT_TRUE(screen->grab(QRect(250, 200, 96, 96), small));
    expectGrabMatches(QRect(250, 200, 96, 96), small, false);
    EXPECT_LE(sharedMemoryOfThisProcess(), XcbScreen::kKeptSegmentBytes);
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
                         [](const auto& row) { return row.param ? "SharedMemory" : "GetImageOnly"; });

// The desktop of every monitor, with windows across each monitor's corners, so
// that their parts off every monitor (between monitors, off the root) must read
// black. The parameter turns RandR off, so that Xinerama (the server's own, or
// RandR's rendering of it) gives the monitors.
class DesktopOnX : public ::testing::TestWithParam<bool> {
protected:
    static void SetUpTestSuite()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            return;
        monitorRects = expectedMonitors();
        for (const QRect& m : monitorRects) {
            windows.push_back(std::make_unique<PatternWindow>(QRect(m.topLeft() - QPoint(20, 20), QSize(60, 50))));
            windows.push_back(std::make_unique<PatternWindow>(QRect(m.bottomRight() - QPoint(39, 29), QSize(60, 50))));
        }
    }
    static void TearDownTestSuite() { windows.clear(); }
    void SetUp() override
    {
        if (windows.empty() || !windows.front()->ready)
            GTEST_SKIP() << "no X server with a 24-bit screen";
        if (GetParam())
            setenv("PLATFORM_XCB_NO_RANDR", "1", 1);
        screen = std::make_unique<XcbScreen>();
        unsetenv("PLATFORM_XCB_NO_RANDR");
        ASSERT_TRUE(screen->ok());
    }

    static bool onAMonitor(QPoint p)
    {
        for (const QRect& m : monitorRects)
            if (m.contains(p))
                return true;
        return false;
    }
    // Every pixel of `img` (holding `r`) that lies in a window, or on no monitor.
    static void expectMatches(const QRect& r, const QImage& img, const char* what)
    {
        ASSERT_EQ(img.size(), r.size()) << what;
        int wrong = 0;
        for (int y = 0; y < r.height() && wrong < 5; ++y) {
            for (int x = 0; x < r.width() && wrong < 5; ++x) {
                const QPoint p = r.topLeft() + QPoint(x, y);
                std::uint32_t want = 0;  // black off every monitor
                bool known = !onAMonitor(p);
                if (!known) {
                    // The last window mapped is on top.
                    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
                        if ((*it)->rect.contains(p)) {
                            want = (*it)->at(p);
                            known = true;
                            break;
                        }
                    }
                }
                if (!known)
                    continue;
                const std::uint32_t got = platform::fromQRgb(img.pixel(x, y)) & 0xFFFFFFu;
                if (got != want) {
                    ADD_FAILURE() << what << " at " << p.x() << "," << p.y() << std::hex << " got 0x" << got
                                  << " expected 0x" << want;
                    ++wrong;
                }
            }
        }
    }

    static inline std::vector<QRect> monitorRects;
    static inline std::vector<std::unique_ptr<PatternWindow>> windows;
    std::unique_ptr<XcbScreen> screen;
};

TEST_P(DesktopOnX, MonitorsAreTheServersExactRectanglesInQtsLayout)
{
    const std::vector<platform::Monitor> monitors = screen->monitors();
    ASSERT_EQ(monitors.size(), monitorRects.size());
    const QList<QScreen*> qt = QGuiApplication::screens();
    ASSERT_EQ(qsizetype(monitors.size()), qt.size());
    QRect bounds;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        EXPECT_EQ(monitors[i].device, monitorRects[i]) << "monitor " << i;
        EXPECT_EQ(monitors[i].logical, qt[qsizetype(i)]->geometry()) << "monitor " << i;
        EXPECT_EQ(monitors[i].ratio, qt[qsizetype(i)]->devicePixelRatio()) << "monitor " << i;
        bounds = bounds.united(monitorRects[i]);
    }
    EXPECT_EQ(screen->desktop(), bounds);
    EXPECT_EQ(screen->geometry(), monitorRects.front());
    EXPECT_EQ(screen->workArea(), monitorRects.front()) << "no panels here";
}

TEST_P(DesktopOnX, GrabsReadEveryMonitorAndBlackOffThem)
{
    QImage img;
    for (const auto& w : windows) {
        const QRect r = w->rect.adjusted(-5, -5, 5, 5);
        ASSERT_TRUE(screen->grab(r, img));
        expectMatches(r, img, "XCB grab");
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            platform::QtScreen qt;
            ASSERT_TRUE(qt.grab(r, img));
            expectMatches(r, img, "Qt grab");
        }
    }
}

TEST_P(DesktopOnX, SnapshotCoversTheDesktop)
{
    const QRect desktop = screen->desktop();
    const QImage shot = screen->snapshot();
    ASSERT_EQ(shot.size(), desktop.size());
    for (const auto& w : windows) {
        const QRect r = w->rect.adjusted(-5, -5, 5, 5).intersected(desktop);
        expectMatches(r, shot.copy(r.translated(-desktop.topLeft())), "snapshot");
    }
}

INSTANTIATE_TEST_SUITE_P(Monitors, DesktopOnX, ::testing::Values(false, true),
                         [](const auto& row) { return row.param ? "Xinerama" : "RandR"; });

// The pointer on the screen's own connection, in device pixels whatever Qt's scaling.
TEST(XcbPointerOnX, AWarpedPixelReadsBackExactly)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X server";
    auto connection = std::make_shared<platform::XcbConnection>();
    ASSERT_TRUE(connection->ok());
    platform::XcbPointer pointer(connection);
    // Another client's view of the pointer.
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    for (const QRect& m : expectedMonitors()) {
        const QPoint points[] = {m.topLeft(), m.topLeft() + QPoint(1, 1), m.topLeft() + QPoint(333, 217),
                                 m.bottomRight()};
        for (QPoint p : points) {
            pointer.warp(p);
            EXPECT_EQ(pointer.position(), p);
            xcb_query_pointer_reply_t* r = xcb_query_pointer_reply(other, xcb_query_pointer(other, root), nullptr);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(QPoint(r->root_x, r->root_y), p) << "the server's pointer";
            std::free(r);
        }
    }
    xcb_disconnect(other);
}

// While a button pressed on the program's window is held, the pointer is read
// off the events the grab brings, without asking the server; once the grab may
// be gone (the window hidden), after a pause, or after the release, the server
// is asked again. Moves are another client's warps, as a user's moves would come.
TEST(XcbPointerOnX, HeldOnOurWindowMovesAreReadOffTheEvents)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "Qt is not on X here";
    if (std::system("command -v xdotool >/dev/null") != 0)
        GTEST_SKIP() << "xdotool presses the button";
    auto connection = std::make_shared<platform::XcbConnection>();
    ASSERT_TRUE(connection->ok());
    platform::XcbPointer pointer(connection);
    xcb_connection_t* own = connection->get();
    // Requests position() sends on the pointer's connection.
    const auto requests = [&] {
        const unsigned before = xcb_no_operation(own).sequence;
        const QPoint p = pointer.position();
        const unsigned after = xcb_no_operation(own).sequence;
        return std::pair(p, after - before - 1);
    };
    xcb_connection_t* user = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(user)).data->root;
    const auto move = [&](QPoint p) {
        xcb_warp_pointer(user, XCB_NONE, root, 0, 0, 0, 0, std::int16_t(p.x()), std::int16_t(p.y()));
        xcb_flush(user);
    };
    const auto waitFor = [](const std::function<bool()>& done) {  // until done(), 3 s at most
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    };

    const QRect m = expectedMonitors().front();
    QWindow window;
    window.setFlags(Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
    window.setGeometry(QRect(window.screen()->geometry().topLeft() + QPoint(40, 40), QSize(120, 90)));
    window.show();
    ASSERT_TRUE(waitFor([&] { return window.isExposed(); }));
    xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
        user, xcb_translate_coordinates(user, xcb_window_t(window.winId()), root, 0, 0), nullptr);
    ASSERT_NE(at, nullptr);
    const QPoint inside(at->dst_x + 30, at->dst_y + 20);
    std::free(at);

    pointer.warp(inside);
    EXPECT_EQ(requests(), std::pair(inside, 1u)) << "not held: the server is asked";
    ASSERT_EQ(std::system("xdotool mousedown 1"), 0);
    ASSERT_TRUE(waitFor([&] { return pointer.followsEvents(); }));
    EXPECT_EQ(requests(), std::pair(inside, 0u));

    const QPoint points[] = {inside + QPoint(1, 0), m.topLeft() + QPoint(333, 217), m.bottomRight(),
                             expectedMonitors().back().topLeft() + QPoint(1, 1)};
    for (QPoint p : points) {
        move(p);
        ASSERT_TRUE(waitFor([&] { return pointer.followsEvents() && requests().first == p; })) << p.x() << "," << p.y();
        EXPECT_EQ(requests(), std::pair(p, 0u));
    }
    // Our own warp is where the pointer is at once.
    pointer.warp(inside + QPoint(5, 6));
    EXPECT_EQ(requests(), std::pair(inside + QPoint(5, 6), 0u));
    // A pause without events: the server is asked.
    QThread::msleep(150);
    EXPECT_EQ(requests(), std::pair(inside + QPoint(5, 6), 1u));

    // The window hidden ends the grab; moves no longer reach us.
    window.hide();
    const auto settle = [](int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    settle(200);  // the window unmapped on the server
    move(m.topLeft() + QPoint(7, 9));
    settle(200);  // whatever comes
    EXPECT_EQ(pointer.position(), m.topLeft() + QPoint(7, 9));
    ASSERT_EQ(std::system("xdotool mouseup 1"), 0);

    // Released over our window: asked again.
    window.show();
    ASSERT_TRUE(waitFor([&] { return window.isExposed(); }));
    move(inside);
    ASSERT_EQ(std::system("xdotool mousedown 1"), 0);
    ASSERT_TRUE(waitFor([&] { return pointer.followsEvents(); }));
    ASSERT_EQ(std::system("xdotool mouseup 1"), 0);
    EXPECT_TRUE(waitFor([&] { return !pointer.followsEvents(); }));
    move(inside + QPoint(2, 2));
    EXPECT_EQ(requests(), std::pair(inside + QPoint(2, 2), 1u));
    xcb_disconnect(user);
}

TEST(XcbPointerOnX, HidingIsQtsOverrideCursorAndDoesNotNest)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X server";
    platform::XcbPointer pointer(std::make_shared<platform::XcbConnection>());
    pointer.hide();
    pointer.hide();
    ASSERT_TRUE(pointer.hidden());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    pointer.show();
    EXPECT_FALSE(pointer.hidden());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(NativeBackendOnX, GivesTheScreenAndThePointerTogether)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "Qt is not on X here";
    platform::NativeBackend native = platform::makeNativeBackend();
    ASSERT_NE(native.screen, nullptr);
    ASSERT_NE(native.pointer, nullptr);
    EXPECT_NE(dynamic_cast<XcbScreen*>(native.screen.get()), nullptr);
    const QPoint p = expectedMonitors().front().topLeft() + QPoint(41, 43);
    native.pointer->warp(p);
    EXPECT_EQ(native.pointer->position(), p);
}

// Screen changes under a watched rectangle, by DAMAGE; the parameter turns it off.
class ChangesOnX : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no X server";
        if (GetParam())
            setenv("PLATFORM_XCB_NO_DAMAGE", "1", 1);
        screen = std::make_unique<XcbScreen>();
        unsetenv("PLATFORM_XCB_NO_DAMAGE");
        ASSERT_TRUE(screen->ok());
        square = QRect(expectedMonitors().front().topLeft() + QPoint(600, 400), QSize(96, 96));
        // The pointer well away, so that no cursor is drawn near the square.
        platform::XcbPointer(std::make_shared<platform::XcbConnection>()).warp(square.topLeft() - QPoint(300, 300));
    }
    // A look as the magnifier takes it: ask, grab when told so.
    bool look()
    {
        const bool maybe = screen->mayHaveChanged(square, mark);
        if (maybe)
            screen->grab(square, img);
        return maybe;
    }
    // A round trip on the screen's connection: whatever the server did before is
    // on its way to us.
    void sync() { screen->pixel(QPoint(0, 0)); }

    std::unique_ptr<XcbScreen> screen;
    QRect square;
    platform::ScreenMark mark;
    QImage img;
};

TEST_P(ChangesOnX, APaintUnderTheSquareShowsAndNothingElseDoes)
{
    const bool watching = !GetParam();
    EXPECT_TRUE(look()) << "the first look";
    // A new rectangle is grabbed without reading the server's reports: what it
    // reported before that grab (the windows of the tests before) is read at the
    // next look at the same rectangle, at the cost of one grab.
    look();
    sync();
    EXPECT_EQ(look(), !watching) << "nothing changed";
    EXPECT_EQ(screen->watchesChanges(), watching);

    PatternWindow beside(QRect(square.topRight() + QPoint(20, 0), QSize(50, 50)));
    ASSERT_TRUE(beside.ready);
    sync();
    EXPECT_EQ(look(), !watching) << "a window beside the square";

    PatternWindow under(QRect(square.center(), QSize(30, 30)));
    ASSERT_TRUE(under.ready);
    sync();
    EXPECT_TRUE(look()) << "a window under the square";
    const QPoint inside = square.center() - square.topLeft() + QPoint(3, 4);
    EXPECT_EQ(platform::fromQRgb(img.pixel(inside)) & 0xFFFFFFu, under.at(square.center() + QPoint(3, 4)));
    sync();
    EXPECT_EQ(look(), !watching) << "nothing changed since";

    // The same place painted again: the server reports it again.
    under.paint(1);
    sync();
    EXPECT_TRUE(look()) << "painted again";
    EXPECT_EQ(platform::fromQRgb(img.pixel(inside)) & 0xFFFFFFu, platform::fromQRgb(pattern(3, 4, 1)));
    beside.paint(1);
    sync();
    EXPECT_EQ(look(), !watching) << "the window beside painted again";
    EXPECT_TRUE(screen->mayHaveChanged(square.translated(1, 0), mark)) << "another rectangle";
}

// Runs the event loop (sleeping in it between looks, as the program does) until
// `done` or `ms` milliseconds have passed.
template <typename Done>
bool runLoopUntil(Done done, int ms)
{
    QEventLoop loop;
    QTimer poll;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > ms)
            loop.quit();
    });
    poll.start(5);
    loop.exec();
    return done();
}

TEST_P(ChangesOnX, AWakeComesFromTheLoopForAChangeAndNotForAStillScreen)
{
    const bool watching = !GetParam();
    int wakes = 0;
    EXPECT_EQ(screen->setChangeWake([&] { ++wakes; }), watching);
    EXPECT_TRUE(look());
    sync();
    if (!watching) {
        PatternWindow under(QRect(square.center(), QSize(30, 30)));
        runLoopUntil([&] { return wakes > 0; }, 200);
        EXPECT_EQ(wakes, 0) << "no wake without DAMAGE";
        return;
    }
    // The server reports the whole root once when the watching starts.
    runLoopUntil([&] { return false; }, 50);
    const int started = wakes;
    runLoopUntil([&] { return wakes > started; }, 200);
    EXPECT_EQ(wakes, started) << "a still screen wakes nobody";

    // A change, its event read from the socket while the loop sleeps.
    PatternWindow under(QRect(square.center(), QSize(30, 30)));
    ASSERT_TRUE(under.ready);
    ASSERT_TRUE(runLoopUntil([&] { return wakes > 0; }, 2000)) << "a window under the square";
    EXPECT_TRUE(look());
    runLoopUntil([&] { return false; }, 50);
    const int settled = wakes;

    // A change whose event came in with a reply (the pixel read below) and waits
    // in XCB's queue, where the socket shows nothing: the loop takes it before
    // it sleeps.
    under.paint(1);
    sync();
    ASSERT_TRUE(runLoopUntil([&] { return wakes > settled; }, 2000)) << "an event read with a reply";
    EXPECT_TRUE(look());

    // A new window elsewhere wakes at most once (the waiter asks about its own
    // square and finds nothing), and its repaints wake nobody after that while
    // the looks find the square unchanged: a magnifier's own window repainting
    // after each look costs nothing.
    PatternWindow beside(QRect(square.topRight() + QPoint(20, 0), QSize(50, 50)));
    ASSERT_TRUE(beside.ready);
    runLoopUntil([&] { return false; }, 50);
    EXPECT_FALSE(look());
    const int before = wakes;
    beside.paint(1);
    beside.paint(2);
    sync();
    runLoopUntil([&] { return wakes > before; }, 200);
    EXPECT_EQ(wakes, before) << "the window beside the square painted again";
    EXPECT_FALSE(look());

    // Ended: no more calls.
    EXPECT_TRUE(screen->setChangeWake({}));
    const int ended = wakes;
    under.paint(2);
    runLoopUntil([&] { return wakes > ended; }, 200);
    EXPECT_EQ(wakes, ended);

    // Set again: the change made meanwhile, which no look has seen, calls.
    EXPECT_TRUE(screen->setChangeWake([&] { ++wakes; }));
    EXPECT_TRUE(runLoopUntil([&] { return wakes > ended; }, 2000)) << "a change made while nobody waited";
    EXPECT_TRUE(look());
    EXPECT_TRUE(screen->setChangeWake({}));
}

INSTANTIATE_TEST_SUITE_P(Watch, ChangesOnX, ::testing::Values(false, true),
                         [](const auto& row) { return row.param ? "WithoutDamage" : "Damage"; });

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

}  // namespace
