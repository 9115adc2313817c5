// SPDX-License-Identifier: GPL-3.0-or-later
// The magnifier and the eyedropper where the screen is read in snapshots only
// (a click freezes the desktop, the colour and the view follow the pointer or
// the cross-hair over the frozen image, a click takes, Escape gives up) or not
// at all (the buttons say so); and the releases on the palette, which read the
// program's own window by rendering it there.
#include "gradient/gradient_panel.h"
#include "palette/palette_panel.h"
#include "pick/frozen_pick.h"
#include "pick/magnifier.h"
#include "pick/magnifier_geometry.h"
#include "pick/magnifier_view.h"
#include "pick/screen_pick.h"
#include "widgets/colour_dialog.h"

#include "fake_services.h"
#include "test_rows.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using platform::Monitor;
using platform::ScreenAccess;
using tavlin::Colour;
using tavlin::FrozenPick;
using tavlin::Magnifier;

namespace {

using test_rows::operator<<;

// A colour of its own for every device pixel of a desktop up to 4096 pixels
// each way.
Colour colourAt(QPoint p)
{
    const int x = p.x() + 2048, y = p.y() + 2048;
    return tavlin::MakeColour(x & 0xFF, y & 0xFF, ((x >> 8) & 15) * 16 + ((y >> 8) & 15));
}

// A pointer event at the logical screen position `global`, sent to the
// window `w` as Qt hands it there.
void send(QWidget* w, QEvent::Type type, QPointF global, Qt::KeyboardModifiers modifiers = {})
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    const QPointF inWindow = global - QPointF(w->geometry().topLeft());
    QMouseEvent e(type, inWindow, inWindow, global, button, held, modifiers);
    QCoreApplication::sendEvent(w, &e);
}

struct Layout {
    const char* name;
    std::vector<Monitor> monitors;
    QPoint pointer;  // a device pixel, off the main window
};

const Layout kLayouts[] = {
    {"OneUnscaled", {Monitor::scaled(QRect(0, 0, 1280, 1024), 1.0)}, {901, 707}},
    // The second monitor at scale 2 right of the first, lower.
    {"SecondAtScale2",
     {Monitor::scaled(QRect(0, 0, 1280, 1024), 1.0), Monitor::scaled(QRect(1280, 200, 1600, 1200), 2.0)},
     {2001, 777}},
};

class WaylandPick : public ::testing::Test {
protected:
    platform::FakeServices fakes;
    platform::IScreen* screen = &fakes.screen;
    QWidget form;
    QToolButton* zoomButton = new QToolButton(&form);
    QToolButton* pickButton = new QToolButton(&form);
    std::vector<Colour> picked;
    Colour current = 0x123456;  // the form's CurrentColor
    std::unique_ptr<Magnifier> mag;
    tavlin::PalettePanel* palette = nullptr;

    void make(ScreenAccess access, const std::vector<Monitor>& monitors)
    {
        fakes.screen.setMonitors(monitors);
        for (const Monitor& m : monitors)
            for (int y = m.device.top(); y <= m.device.bottom(); ++y) {
                auto* row = reinterpret_cast<QRgb*>(fakes.screen.image.scanLine(y - fakes.screen.origin.y()));
                for (int x = m.device.left(); x <= m.device.right(); ++x)
                    row[x - fakes.screen.origin.x()] = platform::toQRgb(colourAt(QPoint(x, y)));
            }
        fakes.screen.readable = access;  // single pixels and grabs read black, as there
        fakes.pointer.warps = false;
        platform::Services services = fakes.services();
        form.setGeometry(20, 30, 420, 300);
        zoomButton->setGeometry(220, 250, 40, 30);
        pickButton->setGeometry(270, 250, 40, 30);
        const auto pick = [this](Colour c) {
            picked.push_back(c);
            current = c;
        };
        mag = std::make_unique<Magnifier>(&form, services, zoomButton, pickButton, pick);
        mag->setCurrentColour([this] { return current; });
        palette = new tavlin::PalettePanel(&form, services, pick);
        form.show();
    }
    void TearDown() override
    {
        mag.reset();
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
    FrozenPick& frozen() { return *mag->frozenPick(); }
    const platform::FrozenDesktop& desktop() { return *frozen().desktop(); }
    // The pointer onto device pixel `d`, over the frozen window there.
    void moveTo(QPoint d)
    {
        fakes.pointer.pos = d;
        send(desktop().windowAt(d), QEvent::MouseMove, screen->toLogical(d));
    }
    void clickAt(QPoint d)
    {
        QWidget* w = desktop().windowAt(d);
        send(w, QEvent::MouseButtonPress, screen->toLogical(d));
        send(w, QEvent::MouseButtonRelease, screen->toLogical(d));
    }
    // The magnifier's view: every pixel the frozen square round `d` enlarged.
    void expectViewRound(QPoint d)
    {
        const QImage& view = mag->viewPicture();
        ASSERT_FALSE(view.isNull());
        const QRect source = tavlin::CaptureRect(d, QSize(tavlin::kViewSide, tavlin::kViewSide), mag->zoom());
        int wrong = 0;
        for (int y = 0; y < view.height(); ++y)
            for (int x = 0; x < view.width(); ++x) {
                const QPoint p = source.topLeft() + QPoint(tavlin::StretchSource(x, view.width(), source.width()),
                                                           tavlin::StretchSource(y, view.height(), source.height()));
                const bool on = fakes.screen.desktop().contains(p) && coordsOnMonitor(p);
                wrong += (platform::fromQRgb(view.pixel(x, y)) & 0xFFFFFFu) != (on ? colourAt(p) : 0u);
            }
        EXPECT_EQ(wrong, 0) << "view pixels not the frozen square round " << d.x() << "," << d.y();
    }
    bool coordsOnMonitor(QPoint p)
    {
        for (const Monitor& m : fakes.screen.monitorList)
            if (m.device.contains(p))
                return true;
        return false;
    }
};

struct ToolCase {
    const char* name;
    FrozenPick::Tool tool;
    Layout layout;
};

class Click : public WaylandPick, public ::testing::WithParamInterface<ToolCase> {
protected:
    void SetUp() override { make(ScreenAccess::Snapshots, GetParam().layout.monitors); }
    QToolButton* button() { return GetParam().tool == FrozenPick::Tool::Magnifier ? zoomButton : pickButton; }
    bool magnifier() { return GetParam().tool == FrozenPick::Tool::Magnifier; }
};

TEST_P(Click, FreezesTheColourAndViewFollowTheFrozenPixelAndAClickTakesIt)
{
    const QPoint at = GetParam().layout.pointer;
    QTest::mouseClick(button(), Qt::LeftButton);
    ASSERT_TRUE(frozen().isOpen());
    EXPECT_EQ(frozen().tool(), GetParam().tool);
    EXPECT_FALSE(mag->zoomActive() || mag->pickActive()) << "no drag";
    EXPECT_EQ(fakes.screen.snapshots, 1);
    ASSERT_EQ(desktop().windows().size(), GetParam().layout.monitors.size());
    EXPECT_FALSE(desktop().keptShown().empty()) << "the main window stays in sight";
    EXPECT_TRUE(picked.empty()) << "the click alone changes no colour";
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);

    // The screen changes after the freeze: the frozen pixels count.
    fakes.screen.fill(fakes.screen.desktop(), 0xFFFFFF);
    moveTo(at);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked.back(), colourAt(at));
    if (magnifier())
        expectViewRound(at);
    else
        EXPECT_TRUE(mag->viewPicture().isNull()) << "the eyedropper leaves the view alone";
    moveTo(at + QPoint(-3, 2));
    EXPECT_EQ(picked.back(), colourAt(at + QPoint(-3, 2)));
    if (magnifier())
        expectViewRound(at + QPoint(-3, 2));

    moveTo(at);
    clickAt(at);
    EXPECT_FALSE(frozen().isOpen());
    EXPECT_FALSE(desktop().isOpen());
    EXPECT_TRUE(desktop().windows().empty());
    EXPECT_TRUE(desktop().snapshot().isNull());
    EXPECT_EQ(picked.back(), colourAt(at));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(fakes.screen.pixelReads + fakes.screen.grabs, 0) << "nothing read but the snapshot";
    EXPECT_EQ(fakes.pointer.warpCalls, 0);
    EXPECT_TRUE(fakes.dialogs.shown.empty());
}

TEST_P(Click, EscapeGivesUpAndBringsBackTheColourHeldBefore)
{
    const QPoint at = GetParam().layout.pointer;
    QTest::mouseClick(button(), Qt::LeftButton);
    ASSERT_TRUE(frozen().isOpen());
    moveTo(at);
    ASSERT_EQ(current, colourAt(at));
    QTest::keyClick(desktop().windows().front(), Qt::Key_Escape);
    EXPECT_FALSE(frozen().isOpen());
    EXPECT_TRUE(desktop().windows().empty());
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked.back(), 0x123456u);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Given up before the colour changed: nothing to bring back. Escape reaches
    // the pick wherever the keyboard is.
    QTest::mouseClick(button(), Qt::LeftButton);
    ASSERT_TRUE(frozen().isOpen());
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(frozen().isOpen());
    EXPECT_EQ(picked.size(), 2u);
}

TEST_P(Click, ArrowsMoveTheCrossHairByDevicePixelsAndTheColourAndViewFollow)
{
    const QPoint at = GetParam().layout.pointer;
    QTest::mouseClick(button(), Qt::LeftButton);
    moveTo(at);
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint by;
    };
    QPoint want = at;
    for (const Step& s : {Step{Qt::Key_Right, {}, {1, 0}}, Step{Qt::Key_Down, Qt::ShiftModifier, {0, 10}},
                          Step{Qt::Key_Left, Qt::ShiftModifier, {-10, 0}}, Step{Qt::Key_Up, {}, {0, -1}}}) {
        want += s.by;
        QTest::keyClick(desktop().windows().front(), s.key, s.modifiers);
        ASSERT_EQ(desktop().crossHair(), std::optional<QPoint>(want));
        EXPECT_EQ(picked.back(), colourAt(want));
        if (magnifier())
            expectViewRound(want);
    }
    EXPECT_EQ(fakes.pointer.pos, at) << "the pointer is not moved";
    EXPECT_EQ(fakes.pointer.warpCalls, 0);
    // The click takes the cross-hair's pixel, the pointer still where it was.
    clickAt(at);
    EXPECT_FALSE(frozen().isOpen());
    EXPECT_EQ(picked.back(), colourAt(want));
}

const ToolCase kToolCases[] = {
    {"MagnifierOneMonitor", FrozenPick::Tool::Magnifier, kLayouts[0]},
    {"MagnifierOnAScale2Monitor", FrozenPick::Tool::Magnifier, kLayouts[1]},
    {"EyedropperOneMonitor", FrozenPick::Tool::Eyedropper, kLayouts[0]},
    {"EyedropperOnAScale2Monitor", FrozenPick::Tool::Eyedropper, kLayouts[1]},
};
INSTANTIATE_TEST_SUITE_P(Tools, Click, ::testing::ValuesIn(kToolCases), test_rows::rowName<ToolCase>);

TEST_F(WaylandPick, EscapeBringsBackTheMagnifiersViewAsItWas)
{
    make(ScreenAccess::Snapshots, kLayouts[0].monitors);
    auto* Image1 = form.findChild<tavlin::MagnifierView*>(QStringLiteral("Image1"));
    ASSERT_NE(Image1, nullptr);
    // Before any pick the view is empty, and empty again after one given up.
    QTest::mouseClick(zoomButton, Qt::LeftButton);
    moveTo(QPoint(900, 700));
    ASSERT_NE(Image1->picture(), nullptr);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(Image1->picture(), nullptr);
    // A pick taken, then one given up: the view of the one taken.
    QTest::mouseClick(zoomButton, Qt::LeftButton);
    moveTo(QPoint(300, 200));
    clickAt(QPoint(300, 200));
    const QImage taken = mag->viewPicture().copy();
    QTest::mouseClick(zoomButton, Qt::LeftButton);
    moveTo(QPoint(1000, 800));
    ASSERT_NE(mag->viewPicture(), taken);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(mag->viewPicture(), taken);
    EXPECT_EQ(picked.back(), colourAt(QPoint(300, 200)));
}

TEST_F(WaylandPick, TheMarkerAndTheViewAreTheMagnifiersAtItsZoom)
{
    make(ScreenAccess::Snapshots, kLayouts[0].monitors);
    mag->setZoom(6);
    QTest::mouseClick(zoomButton, Qt::LeftButton);
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("ShapeZoom"))->size(), QSize(7, 7));
    moveTo(QPoint(3, 5));  // the square reaches off the desktop: black there
    expectViewRound(QPoint(3, 5));
    const QImage& view = mag->viewPicture();
    EXPECT_EQ(platform::fromQRgb(view.pixel(95 + 3, 95 + 3)) & 0xFFFFFFu, colourAt(QPoint(3, 5)))
        << "the pixel under the pointer inside the marker";
    EXPECT_EQ(view.pixel(0, 0), qRgb(0, 0, 0));
}

TEST_F(WaylandPick, WhileOpenTheKeysReachNoControlAndTheArrowsWorkWhereverTheKeyboardIs)
{
    make(ScreenAccess::Snapshots, kLayouts[0].monitors);
    auto* edit = new QLineEdit(&form);
    edit->show();
    edit->setFocus();
    QTest::mouseClick(pickButton, Qt::LeftButton);
    ASSERT_TRUE(frozen().isOpen());
    moveTo(QPoint(900, 700));
    QTest::keyClicks(edit, QStringLiteral("ab"));
    QTest::keyClick(edit, Qt::Key_Right);  // to the form's control: a nudge all the same
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(desktop().crossHair(), std::optional<QPoint>(QPoint(901, 700)));
    EXPECT_EQ(picked.back(), colourAt(QPoint(901, 700)));
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(frozen().isOpen());
    QTest::keyClicks(edit, QStringLiteral("ab"));
    EXPECT_EQ(edit->text(), QStringLiteral("ab")) << "the keys reach the controls again";
}

TEST_F(WaylandPick, TheMainWindowHiddenEndsThePickAsEscapeDoes)
{
    make(ScreenAccess::Snapshots, kLayouts[0].monitors);
    QTest::mouseClick(zoomButton, Qt::LeftButton);
    moveTo(QPoint(900, 700));
    form.hide();
    EXPECT_FALSE(frozen().isOpen());
    EXPECT_EQ(picked.back(), 0x123456u);
}

TEST_F(WaylandPick, ASnapshotThatCannotBeTakenIsSaidAndFreezesNothing)
{
    make(ScreenAccess::Snapshots, kLayouts[0].monitors);
    fakes.screen.image = QImage();  // the fake's snapshot comes back null
    QTest::mouseClick(pickButton, Qt::LeftButton);
    EXPECT_FALSE(frozen().isOpen());
    ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
    EXPECT_EQ(fakes.dialogs.shown[0].text, tavlin::ScreenUnreadableText());
    EXPECT_TRUE(picked.empty());
}

// ---- The palette's release ----

// A press on `w` and its release at the logical screen point `global`, the
// release as Qt hands it to a widget: its place in its window kept exact.
void pressRelease(QWidget* w, QPointF global)
{
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(5, 5));
    const QPointF local = w->mapFromGlobal(global);
    const QPointF inWindow = w->window()->mapFromGlobal(global);
    QMouseEvent e(QEvent::MouseButtonRelease, local, inWindow, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// A press on the palette picture and its release at device pixel `d`.
void releaseOnPalette(QWidget* Shape8, platform::IScreen& screen, QPoint d)
{
    pressRelease(Shape8, screen.toLogical(d));
}

TEST_F(WaylandPick, APaletteReleaseOverTheProgramsWindowReadsItsPicture)
{
    make(ScreenAccess::None, kLayouts[0].monitors);
    auto* Shape8 = palette->findChild<QWidget*>(QStringLiteral("Shape8"));
    ASSERT_NE(Shape8, nullptr);
    const QPoint inPicture = Shape8->mapToGlobal(QPoint(60, 80));
    const QImage painted = form.grab().toImage();
    const Colour want = platform::fromQRgb(painted.pixel(form.mapFromGlobal(inPicture))) & 0xFFFFFFu;
    // The pointer service, which reads whole logical pixels only off the live
    // screen, is not asked: the release's own place is.
    fakes.pointer.pos = QPoint(1100, 900);
    releaseOnPalette(Shape8, *screen, screen->toDevice(QPointF(inPicture)));
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked.back(), want);
    EXPECT_NE(want, 0u) << "a colour of the picture, not black";
    // The frame line round the picture is what is seen there too.
    releaseOnPalette(Shape8, *screen, screen->toDevice(QPointF(Shape8->mapToGlobal(QPoint(0, 30)))));
    EXPECT_EQ(picked.back(), 0u);
    EXPECT_TRUE(fakes.dialogs.shown.empty());
}

struct OffCase {
    const char* name;
    ScreenAccess access;
};

class ReleaseOff : public WaylandPick, public ::testing::WithParamInterface<OffCase> {};

TEST_P(ReleaseOff, APaletteReleaseOffTheProgramsWindowsReadsASnapshotOrSaysItCannot)
{
    make(GetParam().access, kLayouts[0].monitors);
    auto* Shape8 = palette->findChild<QWidget*>(QStringLiteral("Shape8"));
    const QPoint off(1100, 900);
    fakes.pointer.pos = off;
    releaseOnPalette(Shape8, *screen, off);
    if (GetParam().access == ScreenAccess::Snapshots) {
        ASSERT_EQ(picked.size(), 1u);
        EXPECT_EQ(picked.back(), colourAt(off));
        EXPECT_TRUE(fakes.dialogs.shown.empty());
    } else {
        EXPECT_TRUE(picked.empty());
        ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
        EXPECT_EQ(fakes.dialogs.shown[0].text, tavlin::ScreenUnreadableText());
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ReleaseOff,
                         ::testing::Values(OffCase{"Snapshots", ScreenAccess::Snapshots},
                                           OffCase{"Nothing", ScreenAccess::None}),
                         test_rows::rowName<OffCase>);

// The gradient strip's release picks the same way: its own pixel over the
// window, and with no way to read the screen, off it, a message and no colour.
TEST_F(WaylandPick, AGradientStripReleaseReadsTheStripOrSaysItCannot)
{
    make(ScreenAccess::None, kLayouts[0].monitors);
    tavlin::TColorDialog colourDialog(fakes.dialogs);
    platform::Services services = fakes.services();
    auto* gradient = new tavlin::GradientPanel(&form, services, colourDialog);
    gradient->move(0, 0);
    gradient->show();
    std::vector<Colour> chosen;
    QObject::connect(gradient, &tavlin::GradientPanel::colourChosen, [&](Colour c) { chosen.push_back(c); });
    auto* Shape7 = gradient->findChild<QWidget*>(QStringLiteral("Shape7"));
    ASSERT_NE(Shape7, nullptr);
    const QPoint inStrip = Shape7->mapToGlobal(QPoint(Shape7->width() * 3 / 4, Shape7->height() / 2));
    const Colour want = platform::fromQRgb(form.grab().toImage().pixel(form.mapFromGlobal(inStrip))) & 0xFFFFFFu;
    for (const QPoint at : {inStrip, QPoint(1100, 900)}) {
        fakes.pointer.pos = screen->toDevice(QPointF(at));
        pressRelease(Shape7, QPointF(at));
    }
    ASSERT_EQ(chosen.size(), 1u) << "the release over the strip only";
    EXPECT_EQ(chosen[0], want);
    EXPECT_NE(want, 0u) << "the strip's grey, not black";
    ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
    EXPECT_EQ(fakes.dialogs.shown[0].text, tavlin::ScreenUnreadableText());
}

// ---- A screen that cannot be read ----

TEST_F(WaylandPick, WithNoWayToReadTheScreenEachButtonSaysSoOnceAndPicksNothing)
{
    make(ScreenAccess::None, kLayouts[0].monitors);
    for (QToolButton* b : {zoomButton, pickButton}) {
        fakes.dialogs.shown.clear();
        QTest::mousePress(b, Qt::LeftButton);
        EXPECT_TRUE(fakes.dialogs.shown.empty()) << "said on the click, not the press";
        QTest::mouseMove(b, QPoint(3, 3));
        QTest::mouseRelease(b, Qt::LeftButton);
        ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
        EXPECT_EQ(fakes.dialogs.shown[0].kind, QStringLiteral("message"));
        EXPECT_EQ(fakes.dialogs.shown[0].text, tavlin::ScreenUnreadableText());
        EXPECT_FALSE(frozen().isOpen());
        EXPECT_EQ(frozen().desktop(), nullptr);
    }
    EXPECT_TRUE(picked.empty());
    EXPECT_FALSE(mag->zoomActive() || mag->pickActive());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(mag->viewPicture().isNull()) << "no view without a screen";
}

}  // namespace
