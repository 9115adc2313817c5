// SPDX-License-Identifier: GPL-3.0-or-later
// QtPlacement on the offscreen platform, whose windows get a frame of 2 pixels
// on every side (as a window manager's would be) and are placed exactly.
#include "placement_qt.h"
#include "qt_printers.h"
#include "session.h"
#include "test_rows.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

using platform::IPlacement;
using platform::QtPlacement;
using platform::WindowSystem;

namespace {

using test_rows::operator<<;
using test_rows::rowName;

// Checks that QtPlacement keeps windows on top, places them by their frame and covers a monitor,
// and that WindowSystem::of derives from a session what the program may do there. The placement
// tests build a window, act on it before or after its first show, wait until it is exposed and
// compare rectangles. Two kinds of rectangle must be kept apart: geometry() leaves the frame out,
// while frameGeometry() and frameRect() include it. The session tests run from a table, and the
// showOver tests at the end cover both ways of filling a monitor.
class Placement : public ::testing::Test {
protected:
    // Built without a WindowSystem; the first showOver test relies on this default placing windows
    // by itself.
    QtPlacement placement;

    // A fixed-size top-level window, as the programs' forms are.
    static std::unique_ptr<QWidget> form(Qt::WindowFlags flags = Qt::Window)
    {
        auto w = std::make_unique<QWidget>(nullptr, flags);
        // With the size fixed, showing the window cannot change it, so the tests can expect 200 by
        // 120 as plain numbers.
        w->setFixedSize(200, 120);
        return w;
    }
    static void showAndWait(QWidget& w)
    {
        w.show();
        // show() returns before the window is necessarily on screen, so geometry is compared only
        // after this wait.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    static QMargins offscreenFrame(QWidget& w)
    {
        // Asking for the id creates the native window without showing it; until then
        // windowHandle() may be null and there are no margins to read.
        w.winId();
        return w.windowHandle()->frameMargins();
    }
};

TEST_F(Placement, StayOnTopBeforeTheFirstShowKeepsTheWindowHiddenAndInItsPlace)
{
    auto w = form();
    w->setGeometry(100, 100, 200, 120);  // a place for the window itself, not its frame
    placement.setStayOnTop(w.get(), true, IPlacement::Show::No);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(placement.stayOnTop(w.get()));
    showAndWait(*w);
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(w->geometry(), QRect(100, 100, 200, 120));
}

TEST_F(Placement, StayOnTopOfAShownWindowChangesItInPlace)
{
    auto w = form();
    w->setGeometry(100, 100, 200, 120);
    showAndWait(*w);
    // Changing flags through QWidget::setWindowFlags hides a shown window and may re-create it.
    // The id is kept to prove that neither setting nor clearing the flag does that.
    const WId id = w->winId();
    placement.setStayOnTop(w.get(), true, IPlacement::Show::No);
    EXPECT_TRUE(w->isVisible());
    // Read from the QWindow, because the widget's own flags could change without the native window
    // following.
    EXPECT_TRUE(w->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(w->winId(), id) << "re-created";
    EXPECT_EQ(w->geometry(), QRect(100, 100, 200, 120));
    placement.setStayOnTop(w.get(), false);
    EXPECT_FALSE(placement.stayOnTop(w.get()));
    EXPECT_FALSE(w->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(w->winId(), id);
}

TEST_F(Placement, StayOnTopShowsAHiddenWindowOnlyWhenAsked)
{
    auto w = form();
    showAndWait(*w);
    w->hide();
    placement.setStayOnTop(w.get(), true, IPlacement::Show::No);
    EXPECT_FALSE(w->isVisible());
    // The window is already set to stay on top by the call before, so Show::Yes has to show it
    // even when the flag itself does not change.
    placement.setStayOnTop(w.get(), true, IPlacement::Show::Yes);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(Placement, FrameMovedBeforeTheFirstShowLandsThere)
{
    for (const bool onTop : {false, true}) {
        auto w = form();
        placement.setStayOnTop(w.get(), onTop, IPlacement::Show::No);
        placement.moveFrame(w.get(), QPoint(300, 200));
        EXPECT_FALSE(w->isVisible());
        // Read after moveFrame, so that the test does not create the native window before the
        // placement has had to deal with its absence.
        const QMargins m = offscreenFrame(*w);
        // With empty margins the frame and the window would be the same rectangle, and the checks
        // below could not tell them apart.
        ASSERT_FALSE(m.isNull());
        // With 2 pixels on every side the frame is 204 by 124 at (300, 200), which puts the
        // window's own corner at (302, 202).
        const QRect expected(300, 200, 200 + m.left() + m.right(), 120 + m.top() + m.bottom());
        EXPECT_EQ(placement.frameRect(w.get()), expected) << "before show, on top " << onTop;
        showAndWait(*w);
        EXPECT_EQ(w->frameGeometry(), expected) << "on top " << onTop;
        EXPECT_EQ(placement.frameRect(w.get()), expected);
    }
}

TEST_F(Placement, FrameMovedWhileShownOrAfterAFramePlaceOfQt)
{
    auto w = form();
    w->move(50, 50);  // QWidget::move places a window's frame
    // Qt already holds a frame place from move(), and the later call has to win over it.
    placement.moveFrame(w.get(), QPoint(30, 700));
    showAndWait(*w);
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(30, 700));
    placement.moveFrame(w.get(), QPoint(10, 20));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(10, 20));
    EXPECT_EQ(placement.frameRect(w.get()), w->frameGeometry());
    EXPECT_EQ(w->size(), QSize(200, 120));
}

TEST_F(Placement, AWindowPlacedBeforeShowStillFitsItsContents)
{
    // No size is set on the window itself, so Qt fits it to the layout on first show. An explicit
    // resize or setGeometry turns that fitting off, which is what placing a window early could do
    // by accident.
    auto make = [] {
        auto w = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(w.get());
        auto* label = new QLabel(QStringLiteral("text"));
        label->setFixedSize(150, 90);
        layout->addWidget(label);
        return w;
    };
    // Shown without being placed, as the measure of the size the layout asks for.
    auto plain = make();
    showAndWait(*plain);
    auto placed = make();
    placement.moveFrame(placed.get(), QPoint(400, 300));
    const QSize expected = plain->size();
    // Asked before the placed window is shown, so frameRect must already count with the size it
    // will get from its layout.
    EXPECT_EQ(placement.frameRect(placed.get()).size(), plain->frameGeometry().size());
    showAndWait(*placed);
    EXPECT_EQ(placed->size(), expected);
    EXPECT_EQ(placed->frameGeometry().topLeft(), QPoint(400, 300));
}

TEST_F(Placement, AFramelessWindowIsItsOwnFrame)
{
    auto w = form(Qt::Window | Qt::FramelessWindowHint);
    placement.moveFrame(w.get(), QPoint(70, 80));
    // No margins are added here: the size stays 200 by 120, and the frame's corner is the window's
    // corner.
    EXPECT_EQ(placement.frameRect(w.get()), QRect(70, 80, 200, 120));
    showAndWait(*w);
    EXPECT_EQ(w->geometry(), QRect(70, 80, 200, 120));
}

// ---- what the session's window system lets the program do ----

struct WindowSystemCase {
    const char* name;
    const char* waylandDisplay;
    const char* sessionType;
    const char* qtPlatform;
    // Decides between rows that use xcb in a Wayland session: true leads to kXWayland, false to
    // kX11. Outside such a session it changes nothing, as the X11 row has true as well.
    bool xwayland;
    WindowSystem expected;
};

class WindowSystems : public ::testing::TestWithParam<WindowSystemCase> {};

TEST_P(WindowSystems, FollowTheSession)
{
    const WindowSystemCase& c = GetParam();
    const platform::session::Environment env{QString::fromLatin1(c.waylandDisplay), QString::fromLatin1(c.sessionType),
                                             QString(), QString::fromLatin1(c.qtPlatform), c.xwayland};
    const WindowSystem ws = WindowSystem::of(env);
    EXPECT_EQ(ws.placesAreOwn, c.expected.placesAreOwn);
    EXPECT_EQ(ws.masksShow, c.expected.masksShow);
    EXPECT_EQ(ws.fullScreenCovers, c.expected.fullScreenCovers);
    // The placement must pass on the answers it was given. The effect of fullScreenCovers is
    // tested through showOver further down.
    const QtPlacement placement(ws);
    EXPECT_EQ(placement.placesAreOwn(), c.expected.placesAreOwn);
    EXPECT_EQ(placement.masksShow(), c.expected.masksShow);
}

// Plain X11 grants the first two abilities, XWayland none, and native Wayland just the third, with
// which showOver goes full screen.
constexpr WindowSystem kX11{true, true, false};
constexpr WindowSystem kXWayland{false, false, false};
constexpr WindowSystem kNative{false, false, true};
// The Qt platform counts as well as the session: "wayland-0" with "wayland" gives kNative on the
// wayland plugin but kX11 on offscreen. For xcb either the display or the session type is enough
// to recognise Wayland.
const WindowSystemCase kWindowSystems[] = {
    {"X11", "", "x11", "xcb", true, kX11},
    {"NativeWayland", "wayland-0", "wayland", "wayland", true, kNative},
    {"WaylandEglPlugin", "wayland-1", "", "wayland-egl", true, kNative},
    {"XWaylandByDisplay", "wayland-0", "", "xcb", true, kXWayland},
    {"XWaylandBySessionType", "", "wayland", "xcb", true, kXWayland},
    // An X server of its own (Xvfb) inside a Wayland desktop is plain X11.
    {"XvfbInWayland", "wayland-0", "wayland", "xcb", false, kX11},
    // Widget tests on a Wayland desktop place their windows themselves.
    {"OffscreenInWayland", "wayland-0", "wayland", "offscreen", true, kX11},
};
INSTANTIATE_TEST_SUITE_P(Sessions, WindowSystems, ::testing::ValuesIn(kWindowSystems), rowName<WindowSystemCase>);

TEST_F(Placement, ShowOverPlacesTheWindowOnTheMonitorWhereThePlaceIsTheProgramsOwn)
{
    auto w = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    const QRect monitor = QGuiApplication::primaryScreen()->geometry();
    placement.showOver(w.get(), monitor);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_EQ(w->geometry(), monitor);
    // Nothing in this test asks for it, so showOver has to set stay-on-top itself.
    EXPECT_TRUE(placement.stayOnTop(w.get()));
    // The monitor is covered by geometry alone, without the full-screen state.
    EXPECT_FALSE(w->isFullScreen());
}

TEST_F(Placement, ShowOverShowsTheWindowFullScreenOnTheMonitorsScreenWhereTheCompositorPlaces)
{
    // The abilities are given by hand, so this branch runs on the offscreen platform without a
    // compositor.
    QtPlacement native(WindowSystem{false, false, true});
    auto w = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    QScreen* screen = QGuiApplication::primaryScreen();
    // Only a rectangle is passed, and the right screen has to be found from it.
    native.showOver(w.get(), screen->geometry());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_TRUE(w->isFullScreen());
    EXPECT_EQ(w->screen(), screen);
    EXPECT_EQ(w->geometry(), screen->geometry());
    w->hide();
    EXPECT_FALSE(w->isVisible());
}

}  // namespace
