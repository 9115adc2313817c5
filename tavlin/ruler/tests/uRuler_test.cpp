// SPDX-License-Identifier: GPL-3.0-or-later
// The ruler window on fake platform services: its shape, paint, handles, moves,
// keys and menu, and how the main window's ruler button shows, hides and stores it.
#include "ruler/uRuler.h"

#include "ruler/ruler_paint.h"
#include "ruler/ruler_scale.h"
#include "test_rows.h"
#include "window/tests/form_fixture.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

using tavlin::TForm1;
using tavlin::TFormRuler;

namespace {

using test_rows::operator<<;

using namespace tavlin::ruler;

// The ruler's menu and its items, found by their names.
QMenu* rulerMenu(const TFormRuler& r)
{
    auto* menu = r.findChild<QMenu*>(QStringLiteral("PopupMenu1"));
    EXPECT_NE(menu, nullptr);
    return menu;
}
QAction* rulerItem(const TFormRuler& r, const char* name)
{
    auto* item = r.findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(item, nullptr) << "no item " << name;
    return item;
}

// A ruler of its own on fake services, with its settings in a folder of its own.
class RulerFixture : public ::testing::Test {
protected:
    testsupport::TempFolder dir;
    platform::FakeServices fakes;
    std::optional<tavlin::SettingsStore> store;
    std::unique_ptr<TFormRuler> ruler;
    QWidget* Panel1 = nullptr;
    QWidget* Panel = nullptr;

    void SetUp() override { fakes.programDir = dir.path(); }
    void TearDown() override { ruler.reset(); }

    // Builds the ruler, shows it at `geometry` and finds its handles.
    TFormRuler& make(const QRect& geometry = QRect(100, 80, 400, 300))
    {
        store.emplace(fakes.programDir);
        ruler = std::make_unique<TFormRuler>(fakes.services(), *store);
        ruler->setGeometry(geometry);
        ruler->show();
        Panel1 = ruler->findChild<QWidget*>(QStringLiteral("Panel1"));
        Panel = ruler->findChild<QWidget*>(QStringLiteral("Panel"));
        EXPECT_NE(Panel1, nullptr);
        EXPECT_NE(Panel, nullptr);
        return *ruler;
    }

    // What the ruler shows, as a picture of its window.
    QImage picture() const { return ruler->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // A mouse event at the desktop position `global`, delivered to `w`.
    static void mouseAt(QEvent::Type type, QWidget* w, QPoint global, Qt::MouseButton button, Qt::MouseButtons held)
    {
        const QPointF local = w->mapFromGlobal(QPointF(global));
        QMouseEvent e(type, local, QPointF(global), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    static void press(QWidget* w, QPoint global, Qt::MouseButton b = Qt::LeftButton)
    {
        mouseAt(QEvent::MouseButtonPress, w, global, b, b);
    }
    static void drag(QWidget* w, QPoint global, Qt::MouseButtons held = Qt::LeftButton)
    {
        mouseAt(QEvent::MouseMove, w, global, Qt::NoButton, held);
    }
    static void release(QWidget* w, QPoint global, Qt::MouseButton b = Qt::LeftButton)
    {
        mouseAt(QEvent::MouseButtonRelease, w, global, b, Qt::NoButton);
    }

    QPoint globalCentre(const QWidget* w) const { return w->mapToGlobal(w->rect().center()); }
};

// ---- Window, shape and paint ------------------------------------------------------

using RulerWindow = RulerFixture;

// No title bar; the mask is the L for the window's size now, after every resize.
TEST_F(RulerWindow, FramelessAndShapedLikeAnLAfterEveryResize)
{
    TFormRuler& r = make(QRect(100, 80, 400, 300));
    EXPECT_TRUE(r.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(r.mask(), Shape(QSize(400, 300)));
    r.resize(650, 220);
    EXPECT_EQ(r.mask(), Shape(QSize(650, 220)));
    EXPECT_TRUE(r.mask().contains(QPoint(649, 59)));
    EXPECT_TRUE(r.mask().contains(QPoint(59, 219)));
    EXPECT_FALSE(r.mask().contains(QPoint(60, 60)));
}

struct ScreenCase {
    const char* name;
    platform::Monitor monitor;
};

// Each a primary monitor 1024 window pixels wide: the scales are laid out for the
// screen's width in the window's pixels, whatever the screen's device pixels.
const ScreenCase kScreens1024[] = {
    {"Unscaled", platform::Monitor::scaled(QRect(0, 0, 1024, 768), 1.0)},
    {"ScaledTwiceIsStill1024WindowPixels", platform::Monitor::scaled(QRect(0, 0, 1024, 768), 2.0)},
};

class RulerScreenWidth : public RulerFixture, public ::testing::WithParamInterface<ScreenCase> {};

// A ruler larger than its screen: both scales end at the screen's width (label 1020,
// last tick 1024), not at the window's, and the rest of the window is blank scale.
TEST_P(RulerScreenWidth, ScalesEndAtTheScreenWidth)
{
    fakes.screen.setMonitors({GetParam().monitor});
    make(QRect(0, 0, 1300, 1300));
    const QImage img = picture();
    const auto ink = [&](const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qRed(img.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    for (const Scale s : {Scale::Top, Scale::Left}) {
        SCOPED_TRACE(s == Scale::Top ? "top" : "left");
        EXPECT_TRUE(ink(LabelRect(s, 1020)));
        EXPECT_FALSE(ink(LabelRect(s, 1040)));
        // Inside the border line along the window's edge.
        const QRect inside = img.rect().adjusted(1, 1, -1, -1);
        EXPECT_TRUE(ink(OuterTickRect(s, Tick{1024, 6, true}) & inside));
        EXPECT_FALSE(ink(OuterTickRect(s, Tick{1026, 6, true}) & inside));
        EXPECT_FALSE(ink(InnerTickRect(s, Tick{1026, 6, true})));
    }
    // The window's size in the corner, as the paint shows it for 1300 x 1300.
    QImage expected(img.size(), QImage::Format_RGB32);
    QPainter p(&expected);
    Paint(p, img.size(), 1024);
    p.end();
    EXPECT_EQ(img.copy(0, 0, kThickness, kThickness), expected.copy(0, 0, kThickness, kThickness));
}

INSTANTIATE_TEST_SUITE_P(Primary, RulerScreenWidth, ::testing::ValuesIn(kScreens1024), test_rows::rowName<ScreenCase>);

// The handles sit at the far ends of their scales, also after a resize, with the
// split cursors.
TEST_F(RulerWindow, HandlesFollowTheSizeWithSplitCursors)
{
    TFormRuler& r = make(QRect(100, 80, 400, 300));
    EXPECT_EQ(Panel1->geometry(), HandleRect(Handle::Width, QSize(400, 300)));
    EXPECT_EQ(Panel->geometry(), HandleRect(Handle::Height, QSize(400, 300)));
    r.resize(500, 260);
    EXPECT_EQ(Panel1->geometry(), QRect(486, 16, 10, 28));
    EXPECT_EQ(Panel->geometry(), QRect(16, 246, 28, 10));
    EXPECT_EQ(Panel1->cursor().shape(), Qt::SplitHCursor);
    EXPECT_EQ(Panel->cursor().shape(), Qt::SplitVCursor);
}

// ---- Handle drags -------------------------------------------------------------------

using RulerHandles = RulerFixture;

// The right edge follows the pointer while the handle is held, down to the size
// limit when the pointer goes left past it; moves before the press and after the
// release do nothing.
TEST_F(RulerHandles, WidthHandleDragFollowsThePointerDownToTheLimit)
{
    TFormRuler& r = make(QRect(100, 80, 400, 300));
    const int y = globalCentre(Panel1).y();
    drag(Panel1, QPoint(700, y), Qt::NoButton);
    EXPECT_EQ(r.width(), 400);

    press(Panel1, globalCentre(Panel1));
    EXPECT_TRUE(r.sizeDragging());
    drag(Panel1, QPoint(750, y));
    EXPECT_EQ(r.geometry(), QRect(100, 80, 650, 300));
    drag(Panel1, QPoint(900, y + 200));  // off the scale, the height stays
    EXPECT_EQ(r.geometry(), QRect(100, 80, 800, 300));
    drag(Panel1, QPoint(150, y));  // left past the limit
    EXPECT_EQ(r.geometry(), QRect(100, 80, 200, 300));
    drag(Panel1, QPoint(20, y));  // left of the window
    EXPECT_EQ(r.width(), 200);
    drag(Panel1, QPoint(401, y));
    EXPECT_EQ(r.width(), 301);
    release(Panel1, QPoint(401, y));
    EXPECT_FALSE(r.sizeDragging());

    drag(Panel1, QPoint(600, y), Qt::NoButton);
    EXPECT_EQ(r.width(), 301);
    EXPECT_EQ(Panel1->geometry(), HandleRect(Handle::Width, QSize(301, 300)));
}

TEST_F(RulerHandles, HeightHandleDragFollowsThePointerDownToTheLimit)
{
    TFormRuler& r = make(QRect(100, 80, 400, 300));
    const int x = globalCentre(Panel).x();
    press(Panel, globalCentre(Panel));
    drag(Panel, QPoint(x, 700));
    EXPECT_EQ(r.geometry(), QRect(100, 80, 400, 620));
    drag(Panel, QPoint(x + 300, 200));  // above the limit
    EXPECT_EQ(r.geometry(), QRect(100, 80, 400, 200));
    drag(Panel, QPoint(x, 333));
    release(Panel, QPoint(x, 333));
    EXPECT_EQ(r.geometry(), QRect(100, 80, 400, 253));
    EXPECT_FALSE(r.sizeDragging());
}

// A right press on a handle does not start a drag.
TEST_F(RulerHandles, RightButtonDoesNotDrag)
{
    TFormRuler& r = make(QRect(100, 80, 400, 300));
    press(Panel1, globalCentre(Panel1), Qt::RightButton);
    drag(Panel1, QPoint(800, 100), Qt::RightButton);
    release(Panel1, QPoint(800, 100), Qt::RightButton);
    EXPECT_FALSE(r.sizeDragging());
    EXPECT_EQ(r.width(), 400);
}

// ---- Moving by a scale or a label -------------------------------------------------

struct PressCase {
    const char* name;
    QPoint at;  // window coordinates
    Qt::MouseButton button;
    bool moves;
};

const PressCase kPresses[] = {
    {"TopScale", QPoint(150, 5), Qt::LeftButton, true},
    {"LeftScale", QPoint(5, 150), Qt::LeftButton, true},
    {"ScaleLabel", LabelRect(Scale::Top, 200).center(), Qt::LeftButton, true},
    {"SizeLabel", kWidthLabelRect.center(), Qt::LeftButton, true},
    {"CornerBetweenTheLabels", QPoint(50, 50), Qt::LeftButton, true},
    {"CutOut", QPoint(200, 150), Qt::LeftButton, false},
    {"RightButtonOpensTheMenuOnly", QPoint(150, 5), Qt::RightButton, false},
};

class RulerMove : public RulerFixture, public ::testing::WithParamInterface<PressCase> {};

// Where there is a window manager it moves the ruler, from the first mouse move on;
// a click alone starts no move (the window manager would have missed its release).
TEST_P(RulerMove, ByTheWindowManager)
{
    const PressCase& c = GetParam();
    TFormRuler& r = make(QRect(100, 80, 400, 300));
    const QPoint at = r.mapToGlobal(c.at);
    press(&r, at, c.button);
    release(&r, at, c.button);
    EXPECT_EQ(fakes.placement.systemMoves, 0);

    press(&r, at, c.button);
    drag(&r, at + QPoint(1, 0), c.button);
    drag(&r, at + QPoint(40, 25), c.button);
    release(&r, at + QPoint(40, 25), c.button);
    EXPECT_EQ(fakes.placement.systemMoves, c.moves ? 1 : 0);
    EXPECT_EQ(r.pos(), QPoint(100, 80));
}

// Where there is none the ruler moves itself with the pointer until the release.
TEST_P(RulerMove, ByItselfWithoutAWindowManager)
{
    const PressCase& c = GetParam();
    fakes.placement.systemMoveWorks = false;
    TFormRuler& r = make(QRect(100, 80, 400, 300));
    const QPoint at = r.mapToGlobal(c.at);
    press(&r, at, c.button);
    drag(&r, at + QPoint(10, 5), c.button);
    drag(&r, at + QPoint(-30, 45), c.button);
    const QPoint moved = c.moves ? QPoint(70, 125) : QPoint(100, 80);
    EXPECT_EQ(r.pos(), moved);
    release(&r, at + QPoint(-30, 45), c.button);
    drag(&r, at + QPoint(300, 300), Qt::NoButton);
    EXPECT_EQ(r.pos(), moved);
    EXPECT_EQ(r.size(), QSize(400, 300));
}

INSTANTIATE_TEST_SUITE_P(Presses, RulerMove, ::testing::ValuesIn(kPresses), test_rows::rowName<PressCase>);

// ---- Keys ------------------------------------------------------------------------------

using RulerKeys = RulerFixture;

void key(QWidget* w, int k, Qt::KeyboardModifiers mods = Qt::NoModifier, bool autoRepeat = false)
{
    QKeyEvent e(QEvent::KeyPress, k, mods, QString(), autoRepeat);
    QCoreApplication::sendEvent(w, &e);
}

// Ten presses of the right arrow move ten pixels, ten of Page Down widen ten pixels;
// held-down repeats count, and so do presses with Shift or Ctrl.
TEST_F(RulerKeys, TenPressesTenPixels)
{
    TFormRuler& r = make(QRect(100, 80, 400, 300));
    for (int i = 0; i < 10; ++i)
        key(&r, Qt::Key_Right, Qt::NoModifier, i > 0);
    EXPECT_EQ(r.geometry(), QRect(110, 80, 400, 300));
    for (int i = 0; i < 10; ++i)
        key(&r, Qt::Key_PageDown, i % 2 ? Qt::ShiftModifier : Qt::ControlModifier);
    EXPECT_EQ(r.geometry(), QRect(110, 80, 410, 300));
    key(&r, Qt::Key_Up);
    key(&r, Qt::Key_Left, Qt::ShiftModifier);
    key(&r, Qt::Key_End);
    key(&r, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(r.geometry(), QRect(109, 80, 410, 301));
    EXPECT_EQ(Panel1->geometry(), HandleRect(Handle::Width, QSize(410, 301)));
    EXPECT_EQ(r.mask(), Shape(QSize(410, 301)));
}

// At the limit Page Up and Home change nothing; other keys do nothing at all.
TEST_F(RulerKeys, LimitAndOtherKeys)
{
    TFormRuler& r = make(QRect(100, 80, 200, 200));
    key(&r, Qt::Key_PageUp);
    key(&r, Qt::Key_Home);
    key(&r, Qt::Key_A);
    key(&r, Qt::Key_Escape);
    key(&r, Qt::Key_Plus);
    EXPECT_EQ(r.geometry(), QRect(100, 80, 200, 200));
    EXPECT_TRUE(r.isVisible());
}

// ---- Menu ------------------------------------------------------------------------------

using RulerMenu = RulerFixture;

// A right click on the L opens the menu where the pointer is, with its ten items in
// order; in the cut-out it opens nothing.
TEST_F(RulerMenu, RightClickOpensTheTenItems)
{
    TFormRuler& r = make(QRect(100, 80, 400, 300));
    QContextMenuEvent cut(QContextMenuEvent::Mouse, QPoint(200, 150), r.mapToGlobal(QPoint(200, 150)));
    QCoreApplication::sendEvent(&r, &cut);
    EXPECT_FALSE(rulerMenu(r)->isVisible());

    const QPoint at = r.mapToGlobal(QPoint(150, 30));
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(150, 30), at);
    QCoreApplication::sendEvent(&r, &click);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rulerMenu(r)->isVisible(); }, 1000));
    EXPECT_EQ(rulerMenu(r)->pos(), at);

    QStringList shown;
    for (const QAction* a : rulerMenu(r)->actions())
        shown << a->objectName() + ":" + (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(shown,
              QStringList({"Y1:В ноль по вертикали", "X1:В ноль по горизонтали", "X0Y01:В ноль", "N1:В ширину экрана",
                           "N2:В высоту экрана", "N5:Во весь экран", "N7:-", "N6:Поверх всех", "N3:-", "N4:Закрыть"}));
    EXPECT_TRUE(rulerItem(r, "N6")->isCheckable());
    EXPECT_TRUE(rulerItem(r, "N6")->isChecked());  // "Always" defaults to 1
    rulerMenu(r)->hide();
}

struct CommandCase {
    const char* name;
    const char* item;
    QRect after;
    std::vector<platform::Monitor> monitors;
};

// The primary monitor is offset (the desktop's corner is not its corner); the last
// row scales it, so its device rectangle is twice its window-pixel one.
const std::vector<platform::Monitor> kOffset{platform::Monitor::scaled(QRect(1280, 0, 1024, 768), 1.0),
                                             platform::Monitor::scaled(QRect(0, 100, 1280, 1024), 1.0)};
const std::vector<platform::Monitor> kScaled{platform::Monitor::scaled(QRect(0, 0, 1280, 1024), 2.0)};

const CommandCase kCommands[] = {
    {"ZeroVertical", "Y1", QRect(1500, 0, 400, 300), kOffset},
    {"ZeroHorizontal", "X1", QRect(1280, 200, 400, 300), kOffset},
    {"Zero", "X0Y01", QRect(1280, 0, 400, 300), kOffset},
    {"ScreenWidth", "N1", QRect(1280, 200, 1024, 300), kOffset},
    {"ScreenHeight", "N2", QRect(1500, 0, 400, 768), kOffset},
    {"FullScreen", "N5", QRect(1280, 0, 1024, 768), kOffset},
    {"FullScreenScaled", "N5", QRect(0, 0, 1280, 1024), kScaled},
};

class RulerCommands : public RulerFixture, public ::testing::WithParamInterface<CommandCase> {};

// Each placing item puts the ruler on the primary screen, in window pixels; the
// handles go with the far ends.
TEST_P(RulerCommands, PlaceTheRulerOnThePrimaryScreen)
{
    const CommandCase& c = GetParam();
    fakes.screen.setMonitors(c.monitors);
    TFormRuler& r = make(QRect(1500, 200, 400, 300));
    auto* item = rulerMenu(r)->findChild<QAction*>(QLatin1String(c.item));
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(r.geometry(), c.after);
    EXPECT_EQ(Panel1->geometry(), HandleRect(Handle::Width, c.after.size()));
    EXPECT_EQ(Panel->geometry(), HandleRect(Handle::Height, c.after.size()));
    EXPECT_TRUE(r.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Items, RulerCommands, ::testing::ValuesIn(kCommands), test_rows::rowName<CommandCase>);

// "Поверх всех" toggles its check mark and applies it at once; every showing applies
// the check mark it finds.
TEST_F(RulerMenu, StayOnTopFromTheCheckMarkAtOnceAndOnEveryShowing)
{
    TFormRuler& r = make();
    EXPECT_TRUE(fakes.placement.stayOnTop(&r));
    rulerItem(r, "N6")->trigger();
    EXPECT_FALSE(r.always());
    EXPECT_FALSE(fakes.placement.stayOnTop(&r));
    rulerItem(r, "N6")->trigger();
    EXPECT_TRUE(fakes.placement.stayOnTop(&r));

    r.hide();
    r.setAlways(false);  // the main window read "Always=0"
    const std::size_t before = fakes.placement.calls.size();
    r.show();
    ASSERT_EQ(fakes.placement.calls.size(), before + 1);
    EXPECT_FALSE(fakes.placement.calls.back().onTop);
    EXPECT_FALSE(fakes.placement.stayOnTop(&r));
    r.hide();
    r.setAlways(true);
    r.show();
    EXPECT_TRUE(fakes.placement.calls.back().onTop);
    EXPECT_EQ(fakes.placement.calls.back().widget, &r);
    EXPECT_TRUE(r.isVisible());
}

// ---- With the main window --------------------------------------------------------------

using RulerAndMainWindow = FormFixture;

// "Закрыть" hides the ruler and releases the ruler button, writing nothing; so does a
// close by the window manager. One press of the button shows the ruler again.
TEST_F(RulerAndMainWindow, CloseReleasesTheButtonAndWritesNothing)
{
    const QByteArray stored = "[Ruler]\nTop=120\nLeft=90\nHeight=240\nWidth=330\nAlways=1\n";
    writeIni(stored);
    TForm1& f = start();
    for (const bool byWindowManager : {false, true}) {
        SCOPED_TRACE(byWindowManager ? "window manager" : "menu");
        ToolButton28->click();
        ASSERT_TRUE(ruler->isVisible());
        QSignalSpy closed(ruler.get(), &TFormRuler::closeCommand);
        ruler->setGeometry(10, 20, 500, 400);
        if (byWindowManager)
            ruler->close();
        else
            rulerItem(*ruler, "N4")->trigger();
        EXPECT_EQ(closed.count(), 1);
        EXPECT_FALSE(ruler->isVisible());
        EXPECT_FALSE(f.rulerShown());
        EXPECT_FALSE(ToolButton28->isChecked());
        EXPECT_EQ(readIni(), stored);
    }
    ToolButton28->click();
    EXPECT_TRUE(ruler->isVisible());
    EXPECT_TRUE(ToolButton28->isChecked());
}

// Reopened after "Закрыть", the ruler stands where the button last hid it, not where
// "Закрыть" left it.
TEST_F(RulerAndMainWindow, ReopensWithTheGeometryOfTheLastHideNotOfClose)
{
    start();
    ToolButton28->click();
    EXPECT_EQ(ruler->geometry(), QRect(0, 0, 200, 200));
    for (int i = 0; i < 30; ++i) {
        key(ruler.get(), Qt::Key_Right);
        key(ruler.get(), Qt::Key_Down);
        key(ruler.get(), Qt::Key_PageDown);
    }
    ToolButton28->click();  // hidden by the button: written
    EXPECT_TRUE(readIni().contains("[Ruler]\nTop=30\nLeft=30\nHeight=200\nWidth=230\nAlways=1\n"))
        << readIni().constData();

    ToolButton28->click();
    EXPECT_EQ(ruler->geometry(), QRect(30, 30, 230, 200));
    ruler->findChild<QAction*>(QStringLiteral("N5"))->trigger();
    rulerItem(*ruler, "N6")->trigger();
    ASSERT_EQ(ruler->geometry(), QRect(0, 0, 1280, 1024));
    rulerItem(*ruler, "N4")->trigger();

    ToolButton28->click();
    EXPECT_EQ(ruler->geometry(), QRect(30, 30, 230, 200));
    EXPECT_TRUE(ruler->always());
    EXPECT_TRUE(fakes.placement.stayOnTop(ruler.get()));
}

// Stored sizes below the limit open at the limit, and are written back so.
TEST_F(RulerAndMainWindow, StoredSizeBelowTheLimitOpensAtTheLimit)
{
    writeIni("[Ruler]\nTop=40\nLeft=50\nHeight=-7\nWidth=120\nAlways=0\n");
    start();
    ToolButton28->click();
    EXPECT_EQ(ruler->geometry(), QRect(50, 40, 200, 200));
    EXPECT_FALSE(fakes.placement.stayOnTop(ruler.get()));
    ToolButton28->click();
    EXPECT_TRUE(readIni().contains("[Ruler]\nTop=40\nLeft=50\nHeight=200\nWidth=200\nAlways=0\n"))
        << readIni().constData();
}

// Stored sizes beyond the desktop open at the desktop's size, with the top scale
// on a screen; what is shown is written back, by the button and by the close.
struct HugeRulerCase {
    const char* name;
    const char* stored;  // Top, Left, Height, Width
    std::vector<platform::Monitor> monitors;  // empty: the one 1280 x 1024 screen
    QRect shown;
};

const HugeRulerCase kHugeRulers[] = {
    {"huge_at_the_corner", "Top=0\nLeft=0\nHeight=99999\nWidth=99999", {}, QRect(0, 0, 1280, 1024)},
    {"huge_and_off_screen", "Top=-5000\nLeft=70000\nHeight=99999\nWidth=99999", {}, QRect(0, 0, 1280, 1024)},
    {"wide_only", "Top=300\nLeft=900\nHeight=400\nWidth=5000", {}, QRect(0, 300, 1280, 400)},
    {"tall_only_keeps_its_place", "Top=100\nLeft=200\nHeight=3000\nWidth=300", {}, QRect(200, 100, 300, 1024)},
    // The desktop of two monitors, 2304 x 1124: the top scale goes on the nearer.
    {"huge_over_two_monitors", "Top=0\nLeft=0\nHeight=99999\nWidth=99999", kOffset, QRect(0, 100, 2304, 1124)},
};

class RulerHugeSizes : public FormFixture, public ::testing::WithParamInterface<HugeRulerCase> {
protected:
    TForm1& startWithStored()
    {
        const HugeRulerCase& c = GetParam();
        if (!c.monitors.empty())
            fakes.screen.setMonitors(c.monitors);
        writeIni(QByteArray("[Ruler]\n") + c.stored + "\nAlways=1\n");
        return start();
    }
    QByteArray shown() const
    {
        const QRect& r = GetParam().shown;
        return "[Ruler]\nTop=" + QByteArray::number(r.top()) + "\nLeft=" + QByteArray::number(r.left()) +
               "\nHeight=" + QByteArray::number(r.height()) + "\nWidth=" + QByteArray::number(r.width()) +
               "\nAlways=1\n";
    }
};

TEST_P(RulerHugeSizes, OpenAtTheDesktopsSizeOnTheScreen)
{
    startWithStored();
    ToolButton28->click();
    EXPECT_EQ(ruler->geometry(), GetParam().shown);
    EXPECT_EQ(ruler->frameGeometry(), GetParam().shown);
    ToolButton28->click();
    EXPECT_TRUE(readIni().contains(shown())) << readIni().constData();
}

TEST_P(RulerHugeSizes, NeverShownWrittenAsItWouldShow)
{
    startWithStored().close();
    EXPECT_TRUE(readIni().contains(shown())) << readIni().constData();
}

INSTANTIATE_TEST_SUITE_P(Stored, RulerHugeSizes, ::testing::ValuesIn(kHugeRulers), test_rows::rowName<HugeRulerCase>);

}  // namespace
