// SPDX-License-Identifier: GPL-3.0-or-later
// The frozen desktop's windows on the offscreen platform, with fake services:
// one window over each monitor showing its part of the snapshot one image pixel
// to one device pixel, the pixel under the pointer, clicks, nudges of the
// pointer or of the cross-hair, and everything given back on close.
#include "platform/frozen_desktop_view.h"

#include "fake_services.h"
#include "test_rows.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using platform::FrozenDesktop;
using platform::Monitor;

namespace {

using test_rows::operator<<;
using test_rows::rowName;

// 0x00BBGGRR of device pixel (x, y): every pixel of a small patch its own.
std::uint32_t colourOf(QPoint d)
{
    return (unsigned(d.x()) & 0xFFu) | ((unsigned(d.y()) & 0xFFu) << 8) | (0x80u << 16);
}

// A pointer event at the logical screen position `global`, as Qt on X hands it
// to a window `w`: the position in the window keeps its fractions, the widget's
// own and the global position come rounded to whole logical pixels.
void send(QWidget* w, QEvent::Type type, QPointF global, Qt::MouseButton button = Qt::LeftButton)
{
    if (type == QEvent::MouseMove)
        button = Qt::NoButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    const QPointF inWindow = global - QPointF(w->geometry().topLeft());
    QMouseEvent e(type, QPointF(inWindow.toPoint()), inWindow, QPointF(global.toPoint()), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Where Qt reports a pointer `into` device pixel `d` of monitor `m` (0 at the
// pixel's top-left corner, 0.5 at its centre).
QPointF logicalOf(const Monitor& m, QPoint d, double into = 0)
{
    const QPointF o = m.device.topLeft();
    return o + (QPointF(d) + QPointF(into, into) - o) / m.ratio;
}

class Frozen : public ::testing::Test {
protected:
    platform::FakeServices fakes;
    std::unique_ptr<QWidget> first = std::make_unique<QWidget>(nullptr, FrozenDesktop::kWindowFlags);
    std::unique_ptr<FrozenDesktop> desktop;

    ~Frozen() override
    {
        desktop.reset();
        first.reset();
    }
    void make(FrozenDesktop::Options options = {})
    {
        options.title = QStringLiteral("Frozen");
        desktop = std::make_unique<FrozenDesktop>(fakes.services(), *first, options);
    }
    // Every monitor's pixels their own colour, where the test's monitors are.
    void paintScreen(const std::vector<Monitor>& monitors)
    {
        fakes.screen.setMonitors(monitors);
        for (const Monitor& m : monitors)
            for (int y = m.device.top(); y <= m.device.bottom(); ++y)
                for (int x = m.device.left(); x <= m.device.right(); ++x)
                    fakes.screen.image.setPixel(QPoint(x, y) - fakes.screen.origin,
                                                platform::toQRgb(colourOf(QPoint(x, y))));
    }
    void open()
    {
        desktop->open();
        ASSERT_TRUE(desktop->isOpen());
    }
    // The device pixels the view of `w` paints, at its monitor's scale.
    QImage painted(QWidget* w)
    {
        const Monitor& m = *desktop->monitorOf(w);
        QImage out(m.device.size(), QImage::Format_RGB32);
        out.setDevicePixelRatio(m.ratio);
        out.fill(Qt::magenta);
        desktop->view(w)->render(&out, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return out;
    }
};

// ---- One window over each monitor ----

struct LayoutCase {
    const char* name;
    std::vector<Monitor> monitors;  // primary first, as the window system has them
};

class FrozenLayouts : public Frozen, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(FrozenLayouts, EachMonitorsWindowShowsItsPartOneImagePixelToOneDevicePixel)
{
    const auto& monitors = GetParam().monitors;
    paintScreen(monitors);
    make();
    QSignalSpy showing(desktop.get(), &FrozenDesktop::aboutToShow);
    open();
    EXPECT_EQ(showing.count(), 1);
    EXPECT_EQ(fakes.screen.snapshots, 1);
    EXPECT_EQ(desktop->snapshot().size(), fakes.screen.desktop().size());
    EXPECT_EQ(desktop->origin(), fakes.screen.desktop().topLeft());
    const std::vector<QWidget*> windows = desktop->windows();
    ASSERT_EQ(windows.size(), monitors.size());
    EXPECT_EQ(windows.front(), first.get());
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        SCOPED_TRACE(i);
        const Monitor& m = monitors[i];
        QWidget* w = windows[i];
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(fakes.placement.stayOnTop(w));
        EXPECT_EQ(w->windowFlags(), FrozenDesktop::kWindowFlags);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Frozen"));
        EXPECT_EQ(w->geometry(), m.logical);
        EXPECT_EQ(*desktop->monitorOf(w), m);
        EXPECT_EQ(desktop->view(w)->geometry(), w->rect());
        EXPECT_EQ(desktop->windowAt(m.device.center()), w);
        // On the snapshot's own pixels, from the monitor's corner on.
        const QImage shown = desktop->shownBy(w);
        const QPoint at = m.device.topLeft() - desktop->origin();
        EXPECT_EQ(shown.constBits(),
                  desktop->snapshot().constBits() + at.y() * desktop->snapshot().bytesPerLine() + at.x() * 4);
        EXPECT_EQ(shown.devicePixelRatio(), m.ratio);
        // Painted at the monitor's scale, each device pixel is the screen's own:
        // no blur, no offset, no pixel doubled or dropped.
        const QImage p = painted(w);
        int wrong = 0;
        QPoint firstWrong;
        for (int y = 0; y < m.device.height(); ++y)
            for (int x = 0; x < m.device.width(); ++x) {
                const QPoint d = m.device.topLeft() + QPoint(x, y);
                if (platform::fromQRgb(p.pixel(x, y)) != colourOf(d) && wrong++ == 0)
                    firstWrong = d;
            }
        EXPECT_EQ(wrong, 0) << "first wrong device pixel " << firstWrong.x() << "," << firstWrong.y();
    }
    EXPECT_EQ(desktop->view(first.get()), desktop->firstView());
    EXPECT_EQ(desktop->view(nullptr), nullptr);
    EXPECT_TRUE(desktop->shownBy(nullptr).isNull());
}

const LayoutCase kLayouts[] = {
    {"one_unscaled", {Monitor::scaled(QRect(0, 0, 320, 240), 1.0)}},
    {"one_scaled_1_5", {{QRect(0, 0, 214, 160), 1.5, QRect(0, 0, 320, 240)}}},
    {"primary_2_and_left_above_1",
     {Monitor::scaled(QRect(0, 0, 160, 120), 2.0), Monitor::scaled(QRect(-400, -300, 400, 300), 1.0)}},
    {"primary_1_5_and_right_lower_2",
     {{QRect(0, 0, 214, 160), 1.5, QRect(0, 0, 320, 240)}, Monitor::scaled(QRect(320, 60, 100, 80), 2.0)}},
};
INSTANTIATE_TEST_SUITE_P(Monitors, FrozenLayouts, ::testing::ValuesIn(kLayouts), rowName<LayoutCase>);

TEST_F(Frozen, WithoutMonitorsTheScreensGeometryIsTheOneMonitorAndANullSnapshotShowsTheBackground)
{
    fakes.screen.monitorList.clear();
    make(FrozenDesktop::Options{QString(), Qt::white, false, FrozenDesktop::Nudges::Auto});
    desktop->open(QImage());
    ASSERT_EQ(desktop->windows().size(), 1u);
    EXPECT_EQ(first->geometry(), fakes.screen.geometry());
    const QImage p = painted(first.get());
    EXPECT_EQ(p.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(p.pixel(p.width() - 1, p.height() - 1), qRgb(255, 255, 255));
    EXPECT_EQ(desktop->colourAt(QPoint(5, 5)), 0u);
}

// ---- The pointer ----

class FrozenTwo : public Frozen {
protected:
    // A at scale 2, B unscaled to its right and lower, a gap above B.
    const Monitor A = Monitor::scaled(QRect(0, 0, 160, 120), 2.0);  // 320 x 240 device pixels
    const Monitor B = Monitor::scaled(QRect(320, 40, 200, 150), 1.0);
    void SetUp() override { paintScreen({A, B}); }
};

TEST_F(FrozenTwo, APointerMoveTellsTheDevicePixelAndItsFrozenColour)
{
    make();
    open();
    QWidget* a = desktop->windows()[0];
    QWidget* b = desktop->windows()[1];
    QSignalSpy moved(desktop.get(), &FrozenDesktop::moved);
    // The screen changes after the freeze: the frozen colours count.
    fakes.screen.fill(fakes.screen.desktop(), 0);
    struct Move {
        QWidget* window;
        QPointF logical;
        QPoint device;
    };
    const Move moves[] = {
        {a, logicalOf(A, QPoint(101, 51)), {101, 51}},
        {a, logicalOf(A, QPoint(101, 51), 0.5), {101, 51}},  // the pixel's centre
        {a, logicalOf(A, QPoint(100, 51)), {100, 51}},
        {a, logicalOf(A, QPoint(319, 239), 0.5), {319, 239}},
        {b, logicalOf(B, QPoint(320, 40)), {320, 40}},
        {b, logicalOf(B, QPoint(519, 189), 0.5), {519, 189}},
    };
    for (const Move& m : moves) {
        send(m.window, QEvent::MouseMove, m.logical);
        ASSERT_GT(moved.count(), 0);
        EXPECT_EQ(moved.last()[0].toPoint(), m.device);
        EXPECT_EQ(moved.last()[1].value<std::uint32_t>(), colourOf(m.device));
        EXPECT_EQ(desktop->pick(), m.device);
    }
    EXPECT_EQ(moved.count(), int(std::size(moves)));
    // A real move reaches the view under the pointer.
    QTest::mouseMove(b->windowHandle(), QPoint(30, 20));
    EXPECT_EQ(moved.last()[0].toPoint(), QPoint(350, 60));
    EXPECT_EQ(desktop->colourAt(QPoint(350, 60)), colourOf(QPoint(350, 60)));
    // Off the snapshot (the gap above B) is black.
    EXPECT_EQ(desktop->colourAt(QPoint(400, 10)), 0u);
}

TEST_F(FrozenTwo, WhereTheEventHoldsAWholeLogicalPixelThePointerTellsTheDevicePixelInIt)
{
    make();
    open();
    QWidget* a = first.get();
    QSignalSpy moved(desktop.get(), &FrozenDesktop::moved);
    // Logical (50, 25) on A covers device pixels 100-101 x 50-51.
    for (QPoint pointer : {QPoint(101, 51), QPoint(100, 51), QPoint(101, 50)}) {
        fakes.pointer.pos = pointer;
        send(a, QEvent::MouseMove, QPointF(50, 25));
        EXPECT_EQ(moved.last()[0].toPoint(), pointer);
    }
    // A pointer elsewhere tells nothing about this event: its own pixel counts.
    fakes.pointer.pos = QPoint(103, 51);
    send(a, QEvent::MouseMove, QPointF(50, 25));
    EXPECT_EQ(moved.last()[0].toPoint(), QPoint(100, 50));
    // On an unscaled monitor the event is exact and the pointer is not asked.
    fakes.pointer.pos = QPoint(351, 61);
    send(desktop->windows()[1], QEvent::MouseMove, QPointF(350, 60));
    EXPECT_EQ(moved.last()[0].toPoint(), QPoint(350, 60));
}

TEST_F(FrozenTwo, AClickIsALeftPressOnAWindowAndItsReleaseOverAnyMonitor)
{
    make();
    open();
    QWidget* a = desktop->windows()[0];
    QWidget* b = desktop->windows()[1];
    QSignalSpy clicked(desktop.get(), &FrozenDesktop::clicked);
    send(a, QEvent::MouseMove, logicalOf(A, QPoint(101, 51)));
    // Pressed on A, released on B.
    send(a, QEvent::MouseButtonPress, logicalOf(A, QPoint(101, 51)));
    send(b, QEvent::MouseButtonRelease, logicalOf(B, QPoint(400, 100)));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toPoint(), QPoint(101, 51));
    EXPECT_EQ(clicked[0][1].value<std::uint32_t>(), colourOf(QPoint(101, 51)));
    // The right button, a release without a press, or one over no monitor (the
    // gap above B, where the press's implicit grab still reports it) click nothing.
    send(a, QEvent::MouseButtonPress, QPointF(10, 10), Qt::RightButton);
    send(a, QEvent::MouseButtonRelease, QPointF(10, 10), Qt::RightButton);
    send(b, QEvent::MouseButtonRelease, logicalOf(B, QPoint(400, 100)));
    send(a, QEvent::MouseButtonPress, QPointF(10, 10));
    send(b, QEvent::MouseButtonRelease, QPointF(400, 10));
    EXPECT_EQ(clicked.count(), 1);
    // A click on the view.
    QTest::mouseClick(desktop->view(b), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 2);
    // The frozen desktop does not close itself: the program decides.
    EXPECT_TRUE(desktop->isOpen());
}

// ---- Nudges ----

TEST_F(FrozenTwo, ArrowsWarpThePointerOneDevicePixelShiftTenOnTheDesktop)
{
    make();
    ASSERT_FALSE(desktop->nudgesCrossHair());
    fakes.pointer.pos = QPoint(318, 100);
    open();
    QSignalSpy moved(desktop.get(), &FrozenDesktop::moved);
    QSignalSpy keys(desktop.get(), &FrozenDesktop::keyPressed);
    // Wherever the keyboard is: here a label of the program's, elsewhere.
    QLabel elsewhere;
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint to;
    };
    const Step steps[] = {
        {Qt::Key_Right, Qt::NoModifier, {319, 100}},  // A's last column
        {Qt::Key_Right, Qt::NoModifier, {320, 100}},  // onto B
        {Qt::Key_Down, Qt::ShiftModifier, {320, 110}}, {Qt::Key_Left, Qt::ShiftModifier, {310, 110}},
        {Qt::Key_Up, Qt::NoModifier, {310, 109}},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        QTest::keyClick(i % 2 ? static_cast<QWidget*>(&elsewhere) : first.get(), steps[i].key, steps[i].modifiers);
        EXPECT_EQ(fakes.pointer.pos, steps[i].to);
        EXPECT_EQ(moved.last()[0].toPoint(), steps[i].to);
        EXPECT_EQ(moved.last()[1].value<std::uint32_t>(), colourOf(steps[i].to));
        EXPECT_EQ(desktop->pick(), steps[i].to);
    }
    EXPECT_EQ(desktop->crossHair(), std::nullopt);
    // The arrows were the nudges' alone (the Shift key's own press is told).
    for (const QList<QVariant>& k : keys)
        EXPECT_EQ(k[0].toInt(), int(Qt::Key_Shift));
    // The desktop (the bounds of every monitor) holds the pointer: from its
    // bottom-right pixel, below B, it goes nowhere.
    fakes.pointer.pos = QPoint(519, 239);
    QTest::keyClick(first.get(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(first.get(), Qt::Key_Down);
    EXPECT_EQ(fakes.pointer.pos, QPoint(519, 239));
    EXPECT_EQ(moved.last()[1].value<std::uint32_t>(), 0u);  // black: on no monitor
    // Other keys at a frozen window are told, and nudge nothing.
    keys.clear();
    QTest::keyClick(first.get(), Qt::Key_Escape);
    QTest::keyClick(&elsewhere, Qt::Key_A);
    ASSERT_EQ(keys.count(), 1);
    EXPECT_EQ(keys[0][0].toInt(), int(Qt::Key_Escape));
    EXPECT_EQ(fakes.pointer.pos, QPoint(519, 239));
    // Closed, the arrows are nobody's but the focus widget's.
    desktop->close();
    const QPoint before = fakes.pointer.pos;
    QTest::keyClick(first.get(), Qt::Key_Left);
    EXPECT_EQ(fakes.pointer.pos, before);
    EXPECT_FALSE(desktop->nudge(Qt::Key_Left, Qt::NoModifier));
}

TEST_F(FrozenTwo, WhereThePointerCannotBeWarpedNudgesMoveACrossHairOverTheFrozenImage)
{
    fakes.pointer.warps = false;
    fakes.pointer.pos = QPoint(300, 100);
    make();  // Nudges::Auto asks the pointer
    ASSERT_TRUE(desktop->nudgesCrossHair());
    open();
    QWidget* a = desktop->windows()[0];
    QWidget* b = desktop->windows()[1];
    QSignalSpy moved(desktop.get(), &FrozenDesktop::moved);
    EXPECT_EQ(desktop->pick(), QPoint(300, 100));
    EXPECT_EQ(desktop->crossHair(), std::nullopt);

    QTest::keyClick(a, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(fakes.pointer.warpCalls, 0);
    EXPECT_EQ(fakes.pointer.pos, QPoint(300, 100));
    EXPECT_EQ(desktop->pick(), QPoint(310, 100));
    EXPECT_EQ(desktop->crossHair(), QPoint(310, 100));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved[0][0].toPoint(), QPoint(310, 100));
    EXPECT_EQ(moved[0][1].value<std::uint32_t>(), colourOf(QPoint(310, 100)));

    // Drawn in A's device pixels: the pixel itself and the ring round it keep
    // their colours, the arms cover what lies under them, in black and white.
    {
        const QImage p = painted(a);
        EXPECT_EQ(platform::fromQRgb(p.pixel(310, 100)), colourOf(QPoint(310, 100)));
        for (QPoint ring : {QPoint(307, 100), QPoint(313, 100), QPoint(310, 97), QPoint(310, 103)})
            EXPECT_EQ(platform::fromQRgb(p.pixel(ring)), colourOf(ring)) << ring.x() << "," << ring.y();
        EXPECT_EQ(p.pixel(306, 100), qRgb(0, 0, 0));  // left arm's dark core
        EXPECT_EQ(p.pixel(306, 99), qRgb(255, 255, 255));  // and its light edge
        EXPECT_EQ(p.pixel(310, 104), qRgb(0, 0, 0));  // down
        EXPECT_EQ(p.pixel(311, 104), qRgb(255, 255, 255));
        // Its right arm goes past A's edge onto B: B draws its part.
        EXPECT_EQ(p.pixel(319, 100), qRgb(0, 0, 0));
        const QImage q = painted(b);
        EXPECT_EQ(q.pixel(0, 100 - 40), qRgb(0, 0, 0));  // device (320, 100)
        EXPECT_EQ(platform::fromQRgb(q.pixel(10, 100 - 40)), colourOf(QPoint(330, 100))) << "beyond the arm";
    }

    // The cross-hair crosses monitors with the pick, and stays on the desktop.
    QTest::keyClick(a, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(desktop->crossHair(), QPoint(320, 100));
    EXPECT_EQ(desktop->windowAt(*desktop->crossHair()), b);
    for (int i = 0; i < 25; ++i)
        QTest::keyClick(a, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(desktop->crossHair(), QPoint(519, 100));
    EXPECT_EQ(painted(b).pixel(510 - 320, 100 - 40), qRgb(0, 0, 0));  // its left arm

    // A click takes the cross-hair's pixel, wherever the pointer is.
    QSignalSpy clicked(desktop.get(), &FrozenDesktop::clicked);
    send(a, QEvent::MouseButtonPress, QPointF(10, 10));
    send(a, QEvent::MouseButtonRelease, QPointF(10, 10));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toPoint(), QPoint(519, 100));

    // The pointer moves: the pick is under it again and the cross-hair goes.
    send(a, QEvent::MouseMove, logicalOf(A, QPoint(40, 40)));
    EXPECT_EQ(desktop->pick(), QPoint(40, 40));
    EXPECT_EQ(desktop->crossHair(), std::nullopt);
    EXPECT_EQ(platform::fromQRgb(painted(b).pixel(510 - 320, 100 - 40)), colourOf(QPoint(510, 100)));
    // The next nudge starts from the pointer's pixel.
    QTest::keyClick(a, Qt::Key_Down);
    EXPECT_EQ(desktop->crossHair(), QPoint(40, 41));
}

TEST_F(FrozenTwo, TheProgramCanAskForTheCrossHairWhereThePointerCouldBeWarped)
{
    FrozenDesktop::Options o;
    o.nudges = FrozenDesktop::Nudges::CrossHair;
    make(o);
    ASSERT_TRUE(desktop->nudgesCrossHair());
    fakes.pointer.pos = QPoint(5, 5);
    open();
    QTest::keyClick(first.get(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(desktop->crossHair(), QPoint(5, 0));
    EXPECT_EQ(fakes.pointer.pos, QPoint(5, 5));
    EXPECT_EQ(fakes.pointer.warpCalls, 0);
}

// ---- Closing ----

TEST_F(FrozenTwo, CloseGivesEverythingBackAndPutsTheProgramsLabelsOnTheFirstWindow)
{
    make();
    fakes.pointer.pos = QPoint(400, 100);  // on B
    open();
    QWidget* b = desktop->windows()[1];
    EXPECT_EQ(desktop->windowAt(fakes.pointer.pos), b);
    auto* label = new QLabel(QStringLiteral("code"), b);  // the program's, on B
    label->show();
    auto* hiddenLabel = new QLabel(b);
    hiddenLabel->hide();
    QPointer<QWidget> sheet = b;
    QPointer<QWidget> sheetView = desktop->view(b);
    QSignalSpy closed(desktop.get(), &FrozenDesktop::closed);

    desktop->close();
    EXPECT_FALSE(desktop->isOpen());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(desktop->snapshot().isNull());
    EXPECT_TRUE(desktop->windows().empty());
    EXPECT_TRUE(desktop->shownBy(first.get()).isNull());
    EXPECT_EQ(desktop->windowAt(QPoint(0, 0)), nullptr);
    EXPECT_EQ(label->parentWidget(), first.get());
    EXPECT_FALSE(label->isHidden());
    EXPECT_TRUE(hiddenLabel->isHidden());
    EXPECT_EQ(hiddenLabel->parentWidget(), first.get());
    ASSERT_FALSE(sheet.isNull());  // a window's own click may be on the stack
    EXPECT_FALSE(sheet->isVisible());
    // Once the event loop runs: B's window and view are gone, and the first
    // window's native window with its back buffer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());
    EXPECT_TRUE(sheetView.isNull());
    EXPECT_NE(first->windowHandle(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(first->windowHandle(), nullptr);
    desktop->close();  // closed already: nothing
    EXPECT_EQ(closed.count(), 1);

    // Opened again: new windows, the first one's own view kept.
    QWidget* view = desktop->firstView();
    open();
    ASSERT_EQ(desktop->windows().size(), 2u);
    EXPECT_NE(first->windowHandle(), nullptr);
    EXPECT_EQ(desktop->firstView(), view);
    EXPECT_EQ(desktop->view(first.get())->geometry(), first->rect());
    EXPECT_TRUE(desktop->windows()[1]->isVisible());
}

TEST_F(FrozenTwo, HidingTheFirstWindowClosesItAndACloseRequestLeavesTheDecisionToTheProgram)
{
    make();
    open();
    QSignalSpy requests(desktop.get(), &FrozenDesktop::closeRequested);
    QSignalSpy closed(desktop.get(), &FrozenDesktop::closed);
    // What Alt+F4 does: the window system asks the window to close.
    EXPECT_FALSE(desktop->windows()[1]->close());
    EXPECT_FALSE(first->close());
    EXPECT_EQ(requests.count(), 2);
    EXPECT_TRUE(desktop->isOpen());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(closed.count(), 0);

    first->hide();
    EXPECT_FALSE(desktop->isOpen());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(desktop->snapshot().isNull());
    EXPECT_TRUE(desktop->windows().empty());
    // Closed, a close request is the window's own business.
    EXPECT_TRUE(first->close());
    EXPECT_EQ(requests.count(), 2);
}

TEST_F(FrozenTwo, OpeningAgainWhileOpenStartsOverOnTheNewSnapshot)
{
    make();
    open();
    QPointer<QWidget> oldSheet = desktop->windows()[1];
    fakes.screen.fill(fakes.screen.desktop(), 0x00123456);
    open();
    EXPECT_EQ(desktop->colourAt(QPoint(5, 5)), 0x00123456u);
    ASSERT_EQ(desktop->windows().size(), 2u);
    EXPECT_NE(desktop->windows()[1], oldSheet.data());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(desktop->shownBy(first.get()).constBits(), desktop->snapshot().constBits());
}

// ---- A window kept in sight ----

// A window of one colour with a hole cut near its right end.
class Swatch final : public QWidget {
public:
    QColor colour = Qt::red;
    Swatch() : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        resize(200, 40);
        setMask(QRegion(rect()).subtracted(QRegion(190, 20, 5, 5)));
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour); }
};

TEST_F(FrozenTwo, AKeptWindowIsShownLiveOverTheFrozenWindowsItLiesOverAndThePointerGoesThrough)
{
    Swatch swatch;
    swatch.move(140, 50);  // over A's right edge (logical 160), the gap and onto B (320 on)
    swatch.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&swatch));
    make();
    desktop->keepShown(&swatch);
    open();
    QWidget* a = desktop->windows()[0];
    QWidget* b = desktop->windows()[1];
    const std::vector<QWidget*> kept = desktop->keptShown();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0]->window(), a);
    EXPECT_EQ(kept[1]->window(), b);
    EXPECT_EQ(kept[1]->geometry(), QRect(QPoint(140, 50) - B.logical.topLeft(), QSize(200, 40)));
    const auto shown = [](QWidget* w, QPoint global) {
        QImage painted(w->size(), QImage::Format_RGB32);
        painted.fill(Qt::magenta);
        w->render(&painted, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        return painted.pixel(global - w->geometry().topLeft());
    };
    EXPECT_EQ(shown(a, QPoint(145, 55)), qRgb(255, 0, 0));
    EXPECT_EQ(shown(b, QPoint(335, 85)), qRgb(255, 0, 0));
    // Through its hole, the frozen desktop.
    EXPECT_EQ(platform::fromQRgb(shown(b, QPoint(332, 72))), colourOf(QPoint(332, 72)));

    // It repaints: so do its pictures.
    swatch.colour = Qt::green;
    swatch.update();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(a, QPoint(145, 55)), qRgb(0, 255, 0));
    EXPECT_EQ(shown(b, QPoint(335, 85)), qRgb(0, 255, 0));

    // The pointer goes through to the frozen desktop.
    QSignalSpy moved(desktop.get(), &FrozenDesktop::moved);
    QTest::mouseMove(b->windowHandle(), QPoint(10, 20));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved[0][1].value<std::uint32_t>(), colourOf(QPoint(330, 60)));

    // Moved off B, it is shown over A alone; hidden, nowhere.
    swatch.move(-40, 50);
    ASSERT_EQ(desktop->keptShown().size(), 1u);
    EXPECT_EQ(desktop->keptShown()[0]->window(), a);
    swatch.hide();
    EXPECT_TRUE(desktop->keptShown().empty());
    swatch.show();
    EXPECT_EQ(desktop->keptShown().size(), 1u);
    desktop->close();
    EXPECT_TRUE(desktop->keptShown().empty());
}

// Where the window system does not tell where it put a window (Qt has every
// Wayland toplevel at 0, 0), the kept window is shown where the snapshot shows it.
TEST_F(FrozenTwo, WherePlacesAreNotTheProgramsTheKeptWindowIsShownWhereTheSnapshotHasIt)
{
    fakes.placement.ownPlaces = false;
    Swatch swatch;
    swatch.move(140, 50);  // where Qt has it: over A and B
    swatch.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&swatch));
    // Where the screen shows it: on B alone, its hole showing the desktop.
    fakes.screen.fill(QRect(320, 100, 200, 40), 0x000000FFu);
    fakes.screen.fill(QRect(510, 120, 5, 5), 0x00123456u);
    make();
    desktop->keepShown(&swatch);
    open();
    const std::vector<QWidget*> kept = desktop->keptShown();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->window(), desktop->windows()[1]);
    EXPECT_EQ(kept[0]->geometry(), QRect(QPoint(320, 100) - B.logical.topLeft(), QSize(200, 40)));
    desktop->close();

    // Not on the screen: where Qt has it.
    fakes.screen.fill(QRect(320, 100, 200, 40), 0x00808080u);
    open();
    ASSERT_EQ(desktop->keptShown().size(), 2u);
    EXPECT_EQ(desktop->keptShown()[1]->geometry(), QRect(QPoint(140, 50) - B.logical.topLeft(), QSize(200, 40)));
}

// ---- Real monitors at their own scales ----

// Qt's own monitors as platform/tests/frozen_screens.json lays them out on the
// offscreen platform: A at scale 2, B left of and above it, C at 1.5 to its
// right. (Run with that file; skipped on a single screen.)
TEST_F(Frozen, RealScreensEachWindowLandsOnItsMonitorAtItsScale)
{
    if (QGuiApplication::screens().size() < 3)
        GTEST_SKIP() << "needs the three screens of frozen_screens.json";
    const std::vector<Monitor> monitors = platform::coords::liveMonitors();
    paintScreen(monitors);
    make();
    open();
    const std::vector<QWidget*> windows = desktop->windows();
    ASSERT_EQ(windows.size(), monitors.size());
    QCoreApplication::processEvents();
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const Monitor& m = monitors[i];
        QWidget* w = windows[i];
        SCOPED_TRACE(QGuiApplication::screens().at(int(i))->name().toStdString());
        ASSERT_NE(w->windowHandle(), nullptr);
        EXPECT_EQ(w->windowHandle()->screen(), QGuiApplication::screens().at(int(i)));
        EXPECT_EQ(w->devicePixelRatio(), m.ratio);
        // What the view paints at its window's own scale: the device pixels.
        const QImage shown = desktop->view(w)->grab().toImage();
        ASSERT_EQ(shown.size(), m.device.size());
        int wrong = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                wrong += platform::fromQRgb(shown.pixel(x, y)) != colourOf(m.device.topLeft() + QPoint(x, y));
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
