// SPDX-License-Identifier: GPL-3.0-or-later
// The magnifier and the eyedropper on fake screen and pointer.
#include "pick/magnifier.h"
#include "pick/magnifier_geometry.h"

#include "fake_services.h"
#include "find_control.h"
#include "test_rows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using tavlin::Magnifier;
using tavlin::MagnifierView;

namespace {

using test_rows::operator<<;

using tavlin::Colour;

// A screen where every pixel has its own colour.
Colour patternAt(int x, int y)
{
    return tavlin::MakeColour(x & 0xFF, y & 0xFF, (x >> 8) * 16 + (y >> 8));
}

class MagnifierTest : public ::testing::Test {
protected:
    platform::FakeServices fakes;
    platform::Services services = fakes.services();
    QWidget form;
    QToolButton* zoomButton = new QToolButton(&form);
    QToolButton* pickButton = new QToolButton(&form);
    std::vector<Colour> picked;
    std::unique_ptr<Magnifier> mag;
    // The magnifier's controls, found on the form by their names.
    MagnifierView* Image1 = nullptr;
    QWidget* ShapeZoom = nullptr;
    QLabel* Label1 = nullptr;
    QSlider* TrackBar4 = nullptr;
    QLabel* StaticText2 = nullptr;
    QTimer* Timer1 = nullptr;

    void SetUp() override
    {
        for (int y = 0; y < fakes.screen.image.height(); ++y)
            for (int x = 0; x < fakes.screen.image.width(); ++x)
                fakes.screen.image.setPixel(x, y, platform::toQRgb(patternAt(x, y)));
        form.resize(420, 300);
        zoomButton->setGeometry(220, 250, 40, 30);
        pickButton->setGeometry(270, 250, 40, 30);
        mag = std::make_unique<Magnifier>(&form, services, zoomButton, pickButton,
                                          [this](Colour c) { picked.push_back(c); });
        find(Image1, "Image1");
        find(ShapeZoom, "ShapeZoom");
        find(Label1, "Label1");
        find(TrackBar4, "TrackBar4");
        find(StaticText2, "StaticText2");
        find(Timer1, "Timer1");
        form.show();
        fakes.pointer.pos = QPoint(640, 512);
    }
    void TearDown() override
    {
        mag.reset();
        while (QApplication::overrideCursor())  // never leak a cursor into the next test
            QApplication::restoreOverrideCursor();
    }

    template <class T>
    void find(T*& control, const char* name)
    {
        testsupport::findControl(form, control, name);
    }

    Qt::CursorShape cursorShape() const
    {
        return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
    }
    // A view pixel as the screen colour it shows.
    Colour viewPixel(const QImage& shown, int x, int y) const
    {
        return platform::fromQRgb(shown.pixel(x, y)) & 0xFFFFFFu;
    }
};

struct DragCase {
    const char* name;
    bool zoomButton;
    Qt::MouseButton button;
    bool view;
};

const DragCase kDragCases[] = {
    {"MagnifierLeft", true, Qt::LeftButton, true},
    {"MagnifierRight", true, Qt::RightButton, true},
    {"EyedropperLeft", false, Qt::LeftButton, false},
    {"EyedropperMiddle", false, Qt::MiddleButton, false},
};

class Drag : public MagnifierTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(Drag, PressMoveReleaseAnywhere)
{
    const DragCase& c = GetParam();
    QToolButton* b = c.zoomButton ? zoomButton : pickButton;
    const auto active = [&] { return c.zoomButton ? mag->zoomActive() : mag->pickActive(); };

    QTest::mouseMove(b, QPoint(5, 5));  // not pressed: no pick
    EXPECT_TRUE(picked.empty());

    QTest::mousePress(b, c.button, {}, QPoint(5, 5));
    EXPECT_TRUE(active());
    EXPECT_EQ(cursorShape(), Qt::CrossCursor);
    EXPECT_EQ(Image1->picture() != nullptr, c.view) << "the magnifier shows the square at once";
    EXPECT_EQ(Timer1->interval(), 10);
    EXPECT_TRUE(picked.empty()) << "a press alone picks nothing";

    // Moves far outside the window: the pixel under the pointer each time, the
    // eyedropper's at the move, the magnifier's at its next look, taken from
    // that look's grab with no read of its own.
    const QPoint points[] = {{1000, 20}, {3, 1020}};
    for (std::size_t i = 0; i < std::size(points); ++i) {
        const QPoint p = points[i];
        fakes.pointer.pos = p;
        QTest::mouseMove(b, b->mapFromGlobal(p));
        ASSERT_TRUE(QTest::qWaitFor([&] { return picked.size() == i + 1; }, 1000)) << i;
        EXPECT_EQ(picked.back(), patternAt(p.x(), p.y()));
    }
    EXPECT_EQ(picked.size(), 2u);
    if (c.view) {
        EXPECT_EQ(fakes.screen.pixelReads, 0) << "the magnifier's colour comes from its grabs";
    }

    QTest::mouseRelease(b, c.button, {}, QPoint(-500, 700));
    EXPECT_FALSE(active());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(Timer1->isActive());

    QTest::mouseMove(b, QPoint(5, 5));
    EXPECT_EQ(picked.size(), 2u) << "no pick after the release";
    if (!c.view) {
        EXPECT_EQ(fakes.screen.grabs, 0) << "the eyedropper never grabs";
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, Drag, ::testing::ValuesIn(kDragCases), test_rows::rowName<DragCase>);

TEST_F(MagnifierTest, HeldStillTheViewSleepsAndShowsAChangeUnderTheSquareAtOnce)
{
    EXPECT_EQ(Image1->picture(), nullptr) << "no picture before the first press";
    EXPECT_EQ(fakes.screen.grabs, 0);
    QTest::mousePress(zoomButton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_NE(Image1->picture(), nullptr) << "the square at once";
    EXPECT_TRUE(mag->asleep()) << "and then sleeps";
    EXPECT_FALSE(Timer1->isActive());
    EXPECT_TRUE(fakes.screen.wakeSet()) << "asleep, the screen wakes it";
    EXPECT_EQ(fakes.screen.grabs, 1) << "one grab, and no tick that finds nothing new";

    const int dx = 48;  // z = 2
    QImage shown = Image1->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(191, 191));
    for (int y = 0; y < 191; y += 7)
        for (int x = 0; x < 191; x += 5)
            ASSERT_EQ(viewPixel(shown, x, y), patternAt(640 - dx + x * 96 / 191, 512 - dx + y * 96 / 191))
                << x << "," << y;
    EXPECT_EQ(viewPixel(shown, 96, 96), patternAt(640, 512)) << "the cursor pixel under the marker";

    QTest::qWait(50);
    EXPECT_EQ(fakes.screen.grabs, 1) << "asleep: no ticks, no grabs";

    // A change away from the square wakes the view, which looks and sleeps on.
    fakes.screen.fill(QRect(900, 100, 20, 20), 0x00ABCDEF);
    QCoreApplication::processEvents();
    EXPECT_EQ(fakes.screen.wakeCalls, 1);
    EXPECT_TRUE(mag->asleep());
    EXPECT_EQ(fakes.screen.grabs, 1);

    // A change under the still pointer is on show as soon as the screen says so,
    // with no tick waited for; the colour does not follow it.
    fakes.screen.fill(QRect(600, 480, 100, 100), 0x00123456);
    QCoreApplication::processEvents();
    EXPECT_EQ(fakes.screen.grabs, 2);
    shown = Image1->grab().toImage();
    EXPECT_EQ(viewPixel(shown, 96, 96), 0x00123456u);
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(fakes.screen.pixelReads, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mag->asleep(); }, 2000)) << "and sleeps again";

    QTest::mouseRelease(zoomButton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(fakes.screen.wakeSet()) << "nothing held: nothing watched";
    const int after = fakes.screen.grabs;
    fakes.screen.fill(QRect(600, 480, 100, 100), 0x00654321);
    QTest::qWait(60);
    EXPECT_EQ(fakes.screen.grabs, after) << "no ticks once released";
    EXPECT_EQ(fakes.screen.wakeCalls, 2);
    EXPECT_EQ(viewPixel(Image1->grab().toImage(), 96, 96), 0x00123456u) << "the last picture stays";
}

TEST_F(MagnifierTest, SquaresAreCutFromAWiderGrabUntilTheScreenChangesThereOrThePointerLeavesIt)
{
    const auto expectSquareAt = [&](QPoint p, const char* what) {
        const QImage shown = Image1->grab().toImage();
        for (int y = 0; y < 191; y += 7)
            for (int x = 0; x < 191; x += 5)
                ASSERT_EQ(viewPixel(shown, x, y), patternAt(p.x() - 48 + x * 96 / 191, p.y() - 48 + y * 96 / 191))
                    << what << " " << x << "," << y;
    };
    QTest::mousePress(zoomButton, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(mag->asleep());
    const int grabs = fakes.screen.grabs;
    // A few pixels a move, a tick apart: one grab round the square the first
    // move leaves, the others cut from it.
    QPoint p(640, 512);
    for (int i = 1; i <= 4; ++i) {
        QTest::qWait(12);
        p += QPoint(7, -5);
        fakes.pointer.pos = p;
        QTest::mouseMove(zoomButton, QPoint(5 + i, 5));
        ASSERT_TRUE(QTest::qWaitFor([&] { return mag->asleep(); }, 1000));
        expectSquareAt(p, "a small move");
        EXPECT_EQ(picked.back(), patternAt(p.x(), p.y()));
    }
    EXPECT_EQ(fakes.screen.grabs, grabs + 1) << "one grab for the four moves";

    // A change inside the wider grab, beside the square: read again, and the
    // square moved onto it shows it.
    fakes.screen.fill(QRect(p.x() + 50, p.y() - 10, 6, 20), 0x00123456);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes.screen.grabs == grabs + 2 && mag->asleep(); }, 1000));
    QTest::qWait(12);
    fakes.pointer.pos = p + QPoint(8, 0);  // still inside the wider grab
    QTest::mouseMove(zoomButton, QPoint(10, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mag->asleep(); }, 1000));
    EXPECT_EQ(viewPixel(Image1->grab().toImage(), 189, 96), 0x00123456u) << "the change at the square's right";
    EXPECT_EQ(fakes.screen.grabs, grabs + 2);

    // Beyond the wider grab: a new one.
    QTest::qWait(12);
    p = QPoint(200, 300);
    fakes.pointer.pos = p;
    QTest::mouseMove(zoomButton, QPoint(11, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mag->asleep(); }, 1000));
    EXPECT_EQ(fakes.screen.grabs, grabs + 3);
    expectSquareAt(p, "far away");
    QTest::mouseRelease(zoomButton, Qt::LeftButton, {}, QPoint(5, 5));
}

TEST_F(MagnifierTest, AMoveIsShownAtOnceAndFasterMovesAtTheTicksPace)
{
    QTest::mousePress(zoomButton, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(mag->asleep());
    QTest::qWait(15);  // more than a tick since the press's look

    fakes.pointer.pos = QPoint(300, 200);
    QElapsedTimer sinceLook;
    QTest::mouseMove(zoomButton, QPoint(6, 5));
    sinceLook.start();
    EXPECT_EQ(viewPixel(Image1->grab().toImage(), 96, 96), patternAt(300, 200)) << "shown without a wait";
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked.back(), patternAt(300, 200));
    EXPECT_TRUE(mag->asleep()) << "nothing due after the look";
    EXPECT_FALSE(Timer1->isActive());

    // Moves within a tick of that look wait for its end, where one look takes
    // the newest of them.
    const int looks = fakes.screen.changeQueries;
    for (int i = 1; i <= 3; ++i) {
        fakes.pointer.pos = QPoint(300 + 7 * i, 200);
        QTest::mouseMove(zoomButton, QPoint(6 + i, 5));
    }
    if (sinceLook.elapsed() < 10) {
        EXPECT_EQ(fakes.screen.changeQueries, looks) << "not before the tick ends";
        EXPECT_TRUE(Timer1->isActive());
        EXPECT_FALSE(mag->asleep());
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return viewPixel(Image1->grab().toImage(), 96, 96) == patternAt(321, 200) && mag->asleep(); }, 1000));
    if (sinceLook.elapsed() < 20) {  // the loop stayed inside that tick
        EXPECT_EQ(fakes.screen.changeQueries, looks + 1) << "one look for the three moves";
    }
    EXPECT_EQ(picked.back(), patternAt(321, 200));
    EXPECT_LE(picked.size(), 4u);

    // The zoom changed while held: the view shows the new square at once, or
    // at the end of the tick.
    QTest::qWait(15);
    mag->setZoom(10);
    EXPECT_EQ(viewPixel(Image1->grab().toImage(), 0, 0), patternAt(321 - 10, 200 - 10));
    QTest::mouseRelease(zoomButton, Qt::LeftButton, {}, QPoint(5, 5));
}

TEST_F(MagnifierTest, AReleaseTakesTheLookThatWasDue)
{
    QTest::mousePress(zoomButton, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::qWait(15);
    fakes.pointer.pos = QPoint(300, 200);
    QTest::mouseMove(zoomButton, QPoint(6, 5));
    fakes.pointer.pos = QPoint(411, 222);
    QTest::mouseMove(zoomButton, QPoint(7, 5));  // within the tick of the look before, most likely
    QTest::mouseRelease(zoomButton, Qt::LeftButton, {}, QPoint(7, 5));
    ASSERT_FALSE(picked.empty());
    EXPECT_EQ(picked.back(), patternAt(411, 222)) << "the colour of the last move";
    EXPECT_EQ(viewPixel(Image1->grab().toImage(), 96, 96), patternAt(411, 222)) << "and its square";
    EXPECT_FALSE(Timer1->isActive());
}

// A screen that cannot report changes: the timer ticks on, and a tick whose grab
// repeats the picture on show does not repaint the view.
TEST_F(MagnifierTest, WithoutChangeReportsTheTimerTicksAndRepeatsAreNotRepainted)
{
    fakes.screen.watchesChanges = false;
    int paints = 0;
    struct PaintCounter : QObject {
        int* n;
        explicit PaintCounter(int* count) : n(count) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++*n;
            return false;
        }
    } counter(&paints);
    Image1->installEventFilter(&counter);

    QTest::mousePress(zoomButton, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Image1->picture() != nullptr; }, 2000));
    QCoreApplication::processEvents();  // the first picture painted
    paints = 0;
    const int first = fakes.screen.grabs;
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes.screen.grabs >= first + 4; }, 2000)) << "the timer ticks";
    EXPECT_FALSE(mag->asleep());
    EXPECT_TRUE(Timer1->isActive());
    EXPECT_EQ(paints, 0) << "the same grab again and again: not painted again";

    fakes.screen.fill(QRect(630, 500, 20, 20), 0x00FEDCBA);
    const int before = fakes.screen.grabs;
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes.screen.grabs >= before + 3; }, 2000));
    EXPECT_EQ(paints, 1) << "the change painted once";
    EXPECT_EQ(viewPixel(Image1->grab().toImage(), 96, 96), 0x00FEDCBAu);
    QTest::mouseRelease(zoomButton, Qt::LeftButton, {}, QPoint(5, 5));
    Image1->removeEventFilter(&counter);
}

// Arrow keys while a button is held: the pointer moves by device pixels and the
// colour (and the view) follow at once; the keys reach no control.
struct NudgeCase {
    const char* name;
    bool zoomButton;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    QPoint moved;
};

const NudgeCase kNudges[] = {
    {"MagnifierRight", true, {{Qt::Key_Right, Qt::NoModifier}}, {1, 0}},
    {"MagnifierLeftUp", true, {{Qt::Key_Left, Qt::NoModifier}, {Qt::Key_Up, Qt::NoModifier}}, {-1, -1}},
    {"MagnifierShiftDown", true, {{Qt::Key_Down, Qt::ShiftModifier}}, {0, 10}},
    {"EyedropperShiftLeftRight", false, {{Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Right, Qt::NoModifier}}, {-9, 0}},
    {"EyedropperUpThrice",
     false,
     {{Qt::Key_Up, Qt::NoModifier}, {Qt::Key_Up, Qt::NoModifier}, {Qt::Key_Up, Qt::ShiftModifier}},
     {0, -12}},
};

class Nudge : public MagnifierTest, public ::testing::WithParamInterface<NudgeCase> {};

TEST_P(Nudge, ArrowKeysMoveThePointerByDevicePixels)
{
    const NudgeCase& c = GetParam();
    QToolButton* b = c.zoomButton ? zoomButton : pickButton;
    const QPoint start(333, 222);
    fakes.pointer.pos = start;
    TrackBar4->setFocus();
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
    if (c.zoomButton) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return mag->asleep(); }, 2000));
    }

    QPoint at = start;
    for (const auto& [key, modifiers] : c.keys) {
        const QPoint step = key == Qt::Key_Left    ? QPoint(-1, 0)
                            : key == Qt::Key_Right ? QPoint(1, 0)
                            : key == Qt::Key_Up    ? QPoint(0, -1)
                                                   : QPoint(0, 1);
        at += modifiers & Qt::ShiftModifier ? step * 10 : step;
        QTest::keyClick(TrackBar4, key, modifiers);
        EXPECT_EQ(fakes.pointer.pos, at);
        ASSERT_FALSE(picked.empty());
        EXPECT_EQ(picked.back(), patternAt(at.x(), at.y())) << "the live colour follows at once";
        if (c.zoomButton) {
            EXPECT_EQ(viewPixel(Image1->grab().toImage(), 96, 96), patternAt(at.x(), at.y())) << "and so does the view";
        }
    }
    EXPECT_EQ(fakes.pointer.pos, start + c.moved);
    EXPECT_EQ(picked.size(), c.keys.size());
    EXPECT_EQ(mag->zoom(), 2) << "the keys did not reach the focused slider";

    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(5, 5));
    // Outside a pick the keys keep their meaning.
    QTest::keyClick(TrackBar4, Qt::Key_Right);
    EXPECT_EQ(mag->zoom(), 3);
    EXPECT_EQ(fakes.pointer.pos, start + c.moved);
    EXPECT_EQ(picked.size(), c.keys.size());
}

INSTANTIATE_TEST_SUITE_P(Keys, Nudge, ::testing::ValuesIn(kNudges), test_rows::rowName<NudgeCase>);

struct ZoomCase {
    const char* name;
    int z;
    QPoint cursor;
    QPoint viewPoint;  // a point of the view
    QPoint screenPoint;  // the screen pixel it shows; (-1,-1): off the screen, black
};

const ZoomCase kZoomCases[] = {
    {"Zoom10Centre", 10, {300, 200}, {96, 96}, {300, 200}},
    {"Zoom10Corner", 10, {300, 200}, {0, 0}, {290, 190}},
    {"Zoom5RightEdge", 5, {300, 200}, {190, 100}, {300 - 19 + 190 * 38 / 191, 200 - 19 + 100 * 38 / 191}},
    {"CursorAtOriginCursorPixel", 2, {0, 0}, {96, 96}, {0, 0}},
    {"CursorAtOriginOffScreen", 2, {0, 0}, {10, 150}, {-1, -1}},
    {"BottomRightOffScreen", 3, {1279, 1023}, {150, 150}, {-1, -1}},
};

class ZoomedView : public MagnifierTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomedView, ShowsTheScreenEnlarged)
{
    const ZoomCase& c = GetParam();
    mag->setZoom(c.z);
    fakes.pointer.pos = c.cursor;
    QTest::mousePress(zoomButton, Qt::LeftButton, {}, QPoint(5, 5));
    mag->Timer1Timer();
    const QImage shown = Image1->grab().toImage();
    const Colour want = c.screenPoint.x() < 0 ? 0u : patternAt(c.screenPoint.x(), c.screenPoint.y());
    EXPECT_EQ(viewPixel(shown, c.viewPoint.x(), c.viewPoint.y()), want);
    QTest::mouseRelease(zoomButton, Qt::LeftButton, {}, QPoint(5, 5));
}

INSTANTIATE_TEST_SUITE_P(Cases, ZoomedView, ::testing::ValuesIn(kZoomCases), test_rows::rowName<ZoomCase>);

TEST_F(MagnifierTest, GrabBufferAndViewAreReusedTickAfterTick)
{
    QTest::mousePress(zoomButton, Qt::LeftButton, {}, QPoint(5, 5));
    mag->Timer1Timer();
    const uchar* view = mag->viewPicture().constBits();
    for (int i = 0; i < 5; ++i) {
        fakes.pointer.pos += QPoint(3, 1);
        mag->Timer1Timer();
    }
    EXPECT_EQ(mag->viewPicture().constBits(), view);
    QTest::mouseRelease(zoomButton, Qt::LeftButton, {}, QPoint(5, 5));
}

TEST_F(MagnifierTest, MinimisedWindowSkipsTicks)
{
    QTest::mousePress(zoomButton, Qt::LeftButton, {}, QPoint(5, 5));
    form.setWindowState(Qt::WindowMinimized);
    const int before = fakes.screen.grabs;
    mag->Timer1Timer();
    EXPECT_EQ(fakes.screen.grabs, before);
    form.setWindowState(Qt::WindowNoState);
    QTest::mouseRelease(zoomButton, Qt::LeftButton, {}, QPoint(5, 5));
}

struct EndCase {
    const char* name;
    bool zoomButton;
    int how;  // 0: window hidden, 1: window deactivated, 2: button hidden
};

const EndCase kEndCases[] = {
    {"MagnifierWindowHidden", true, 0},   {"MagnifierDeactivated", true, 1},   {"MagnifierButtonHidden", true, 2},
    {"EyedropperWindowHidden", false, 0}, {"EyedropperDeactivated", false, 1},
};

class DragEnds : public MagnifierTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(DragEnds, WithoutARelease)
{
    const EndCase& c = GetParam();
    QToolButton* b = c.zoomButton ? zoomButton : pickButton;
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    if (c.how == 0) {
        form.hide();
    } else if (c.how == 1) {
        QEvent e(QEvent::WindowDeactivate);
        QApplication::sendEvent(&form, &e);
    } else {
        b->hide();
    }
    EXPECT_FALSE(mag->zoomActive());
    EXPECT_FALSE(mag->pickActive());
    EXPECT_FALSE(Timer1->isActive());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, DragEnds, ::testing::ValuesIn(kEndCases), test_rows::rowName<EndCase>);

TEST_F(MagnifierTest, DestroyedMidDragLeavesNoCursor)
{
    QTest::mousePress(zoomButton, Qt::LeftButton, {}, QPoint(5, 5));
    mag.reset();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Start-up: the slider from the stored zoom, then the label; the marker keeps its
// designed 5 x 5 until the slider changes or the magnifier is pressed.
struct StartCase {
    const char* name;
    int stored;
    int zoom;
    const char* label;
    int markerBeforePress;
};

const StartCase kStartCases[] = {
    {"Default", 2, 2, "2x", 5},     {"Fifty", 50, 10, "10x", 11}, {"One", 1, 2, "2x", 5},
    {"Fifteen", 15, 10, "10x", 11}, {"Four", 4, 4, "4x", 5},
};

class StartUp : public MagnifierTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartUp, ZoomLabelAndMarker)
{
    const StartCase& c = GetParam();
    EXPECT_EQ(ShapeZoom->geometry(), QRect(104, 115, 5, 5));
    mag->setZoom(c.stored);
    mag->setZoomLabel();
    EXPECT_EQ(mag->zoom(), c.zoom);
    EXPECT_EQ(TrackBar4->value(), c.zoom);
    EXPECT_EQ(StaticText2->text(), QString::fromLatin1(c.label));
    EXPECT_EQ(ShapeZoom->size(), QSize(c.markerBeforePress, c.markerBeforePress));
    QTest::mousePress(zoomButton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ShapeZoom->size(), QSize(c.zoom + 1, c.zoom + 1));
    EXPECT_EQ(ShapeZoom->pos(), QPoint(104, 115));
    QTest::mouseRelease(zoomButton, Qt::LeftButton, {}, QPoint(5, 5));
}

INSTANTIATE_TEST_SUITE_P(Stored, StartUp, ::testing::ValuesIn(kStartCases), test_rows::rowName<StartCase>);

TEST_F(MagnifierTest, SliderMovesSetLabelAndMarker)
{
    QTest::keyClick(TrackBar4, Qt::Key_Right);
    EXPECT_EQ(mag->zoom(), 3);
    EXPECT_EQ(StaticText2->text(), QStringLiteral("3x"));
    EXPECT_EQ(ShapeZoom->size(), QSize(4, 4));
    QTest::keyClick(TrackBar4, Qt::Key_End);
    EXPECT_EQ(StaticText2->text(), QStringLiteral("10x"));
    EXPECT_EQ(ShapeZoom->size(), QSize(11, 11));
}

// What the user sees in the window's corner at zoom 10: the view framed by a black
// line, and the marker's outline round exactly the enlarged pixel under the cursor.
TEST_F(MagnifierTest, TheMarkerFramesTheEnlargedCursorPixel)
{
    mag->setZoom(10);
    QTest::mousePress(zoomButton, Qt::LeftButton, {}, QPoint(5, 5));
    mag->Timer1Timer();
    const QImage seen = form.grab().toImage();
    QTest::mouseRelease(zoomButton, Qt::LeftButton, {}, QPoint(5, 5));
    const auto at = [&](int x, int y) { return platform::fromQRgb(seen.pixel(x, y)) & 0xFFFFFFu; };

    // The frame round the view: a one-pixel line just outside it, all four sides.
    for (int i = 8; i <= 200; i += 8) {
        EXPECT_EQ(at(i, 19), 0u) << "top " << i;
        EXPECT_EQ(at(i, 211), 0u) << "bottom " << i;
        EXPECT_EQ(at(8, i + 11), 0u) << "left " << i;
        EXPECT_EQ(at(200, i + 11), 0u) << "right " << i;
    }
    // At zoom 10 the cursor pixel fills view columns and rows 96..105; the marker's
    // outline (11 x 11) runs on 95 and 105, and all it encloses is the cursor pixel.
    const Colour cursor = patternAt(640, 512);
    for (int y = 96; y <= 104; ++y)
        for (int x = 96; x <= 104; ++x)
            ASSERT_EQ(at(9 + x, 20 + y), cursor) << x << "," << y;
    for (int i = 95; i <= 105; ++i) {
        EXPECT_EQ(at(9 + i, 20 + 95), 0u) << "marker top " << i;
        EXPECT_EQ(at(9 + i, 20 + 105), 0u) << "marker bottom " << i;
        EXPECT_EQ(at(9 + 95, 20 + i), 0u) << "marker left " << i;
        EXPECT_EQ(at(9 + 105, 20 + i), 0u) << "marker right " << i;
    }
    EXPECT_EQ(at(9 + 94, 20 + 100), patternAt(639, 512)) << "left of the marker: the next pixel";
    EXPECT_EQ(at(9 + 106, 20 + 100), patternAt(641, 512)) << "right of the marker: the next pixel";
}

TEST_F(MagnifierTest, TheZoomSliderGoesFromTwoToTenAndSaysWhatItIs)
{
    QTest::keyClick(TrackBar4, Qt::Key_End);
    EXPECT_EQ(mag->zoom(), 10);
    QTest::keyClick(TrackBar4, Qt::Key_Home);
    EXPECT_EQ(mag->zoom(), 2);
    EXPECT_EQ(StaticText2->text(), QStringLiteral("2x"));
    QTest::keyClick(TrackBar4, Qt::Key_Left);
    EXPECT_EQ(mag->zoom(), 2);
    EXPECT_EQ(TrackBar4->toolTip(), QStringLiteral("Увеличение"));
    EXPECT_EQ(Label1->text(), QStringLiteral("Лупа"));
    EXPECT_FALSE(Timer1->isActive()) << "no ticks before the magnifier is pressed";
}

// The view on a scaled screen: this test runs at the scaling the program runs
// with (the build registers it again under QT_SCALE_FACTOR 1.5 and 2), the fake
// monitor scaled alike. Every device pixel of the painted view is the screen
// pixel that nearest-neighbour enlargement puts there: no blend, no smoothing,
// no pixel skipped or shifted, the cursor pixel in the middle.
struct ScaleCase {
    const char* name;
    int z;
};

const ScaleCase kScaleCases[] = {{"Zoom2", 2}, {"Zoom3", 3}, {"Zoom7", 7}, {"Zoom10", 10}};

class ScaledView : public MagnifierTest, public ::testing::WithParamInterface<ScaleCase> {};

// The pattern's screen pixel back from its colour.
QPoint patternPoint(Colour c)
{
    const int r = tavlin::Red(c), g = tavlin::Green(c), b = tavlin::Blue(c);
    return QPoint((b >> 4) * 256 + r, (b & 15) * 256 + g);
}

TEST_P(ScaledView, DevicePixelsAreSharpBlocksWithTheCursorPixelInTheMiddle)
{
    const int z = GetParam().z;
    const double ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    fakes.screen.setMonitors({platform::Monitor::scaled(QRect(0, 0, 1280, 1024), ratio)});
    const QPoint cursor(1001, 767);  // on no logical pixel's corner at 1.5 or 2
    for (int y = cursor.y() - 60; y <= cursor.y() + 60; ++y)
        for (int x = cursor.x() - 60; x <= cursor.x() + 60; ++x)
            fakes.screen.image.setPixel(x, y, platform::toQRgb(patternAt(x, y)));
    form.move(0, 0);
    fakes.pointer.pos = cursor;
    mag->setZoom(z);
    QTest::mousePress(zoomButton, Qt::LeftButton, {}, QPoint(5, 5));
    mag->Timer1Timer();

    const QImage& view = mag->viewPicture();
    const QRect device = fakes.screen.toDevice(QRect(Image1->mapToGlobal(QPoint(0, 0)), Image1->size()));
    ASSERT_EQ(view.size(), device.size()) << "the picture covers the view's device pixels";
    EXPECT_EQ(view.devicePixelRatio(), ratio);
    const int d = tavlin::HalfSize(tavlin::kViewSide, z);
    const QPoint corner = cursor - QPoint(d, d);
    const int w = view.width(), h = view.height();
    EXPECT_EQ(patternPoint(platform::fromQRgb(view.pixel((w + 1) / 2, (h + 1) / 2)) & 0xFFFFFFu), cursor)
        << "the cursor pixel in the middle";

    // The painted window, in device pixels. A view corner on a fraction of a
    // device pixel (13.5 at 1.5) is drawn at one of its two neighbours.
    const QImage painted = form.grab().toImage();
    ASSERT_EQ(painted.width(), int(std::lround(form.width() * ratio)));
    const QRect marker(ShapeZoom->geometry().topLeft() * ratio - QPoint(2, 2), ShapeZoom->size() * ratio + QSize(4, 4));
    const auto shows = [&](QPoint o) {
        int wrong = 0;
        for (int y = 1; y < h - 1; ++y) {
            for (int x = 1; x < w - 1; ++x) {
                const QPoint at = o + QPoint(x, y);
                if (marker.contains(at))
                    continue;  // the marker's outline lies over the picture here
                const QPoint want =
                    corner + QPoint(tavlin::StretchSource(x, w, 2 * d), tavlin::StretchSource(y, h, 2 * d));
                if (patternPoint(platform::fromQRgb(painted.pixel(at)) & 0xFFFFFFu) != want && ++wrong > 3)
                    return false;
            }
        }
        return wrong == 0;
    };
    const QPointF exact = QPointF(9, 20) * ratio;
    const QPoint low(int(std::floor(exact.x())), int(std::floor(exact.y())));
    const QPoint high(int(std::ceil(exact.x())), int(std::ceil(exact.y())));
    EXPECT_TRUE(shows(low) || shows(high) || shows(QPoint(low.x(), high.y())) || shows(QPoint(high.x(), low.y())))
        << "at ratio " << ratio << " the painted view is not the enlarged screen, pixel for pixel";
    QTest::mouseRelease(zoomButton, Qt::LeftButton, {}, QPoint(5, 5));
}

INSTANTIATE_TEST_SUITE_P(Zooms, ScaledView, ::testing::ValuesIn(kScaleCases), test_rows::rowName<ScaleCase>);

}  // namespace
