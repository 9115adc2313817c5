// SPDX-License-Identifier: GPL-3.0-or-later
// QtPlacement against a real X server and window manager. Needs DISPLAY and a
// window manager that frames windows; the end-to-end tier runs it on Xvfb with
// openbox (tests/e2e/cindervale_placement_x11.sh).
//
// Where a window's frame stands is read from the X server itself: the client
// window's root position less the _NET_FRAME_EXTENTS the window manager set.
#include "placement_qt.h"
#include "qt_printers.h"
#include "test_rows.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

using platform::IPlacement;
using platform::QtPlacement;

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char* name)
{
    xcb_connection_t* c = connection();
    const Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The outer frame of `w` as the X server has it, once the window manager has
// framed the window.
std::optional<QRect> serverFrame(QWidget* w)
{
    xcb_connection_t* c = connection();
    const auto id = xcb_window_t(w->winId());
    const Reply<xcb_get_property_reply_t> ext(xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!ext || xcb_get_property_value_length(ext.get()) != 16)
        return std::nullopt;
    const auto* e = static_cast<const uint32_t*>(xcb_get_property_value(ext.get()));
    const Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    if (!g)
        return std::nullopt;
    const Reply<xcb_translate_coordinates_reply_t> t(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, g->root, 0, 0), nullptr));
    if (!t)
        return std::nullopt;
    return QRect(t->dst_x - int(e[0]), t->dst_y - int(e[2]), g->width + int(e[0] + e[1]), g->height + int(e[2] + e[3]));
}

// Shows nothing itself: waits until the window is on the screen and its frame
// has stayed put for a while, and gives that frame.
std::optional<QRect> settledFrame(QWidget* w)
{
    if (!QTest::qWaitForWindowExposed(w))
        return std::nullopt;
    std::optional<QRect> last;
    int still = 0;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 3000) {
        QTest::qWait(20);
        const auto now = serverFrame(w);
        still = (now && now == last) ? still + 1 : 0;
        last = now;
        if (still >= 10)
            return last;
    }
    return last;
}

class PlacementX11 : public ::testing::Test {
protected:
    QtPlacement placement;

    void SetUp() override
    {
        if (!connection())
            GTEST_FAIL() << "not on an X server (QT_QPA_PLATFORM=xcb and DISPLAY)";
    }
    static std::unique_ptr<QWidget> form(Qt::WindowFlags flags)
    {
        auto w = std::make_unique<QWidget>(nullptr, flags);
        w->setWindowTitle(QStringLiteral("placement test"));
        w->setFixedSize(240, 150);
        return w;
    }
};

struct KindCase {
    const char* name;
    Qt::WindowFlags flags;
    bool onTop;
};

void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.name;
}

class EveryKind : public PlacementX11, public ::testing::WithParamInterface<KindCase> {};

// Placed before the first show: the frame the placement promised is the frame
// the window manager gives, at the place asked for.
TEST_P(EveryKind, FramePlacedBeforeTheFirstShowLandsThere)
{
    auto w = form(GetParam().flags);
    placement.setStayOnTop(w.get(), GetParam().onTop, IPlacement::Show::No);
    placement.moveFrame(w.get(), QPoint(300, 200));
    const QRect promised = placement.frameRect(w.get());
    EXPECT_EQ(promised.topLeft(), QPoint(300, 200));
    w->show();
    const auto frame = settledFrame(w.get());
    ASSERT_TRUE(frame);
    EXPECT_EQ(*frame, promised);
    EXPECT_EQ(placement.frameRect(w.get()), *frame);

    // And moved while shown.
    placement.moveFrame(w.get(), QPoint(120, 480));
    const auto moved = settledFrame(w.get());
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->topLeft(), QPoint(120, 480));
    EXPECT_EQ(moved->size(), promised.size());
}

const KindCase kKinds[] = {
    {"normal", Qt::Window, false},
    {"normal_on_top", Qt::Window, true},
    {"tool_window", Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint, false},
};

INSTANTIATE_TEST_SUITE_P(Windows, EveryKind, ::testing::ValuesIn(kKinds), test_rows::rowName<KindCase>);

// A window placed by its client area keeps that place when stay on top is set
// before it is first shown.
TEST_F(PlacementX11, StayOnTopBeforeTheFirstShowDoesNotMoveTheWindow)
{
    auto plain = form(Qt::Window);
    plain->setGeometry(400, 300, 240, 150);
    plain->show();
    const auto plainFrame = settledFrame(plain.get());
    ASSERT_TRUE(plainFrame);
    plain.reset();

    auto onTop = form(Qt::Window);
    onTop->setGeometry(400, 300, 240, 150);
    placement.setStayOnTop(onTop.get(), true, IPlacement::Show::No);
    onTop->show();
    const auto onTopFrame = settledFrame(onTop.get());
    ASSERT_TRUE(onTopFrame);
    EXPECT_EQ(*onTopFrame, *plainFrame);
    EXPECT_EQ(onTop->geometry().topLeft(), QPoint(400, 300));
}

// A message box during start-up, before the window is shown, with the window as
// its parent (which makes Qt create the window's native window early): the
// window still opens where it was placed.
TEST_F(PlacementX11, AMessageBoxBeforeTheFirstShowDoesNotMoveTheWindow)
{
    auto w = form(Qt::Window);
    placement.moveFrame(w.get(), QPoint(350, 250));
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("placement test"), QStringLiteral("a message"),
                        QMessageBox::Ok, w.get());
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        box.close();
    }
    w->show();
    const auto frame = settledFrame(w.get());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->topLeft(), QPoint(350, 250));
}

// The frame of a window never shown, asked for before anything else, is the size
// the window manager gives it: a window placed beside it meets it exactly.
TEST_F(PlacementX11, FramesPlacedSideBySideMeet)
{
    auto left = form(Qt::Window);
    auto right = form(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const QRect rightFrame = placement.frameRect(right.get());
    placement.moveFrame(left.get(), QPoint(500, 400));
    placement.moveFrame(right.get(), QPoint(500 - rightFrame.width(), 400));
    left->show();
    right->show();
    const auto l = settledFrame(left.get());
    const auto r = settledFrame(right.get());
    ASSERT_TRUE(l && r);
    EXPECT_EQ(r->right() + 1, l->left());
    EXPECT_EQ(r->top(), l->top());
}

}  // namespace
