// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_fixture.h"

#include "colour_codes.h"
#include "test_rows.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace cindervale;
using cindervale::testing::control;
using cindervale::testing::FormFixture;
using cindervale::testing::lblHTML;
using platform::Monitor;

namespace {

using test_rows::operator<<;

// A pointer move onto `w` at `p`. Qt drops a move to where the pointer already is
// (as a test before may have left it), so it arrives from one pixel to the right.
void hover(QWidget* w, QPoint p)
{
    QTest::mouseMove(w, p + QPoint(1, 0));
    QTest::mouseMove(w, p);
}

QLabel* htm(const Pic& p)
{
    return control<QLabel>(&p, "HTM");
}
QLabel* htmc(const Pic& p)
{
    return control<QLabel>(&p, "HTMC");
}

class Picker : public FormFixture {
protected:
    void SetUp() override
    {
        fakes.screen = platform::FakeScreen(QSize(640, 480));
        fakes.screen.fill(QRect(0, 0, 640, 480), 0x00CC9966);  // #6699CC
        fakes.screen.fill(QRect(300, 200, 100, 100), 0x000080FF);  // #FF8000
    }
    Pic& openPicker()
    {
        nada& w = start();
        w.show();
        ui.Command2->click();
        return *w.picker();
    }
};

TEST_F(Picker, OpensOverAFrozenScreenWithTheMainWindowHidden)
{
    Pic& p = openPicker();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(fakes.screen.snapshots, 1);
    EXPECT_EQ(p.geometry(), QRect(0, 0, 640, 480));
    EXPECT_EQ(p.picture().size(), QSize(640, 480));
    // One window, showing the picture itself (no copy) one image pixel to one
    // device pixel.
    ASSERT_EQ(p.windows(), std::vector<QWidget*>{&p});
    EXPECT_EQ(p.shownBy(&p).constBits(), p.picture().constBits());
    EXPECT_EQ(p.shownBy(&p).devicePixelRatio(), 1.0);
    EXPECT_TRUE(fakes.placement.stayOnTop(&p));
    EXPECT_TRUE(p.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(htm(p)->geometry(), QRect(0, 0, 69, 17));
    EXPECT_EQ(htmc(p)->geometry(), QRect(0, 16, 69, 17));
    EXPECT_EQ(htm(p)->font().pixelSize(), 13);
}

TEST_F(Picker, PointerReadsTheFrozenPixelAndClickHandsItOver)
{
    Pic& p = openPicker();
    hover(&p, QPoint(350, 250));
    EXPECT_EQ(htm(p)->text(), QStringLiteral("#FF8000"));
    EXPECT_EQ(htmc(p)->palette().color(QPalette::Window), QColor(0xFF, 0x80, 0x00));
    hover(&p, QPoint(100, 400));
    EXPECT_EQ(htm(p)->text(), QStringLiteral("#6699CC"));
    hover(&p, QPoint(399, 299));

    // The screen changes after the picker opened: the frozen image counts.
    fakes.screen.fill(QRect(0, 0, 640, 480), 0x00FFFFFF);
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(399, 299));
    EXPECT_FALSE(p.isVisible());
    EXPECT_TRUE(p.picture().isNull());
    EXPECT_TRUE(p.windows().empty());
    EXPECT_TRUE(p.shownBy(&p).isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(ui.txtHtml->text(), QStringLiteral("#FF8000"));
    EXPECT_EQ(ui.dith->text(), QStringLiteral("no"));
    EXPECT_EQ(ui.txtR->text(), QStringLiteral("255"));
    EXPECT_EQ(ui.txtG->text(), QStringLiteral("128"));
    // Its window goes too (and its back buffer, as large as the screen), once
    // the click's own event is over; the next open makes a new one.
    QCoreApplication::processEvents();
    EXPECT_EQ(p.windowHandle(), nullptr);
    ui.Command2->click();
    EXPECT_TRUE(p.isVisible());
    EXPECT_NE(p.windowHandle(), nullptr);
}

TEST_F(Picker, LabelsJumpOutOfThePointersWay)
{
    Pic& p = openPicker();
    // One move each, every one at a new spot: each move onto a label makes it jump.
    QTest::mouseMove(htm(p), QPoint(10, 5));
    EXPECT_EQ(htm(p)->y(), 34);
    EXPECT_EQ(htmc(p)->y(), 50);
    QTest::mouseMove(htmc(p), QPoint(12, 6));
    EXPECT_EQ(htm(p)->y(), 0);
    EXPECT_EQ(htmc(p)->y(), 17);
    QTest::mouseMove(htm(p), QPoint(14, 7));
    ASSERT_EQ(htm(p)->y(), 34);
    hover(&p, QPoint(60, 5));  // still in the label column
    EXPECT_EQ(htm(p)->y(), 34);
    hover(&p, QPoint(70, 5));  // to the right of it
    EXPECT_EQ(htm(p)->y(), 0);
    EXPECT_EQ(htmc(p)->y(), 17);
}

TEST_F(Picker, ClickBeforeAnyMoveHandsOverTheLastCodeShown)
{
    nada& w = start();
    w.show();
    ui.txtHtml->setText(QStringLiteral("#123456"));
    ui.Command2->click();
    QTest::mouseClick(w.picker(), Qt::LeftButton, {}, QPoint(350, 250), -1);
    // Nothing shown yet by the grid or the picker: the empty code reads as black.
    EXPECT_EQ(ui.txtHtml->text(), QStringLiteral("#000000"));

    ui.Command1->click();
    w.grid()->LabelRGB_MouseMove(1);
    const QString hovered = lblHTML(*w.grid())->text();
    ui.Command2->click();
    w.picker()->Form_Click();
    EXPECT_EQ(ui.txtHtml->text(), hovered);
    EXPECT_EQ(fakes.screen.snapshots, 2);
}

// A desktop that lets programs read only snapshots (Wayland): the picker
// freezes one and picks from it as anywhere else.
TEST_F(Picker, PicksFromTheSnapshotWhereOnlySnapshotsCanBeRead)
{
    fakes.screen.readable = platform::ScreenAccess::Snapshots;
    Pic& p = openPicker();
    EXPECT_TRUE(p.isVisible());
    hover(&p, QPoint(350, 250));
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(350, 250));
    EXPECT_EQ(ui.txtHtml->text(), QStringLiteral("#FF8000"));
    EXPECT_EQ(fakes.screen.pixelReads, 0);
    EXPECT_TRUE(fakes.dialogs.shown.empty());
}

// A desktop that lets no program read its screen: "&Screen" says so once per
// press and picks nothing; the main window stays, its colour untouched.
TEST_F(Picker, WhereTheScreenCannotBeReadTheButtonSaysSoAndPicksNothing)
{
    fakes.screen.readable = platform::ScreenAccess::None;
    nada& w = start();
    w.show();
    ui.txtHtml->setText(QStringLiteral("#123456"));
    ui.Command2->click();
    ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
    EXPECT_EQ(fakes.dialogs.shown[0].kind, QStringLiteral("message"));
    EXPECT_EQ(fakes.dialogs.shown[0].caption, QStringLiteral("Cindervale 2k =)"));
    EXPECT_EQ(
        fakes.dialogs.shown[0].text,
        QStringLiteral("This desktop gives programs no way to read the screen, so no color can be picked from it."));
    EXPECT_EQ(fakes.dialogs.shown[0].icon, platform::MessageIcon::Information);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.picker()->isVisible());
    EXPECT_EQ(fakes.screen.snapshots, 0);
    EXPECT_EQ(ui.txtHtml->text(), QStringLiteral("#123456"));
    ui.Command2->click();
    EXPECT_EQ(fakes.dialogs.shown.size(), 2u);
    EXPECT_EQ(ui.txtHtml->text(), QStringLiteral("#123456"));
}

// Qt scaling by 2: the picker covers the screen in logical pixels and reads the
// device pixel under the pointer.
TEST_F(Picker, ReadsTheDevicePixelUnderThePointerWhenScaled)
{
    fakes.screen.setMonitors({platform::Monitor::scaled(QRect(0, 0, 320, 240), 2.0)});
    fakes.screen.fill(QRect(0, 0, 640, 480), 0x00CC9966);  // #6699CC
    fakes.screen.fill(QRect(300, 200, 100, 100), 0x000080FF);  // #FF8000, device pixels
    Pic& p = openPicker();
    EXPECT_EQ(p.geometry(), QRect(0, 0, 320, 240));
    EXPECT_EQ(p.picture().size(), QSize(640, 480));
    hover(&p, QPoint(150, 100));  // device 300, 200
    EXPECT_EQ(htm(p)->text(), QStringLiteral("#FF8000"));
    hover(&p, QPoint(149, 100));  // device 298, 200
    EXPECT_EQ(htm(p)->text(), QStringLiteral("#6699CC"));
    hover(&p, QPoint(199, 149));  // device 398, 298
    EXPECT_EQ(htm(p)->text(), QStringLiteral("#FF8000"));
    // The labels keep to logical twips: 60 pixels is still their column.
    QTest::mouseMove(htm(p), QPoint(10, 5));
    ASSERT_EQ(htm(p)->y(), 34);
    hover(&p, QPoint(60, 5));
    EXPECT_EQ(htm(p)->y(), 34);
}

// ---- Scaled screens and several monitors ----

// A patch of 10 x 10 device pixels, each of a colour of its own.
constexpr int kPatch = 10;
std::uint32_t patchColour(int i, int j)  // column i, row j; 0x00BBGGRR
{
    return (0x20u + 0x10u * unsigned(i)) | ((0x20u + 0x10u * unsigned(j)) << 8) | (0x80u << 16);
}
QString patchCode(int i, int j)
{
    return QString::fromStdString(ValueToCode(patchColour(i, j)));
}
constexpr std::uint32_t kBackground = 0x00CC9966;  // #6699CC

// Where Qt reports a pointer `into` device pixel `d` of monitor `m` (0 at the
// pixel's top-left corner, 0.5 at its centre): Qt keeps the monitor's corner
// and divides the rest by the ratio.
QPointF logicalOf(const Monitor& m, QPoint d, double into = 0)
{
    const QPointF o = m.device.topLeft();
    return o + (QPointF(d) + QPointF(into, into) - o) / m.ratio;
}

// A pointer event at the logical screen position `global`, as Qt on X hands it
// to the picker's window `w`: the position in the window keeps its fractions,
// the widget's own and the global position come rounded to whole logical pixels.
void send(QWidget* w, QEvent::Type type, QPointF global)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    const QPointF inWindow = global - QPointF(w->geometry().topLeft());
    QMouseEvent e(type, QPointF(inWindow.toPoint()), inWindow, QPointF(global.toPoint()), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

struct MonitorCase {
    const char* name;
    std::vector<Monitor> monitors;  // primary first
    std::size_t on;  // the monitor the patch is on
    QPoint patch;  // its top-left device pixel
};

// Monitors as the window system has them: exact device rectangles; Qt keeps
// their corners and scales their sizes, rounding to whole logical pixels.
const MonitorCase kMonitorCases[] = {
    {"scale_1", {{QRect(0, 0, 640, 480), 1.0, QRect(0, 0, 640, 480)}}, 0, {301, 201}},
    {"scale_1_5", {{QRect(0, 0, 427, 320), 1.5, QRect(0, 0, 640, 480)}}, 0, {301, 201}},
    {"scale_2", {{QRect(0, 0, 320, 240), 2.0, QRect(0, 0, 640, 480)}}, 0, {301, 201}},
    {"left_above_primary",
     {{QRect(0, 0, 640, 480), 1.0, QRect(0, 0, 640, 480)},
      {QRect(-800, -600, 800, 600), 1.0, QRect(-800, -600, 800, 600)}},
     1,
     {-501, -299}},
    {"left_of_primary_scale_2",
     {{QRect(0, 0, 427, 320), 1.5, QRect(0, 0, 640, 480)},
      {QRect(-1280, -200, 640, 480), 2.0, QRect(-1280, -200, 1280, 960)}},
     1,
     {-999, -11}},
    {"right_of_primary_scale_1_5",
     {{QRect(0, 0, 320, 240), 2.0, QRect(0, 0, 640, 480)}, {QRect(640, 0, 640, 480), 1.5, QRect(640, 0, 960, 720)}},
     1,
     {1001, 301}},
};

class PickerOnMonitors : public FormFixture, public ::testing::WithParamInterface<MonitorCase> {
protected:
    void SetUp() override
    {
        fakes.screen.setMonitors(GetParam().monitors);
        for (const Monitor& m : GetParam().monitors)
            fakes.screen.fill(m.device, kBackground);
        for (int i = 0; i < kPatch; ++i)
            for (int j = 0; j < kPatch; ++j)
                fakes.screen.fill(QRect(GetParam().patch + QPoint(i, j), QSize(1, 1)), patchColour(i, j));
    }
    Pic& openPicker()
    {
        nada& w = start();
        w.show();
        ui.Command2->click();
        return *w.picker();
    }
};

TEST_P(PickerOnMonitors, EveryMonitorIsCoveredOneImagePixelToOneDevicePixel)
{
    const auto& monitors = GetParam().monitors;
    Pic& p = openPicker();
    const std::vector<QWidget*> windows = p.windows();
    ASSERT_EQ(windows.size(), monitors.size());
    EXPECT_EQ(windows.front(), &p);
    EXPECT_EQ(p.picture().size(), fakes.screen.desktop().size());
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const Monitor& m = monitors[i];
        QWidget* w = windows[i];
        SCOPED_TRACE(i);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(fakes.placement.stayOnTop(w));
        EXPECT_EQ(w->geometry(), m.logical);
        // What it shows lies in the picture's own memory: no copy.
        const QImage shown = p.shownBy(w);
        EXPECT_GE(shown.constBits(), p.picture().constBits());
        EXPECT_LT(shown.constBits(), p.picture().constBits() + p.picture().sizeInBytes());
        // Painted at the monitor's scale, each device pixel is the screen's own:
        // no blur, no offset, no pixel doubled or dropped.
        QImage painted(m.device.size(), QImage::Format_RGB32);
        painted.setDevicePixelRatio(m.ratio);
        painted.fill(Qt::magenta);
        // What the window's view paints, without the labels on the window.
        p.desktop().view(w)->render(&painted, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        int wrong = 0;
        QPoint first;
        for (int y = 0; y < m.device.height(); ++y)
            for (int x = 0; x < m.device.width(); ++x) {
                const QPoint d = m.device.topLeft() + QPoint(x, y);
                if (painted.pixel(x, y) != fakes.screen.image.pixel(d - fakes.screen.origin) && wrong++ == 0)
                    first = d;
            }
        EXPECT_EQ(wrong, 0) << "first wrong device pixel " << first.x() << "," << first.y();
    }
}

TEST_P(PickerOnMonitors, EveryPickReadsTheDevicePixelUnderTheHotSpot)
{
    const MonitorCase& c = GetParam();
    const Monitor& m = c.monitors[c.on];
    Pic& p = openPicker();
    QWidget* w = p.windows().at(c.on);
    QSignalSpy shown(&p, &Pic::codeShown);
    QPointF last;
    for (int j = 0; j < kPatch; ++j)
        for (int i = 0; i < kPatch; ++i)
            for (double into : {0.0, 0.5}) {  // where Qt reports it, and the pixel's centre
                last = logicalOf(m, c.patch + QPoint(i, j), into);
                send(w, QEvent::MouseMove, last);
                ASSERT_EQ(htm(p)->text(), patchCode(i, j)) << "column " << i << " row " << j << " +" << into;
            }
    EXPECT_EQ(htmc(p)->palette().color(QPalette::Window), QColor::fromRgb(platform::toQRgb(patchColour(9, 9))));
    EXPECT_EQ(shown.count(), 2 * kPatch * kPatch);
    // Just outside the patch.
    send(w, QEvent::MouseMove, logicalOf(m, c.patch + QPoint(kPatch, 0)));
    EXPECT_EQ(htm(p)->text(), QStringLiteral("#6699CC"));
    send(w, QEvent::MouseMove, logicalOf(m, c.patch - QPoint(1, 1), 0.5));
    EXPECT_EQ(htm(p)->text(), QStringLiteral("#6699CC"));

    // The labels are in the top-left corner of the monitor that holds the pointer.
    EXPECT_EQ(htm(p)->window(), w);
    EXPECT_EQ(htm(p)->mapToGlobal(QPoint(0, 0)), m.logical.topLeft());
    EXPECT_EQ(htmc(p)->window(), w);

    send(w, QEvent::MouseMove, last);
    send(w, QEvent::MouseButtonPress, last);
    send(w, QEvent::MouseButtonRelease, last);
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(ui.txtHtml->text(), patchCode(9, 9));
}

INSTANTIATE_TEST_SUITE_P(Layouts, PickerOnMonitors, ::testing::ValuesIn(kMonitorCases),
                         test_rows::rowName<MonitorCase>);

// Two monitors side by side: A (primary) and B to its right, 100 pixels lower.
class PickerOnTwoMonitors : public Picker {
protected:
    const Monitor A{QRect(0, 0, 640, 480), 1.0, QRect(0, 0, 640, 480)};
    const Monitor B{QRect(640, 100, 800, 600), 1.0, QRect(640, 100, 800, 600)};
    void SetUp() override
    {
        fakes.screen.setMonitors({A, B});
        fakes.screen.fill(A.device, 0x00CC9966);  // #6699CC
        fakes.screen.fill(B.device, 0x000080FF);  // #FF8000
    }
};

TEST_F(PickerOnTwoMonitors, LabelsFollowThePointerToItsMonitorAndKeepTheirRulesThere)
{
    fakes.pointer.pos = QPoint(700, 300);  // on B when the picker opens
    Pic& p = openPicker();
    ASSERT_EQ(p.windows().size(), 2u);
    QWidget* b = p.windows()[1];
    EXPECT_EQ(htm(p)->window(), b);
    EXPECT_EQ(htm(p)->mapToGlobal(QPoint(0, 0)), QPoint(640, 100));
    EXPECT_EQ(htmc(p)->mapToGlobal(QPoint(0, 0)), QPoint(640, 116));

    // Their column is B's left edge: onto them, they jump; 60 pixels right of
    // B's edge is still their column, 70 is not.
    QTest::mouseMove(htm(p), QPoint(10, 5));
    EXPECT_EQ(htm(p)->y(), 34);
    hover(b, QPoint(60, 5));
    EXPECT_EQ(htm(p)->y(), 34);
    EXPECT_EQ(htm(p)->text(), QStringLiteral("#FF8000"));
    hover(b, QPoint(70, 5));
    EXPECT_EQ(htm(p)->y(), 0);

    // Over A they stand in A's corner, and A's own label column keeps them
    // where they jumped to.
    hover(&p, QPoint(300, 300));
    EXPECT_EQ(htm(p)->window(), &p);
    EXPECT_EQ(htm(p)->mapToGlobal(QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(htm(p)->text(), QStringLiteral("#6699CC"));
    QTest::mouseMove(htmc(p), QPoint(5, 5));
    EXPECT_EQ(htm(p)->y(), 34);
    hover(&p, QPoint(30, 300));
    EXPECT_EQ(htm(p)->y(), 34);
    EXPECT_EQ(htm(p)->window(), &p);

    // A press on A and its release on B are a click on the picker.
    QPointer<QWidget> sheet = b;
    QTest::mousePress(&p, Qt::LeftButton, {}, QPoint(30, 300));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_FALSE(p.isVisible());
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(ui.txtHtml->text(), QStringLiteral("#6699CC"));
    // B's window goes once the event loop runs; the labels stay with the picker.
    EXPECT_EQ(htm(p)->window(), &p);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());

    // Opened again with the pointer on A.
    fakes.pointer.pos = QPoint(10, 10);
    ui.Command2->click();
    ASSERT_EQ(p.windows().size(), 2u);
    EXPECT_TRUE(p.windows()[1]->isVisible());
    EXPECT_EQ(htm(p)->window(), &p);
    EXPECT_EQ(htm(p)->y(), 34);  // where they were left
}

// ---- Arrow keys ----

// A at scale 2 and B at 1.5 to its right, the patch across the edge between
// them: columns 0-4 on A, 5-9 on B.
class PickerNudges : public FormFixture {
protected:
    const Monitor A{QRect(0, 0, 320, 240), 2.0, QRect(0, 0, 640, 480)};
    const Monitor B{QRect(640, 0, 427, 320), 1.5, QRect(640, 0, 640, 480)};
    const QPoint patch{635, 201};
    void SetUp() override
    {
        fakes.screen.setMonitors({A, B});
        fakes.screen.fill(fakes.screen.desktop(), kBackground);
        for (int i = 0; i < kPatch; ++i)
            for (int j = 0; j < kPatch; ++j)
                fakes.screen.fill(QRect(patch + QPoint(i, j), QSize(1, 1)), patchColour(i, j));
    }
    Pic& openPicker()
    {
        nada& w = start();
        w.show();
        ui.Command2->click();
        return *w.picker();
    }
};

TEST_F(PickerNudges, EachArrowMovesThePointerOneDevicePixelAndShiftTen)
{
    fakes.pointer.pos = patch;
    Pic& p = openPicker();
    ASSERT_EQ(p.windows().size(), 2u);
    QWidget* b = p.windows()[1];
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint to;
        QString code;
        QWidget* labelsOn;
    };
    const Step steps[] = {
        {Qt::Key_Right, Qt::NoModifier, patch + QPoint(1, 0), patchCode(1, 0), &p},
        {Qt::Key_Right, Qt::NoModifier, patch + QPoint(2, 0), patchCode(2, 0), &p},
        {Qt::Key_Down, Qt::NoModifier, patch + QPoint(2, 1), patchCode(2, 1), &p},
        {Qt::Key_Right, Qt::NoModifier, patch + QPoint(3, 1), patchCode(3, 1), &p},
        {Qt::Key_Right, Qt::NoModifier, patch + QPoint(4, 1), patchCode(4, 1), &p},
        {Qt::Key_Right, Qt::NoModifier, patch + QPoint(5, 1), patchCode(5, 1), b},  // onto B
        {Qt::Key_Down, Qt::ShiftModifier, patch + QPoint(5, 11), QStringLiteral("#6699CC"), b},
        {Qt::Key_Up, Qt::ShiftModifier, patch + QPoint(5, 1), patchCode(5, 1), b},
        {Qt::Key_Up, Qt::NoModifier, patch + QPoint(5, 0), patchCode(5, 0), b},
        {Qt::Key_Left, Qt::NoModifier, patch + QPoint(4, 0), patchCode(4, 0), &p},  // back on A
        {Qt::Key_Right, Qt::ShiftModifier, patch + QPoint(14, 0), QStringLiteral("#6699CC"), b},
        {Qt::Key_Left, Qt::ShiftModifier, patch + QPoint(4, 0), patchCode(4, 0), &p},
        {Qt::Key_Down, Qt::NoModifier, patch + QPoint(4, 1), patchCode(4, 1), &p},
        {Qt::Key_Left, Qt::NoModifier, patch + QPoint(3, 1), patchCode(3, 1), &p},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE(i);
        // The keyboard is the picker's window's; B's window hands its keys on too.
        QTest::keyClick(i % 2 ? b : static_cast<QWidget*>(&p), s.key, s.modifiers);
        EXPECT_EQ(fakes.pointer.pos, s.to);
        EXPECT_EQ(htm(p)->text(), s.code);
        EXPECT_EQ(htm(p)->window(), s.labelsOn);
    }
    // A key that is no arrow moves nothing.
    QTest::keyClick(&p, Qt::Key_A);
    QTest::keyClick(&p, Qt::Key_Space);
    EXPECT_EQ(fakes.pointer.pos, patch + QPoint(3, 1));

    // The click after the nudges hands over the pixel they led to.
    const QPointF at = logicalOf(A, patch + QPoint(3, 1));
    send(&p, QEvent::MouseButtonPress, at);
    send(&p, QEvent::MouseButtonRelease, at);
    EXPECT_EQ(ui.txtHtml->text(), patchCode(3, 1));

    // Outside the picker the arrows are the scroll bar's, and the pointer stays.
    ui.vsR->setFocus();
    QTest::keyClick(ui.vsR, Qt::Key_Up);
    EXPECT_EQ(nada::barPosition(ui.vsR), 0x20 + 0x30 + 1);
    EXPECT_EQ(fakes.pointer.pos, patch + QPoint(3, 1));
}

TEST_F(PickerNudges, ThePointerStaysOnTheDesktopAndANudgeOntoTheLabelsMakesThemJump)
{
    fakes.pointer.pos = QPoint(1279, 479);  // the desktop's bottom-right pixel
    Pic& p = openPicker();
    QTest::keyClick(&p, Qt::Key_Right);
    EXPECT_EQ(fakes.pointer.pos, QPoint(1279, 479));
    QTest::keyClick(&p, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(fakes.pointer.pos, QPoint(1279, 479));
    QTest::keyClick(&p, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(fakes.pointer.pos, QPoint(1279, 479));
    fakes.pointer.pos = QPoint(3, 2);
    QTest::keyClick(&p, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(fakes.pointer.pos, QPoint(0, 2));
    QTest::keyClick(&p, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(fakes.pointer.pos, QPoint(0, 0));
    EXPECT_EQ(htm(p)->y(), 34);  // they were in the way

    // The labels on A are 69 x 33 logical pixels: 138 x 66 device pixels. From
    // just right of them a nudge left lands on them, so they jump out of the
    // way, and the code stays the last one read.
    fakes.pointer.pos = QPoint(300, 10);  // (right of their column: back at the top)
    QTest::keyClick(&p, Qt::Key_Right);
    ASSERT_EQ(htm(p)->y(), 0);
    fakes.pointer.pos = QPoint(139, 10);
    QTest::keyClick(&p, Qt::Key_Left);
    ASSERT_EQ(fakes.pointer.pos, QPoint(138, 10));
    EXPECT_EQ(htm(p)->y(), 0);
    EXPECT_EQ(htm(p)->text(), QStringLiteral("#6699CC"));
    fakes.screen.fill(QRect(0, 0, 640, 480), 0);  // (the picker's image is frozen)
    QTest::keyClick(&p, Qt::Key_Left);
    EXPECT_EQ(fakes.pointer.pos, QPoint(137, 10));
    EXPECT_EQ(htm(p)->y(), 34);
    EXPECT_EQ(htm(p)->text(), QStringLiteral("#6699CC"));
}

}  // namespace
