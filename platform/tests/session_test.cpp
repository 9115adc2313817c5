// SPDX-License-Identifier: GPL-3.0-or-later
// The session's choice of screen reader, and the Wayland device space: outputs
// matched to Qt's monitors, captured buffers put into the desktop image, the
// portal's layout shot resampled onto device pixels.

#include "fake_pointer.h"
#include "fake_screen.h"
#include "session.h"
#include "session_outputs.h"

#include "test_rows.h"

#include <QImage>
#include <gtest/gtest.h>
#include <vector>

using platform::Monitor;
using platform::session::Environment;
using platform::session::ScreenPath;
namespace wayland = platform::wayland;

namespace {

using test_rows::operator<<;
using test_rows::rowName;

// ---- the choice ----

struct ChoiceCase {
    const char* name;
    const char* waylandDisplay;
    const char* sessionType;
    const char* forced;
    const char* qtPlatform;
    std::vector<ScreenPath> paths;
    bool compositor;  // Qt runs on the compositor
    bool xwayland = true;  // the X server is XWayland's
};

class SessionChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(SessionChoice, TriesTheReadersInOrder)
{
    const ChoiceCase& c = GetParam();
    const Environment env{QString::fromLatin1(c.waylandDisplay), QString::fromLatin1(c.sessionType),
                          QString::fromLatin1(c.forced), QString::fromLatin1(c.qtPlatform), c.xwayland};
    EXPECT_EQ(platform::session::screenPaths(env), c.paths);
    // Whatever reader is forced, the pointer is the compositor's where Qt runs on it.
    EXPECT_EQ(platform::session::onWaylandCompositor(env), c.compositor);
}

using enum ScreenPath;
const ChoiceCase kChoices[] = {
    {"X11Session", "", "x11", "", "xcb", {Xcb, Qt}, false},
    {"X11WithoutSessionType", "", "", "", "xcb", {Xcb, Qt}, false},
    {"NativeWayland", "wayland-0", "wayland", "", "wayland", {ScreenCopy, Portal, None}, true},
    {"WaylandEglPlugin", "wayland-1", "", "", "wayland-egl", {ScreenCopy, Portal, None}, true},
    // The X root under XWayland shows no native window: never read it.
    {"XWaylandByDisplay", "wayland-0", "", "", "xcb", {ScreenCopy, Portal, None}, true},
    {"XWaylandBySessionType", "", "Wayland", "", "xcb", {ScreenCopy, Portal, None}, true},
    // An X server of its own in a Wayland desktop (Xvfb) is read as on X11.
    {"XvfbInWayland", "wayland-0", "wayland", "", "xcb", {Xcb, Qt}, false, false},
    // Widget tests on a Wayland desktop keep Qt's own offscreen reader.
    {"OffscreenInWayland", "wayland-0", "wayland", "", "offscreen", {Xcb, Qt}, false},
    {"ForcedPortal", "wayland-0", "wayland", "portal", "wayland", {Portal, None}, true},
    {"ForcedPortalCaseAndSpace", "wayland-0", "", " Portal ", "xcb", {Portal, None}, true},
    {"ForcedNone", "", "x11", "none", "xcb", {None}, false},
    {"ForcedScreenCopy", "wayland-0", "", "screencopy", "wayland", {ScreenCopy, None}, true},
    {"ForcedXcbOnWayland", "wayland-0", "wayland", "xcb", "xcb", {Xcb, None}, true},
    {"ForcedQt", "", "", "qt", "xcb", {Qt}, false},
    {"UnknownForcedIgnored", "", "x11", "dmabuf", "xcb", {Xcb, Qt}, false},
};
INSTANTIATE_TEST_SUITE_P(Environments, SessionChoice, ::testing::ValuesIn(kChoices), rowName<ChoiceCase>);

TEST(SessionChoice, UnreadableScreenReadsNothing)
{
    std::unique_ptr<platform::IScreen> s = platform::session::makeUnreadableScreen();
    EXPECT_EQ(s->access(), platform::ScreenAccess::None);
    EXPECT_FALSE(s->canRead());
    EXPECT_FALSE(s->readsLive());
    EXPECT_TRUE(s->snapshot().isNull());
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::white);
    EXPECT_FALSE(s->grab(QRect(0, 0, 4, 4), img));
    EXPECT_EQ(img.pixel(2, 2), qRgb(0, 0, 0));
}

// ---- outputs and Qt's monitors ----

wayland::Output output(const char* name, QRect logical, QSize buffer, int transform = 0)
{
    return wayland::Output{QString::fromLatin1(name), logical, buffer, transform, QRect()};
}

// The outputs with their device rectangles, as the connection gives them.
std::vector<wayland::Output> placed(std::vector<wayland::Output> outs)
{
    wayland::placeDevices(outs);
    return outs;
}

struct PlaceCase {
    const char* name;
    std::vector<wayland::Output> outputs;
    std::vector<QRect> devices;
};

class WaylandDevices : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(WaylandDevices, LieAtTheLogicalCornersUnlessTheyWouldOverlap)
{
    const PlaceCase& c = GetParam();
    const std::vector<wayland::Output> outs = placed(c.outputs);
    std::vector<QRect> got;
    for (const wayland::Output& o : outs)
        got.push_back(o.device);
    EXPECT_EQ(got, c.devices);
}

const PlaceCase kPlaceCases[] = {
    // The scaled output right of the other: at its logical corner.
    {"ScaledRightOfUnscaled",
     {output("A", QRect(0, 0, 1920, 1080), QSize(1920, 1080)),
      output("B", QRect(1920, 0, 960, 540), QSize(1920, 1080))},
     {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)}},
    // A laptop at scale 2 left of a monitor: at its corner it would cover half
    // the monitor; the layout at scale 2 instead.
    {"ScaledLeftOfUnscaled",
     {output("L", QRect(0, 0, 1280, 800), QSize(2560, 1600)),
      output("M", QRect(1280, 0, 1920, 1080), QSize(1920, 1080))},
     {QRect(0, 0, 2560, 1600), QRect(2560, 0, 1920, 1080)}},
    {"TwoScaledSideBySide",
     {output("A", QRect(0, 0, 960, 540), QSize(1920, 1080)), output("B", QRect(960, 0, 960, 540), QSize(1920, 1080))},
     {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)}},
    {"ScaledAboveUnscaled",
     {output("A", QRect(0, 0, 960, 540), QSize(1920, 1080)), output("B", QRect(0, 540, 1920, 1080), QSize(1920, 1080))},
     {QRect(0, 0, 1920, 1080), QRect(0, 1080, 1920, 1080)}},
    {"ScaledAtANegativeCorner",
     {output("A", QRect(-960, 0, 960, 540), QSize(1920, 1080)),
      output("B", QRect(0, 0, 1920, 1080), QSize(1920, 1080))},
     {QRect(-1920, 0, 1920, 1080), QRect(0, 0, 1920, 1080)}},
    {"FractionalLeftOfUnscaled",
     {output("F", QRect(0, 0, 1280, 720), QSize(1920, 1080)),
      output("M", QRect(1280, 0, 1920, 1080), QSize(1920, 1080))},
     {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)}},
};
INSTANTIATE_TEST_SUITE_P(Layouts, WaylandDevices, ::testing::ValuesIn(kPlaceCases), rowName<PlaceCase>);

TEST(WaylandDevices, PointsMapOntoTheOutputsMovedApart)
{
    // The laptop layout: each output's logical pixels onto its own device
    // pixels, and back.
    const std::vector<Monitor> m =
        wayland::monitorsOf({}, placed({output("L", QRect(0, 0, 1280, 800), QSize(2560, 1600)),
                                        output("M", QRect(1280, 0, 1920, 1080), QSize(1920, 1080))}));
    EXPECT_EQ(platform::coords::toDevice(QPointF(640.5, 400.25), m), QPoint(1281, 800));
    EXPECT_EQ(platform::coords::toDevice(QPointF(1279.75, 0), m), QPoint(2559, 0));
    EXPECT_EQ(platform::coords::toDevice(QPointF(1280 + 100, 50), m), QPoint(2560 + 100, 50));
    EXPECT_EQ(platform::coords::toLogical(QPoint(2560 + 100, 50), m), QPointF(1380, 50));
    EXPECT_EQ(platform::coords::toLogical(QPoint(1281, 801), m), QPointF(640.5, 400.5));
    EXPECT_EQ(platform::coords::toLogical(QRect(2560, 0, 10, 10), m), QRect(1280, 0, 10, 10));
    EXPECT_EQ(platform::coords::desktop(m), QRect(0, 0, 4480, 1600));
}

struct MonitorCase {
    const char* name;
    std::vector<Monitor> qt;
    std::vector<wayland::Output> outputs;
    std::vector<Monitor> expected;
};

class WaylandMonitors : public ::testing::TestWithParam<MonitorCase> {};

TEST_P(WaylandMonitors, TakeTheOutputAtTheirCorner)
{
    const MonitorCase& c = GetParam();
    EXPECT_EQ(wayland::monitorsOf(c.qt, placed(c.outputs)), c.expected);
}

const wayland::Output kLeft = output("L", QRect(0, 0, 1920, 1080), QSize(1920, 1080));
const wayland::Output kRightScaled = output("R", QRect(1920, 0, 960, 540), QSize(1920, 1080));

const MonitorCase kMonitorCases[] = {
    {"NativeIntegerScale",
     {Monitor{QRect(0, 0, 1920, 1080), 1.0, QRect(0, 0, 1920, 1080)}, Monitor::scaled(QRect(1920, 0, 960, 540), 2.0)},
     {kLeft, kRightScaled},
     {Monitor{QRect(0, 0, 1920, 1080), 1.0, QRect(0, 0, 1920, 1080)},
      Monitor{QRect(1920, 0, 960, 540), 2.0, QRect(1920, 0, 1920, 1080)}}},
    // Under XWayland Qt has every output at ratio 1 in logical pixels.
    {"XWaylandRatioOne",
     {Monitor::scaled(QRect(0, 0, 1920, 1080), 1.0), Monitor::scaled(QRect(1920, 0, 960, 540), 1.0)},
     {kLeft, kRightScaled},
     {Monitor{QRect(0, 0, 1920, 1080), 1.0, QRect(0, 0, 1920, 1080)},
      Monitor{QRect(1920, 0, 960, 540), 2.0, QRect(1920, 0, 1920, 1080)}}},
    // Qt rounds 1.5 up to 2; the compositor's ratio is the buffer's.
    {"FractionalScale",
     {Monitor::scaled(QRect(0, 0, 1280, 720), 2.0)},
     {output("F", QRect(0, 0, 1280, 720), QSize(1920, 1080))},
     {Monitor{QRect(0, 0, 1280, 720), 1.5, QRect(0, 0, 1920, 1080)}}},
    // Qt's order is kept, whatever the compositor's.
    {"QtOrderKept",
     {Monitor::scaled(QRect(1920, 0, 960, 540), 2.0), Monitor::scaled(QRect(0, 0, 1920, 1080), 1.0)},
     {kLeft, kRightScaled},
     {Monitor{QRect(1920, 0, 960, 540), 2.0, QRect(1920, 0, 1920, 1080)},
      Monitor{QRect(0, 0, 1920, 1080), 1.0, QRect(0, 0, 1920, 1080)}}},
    {"NegativeCorner",
     {Monitor::scaled(QRect(-960, -540, 960, 540), 1.0)},
     {output("N", QRect(-960, -540, 960, 540), QSize(1920, 1080))},
     {Monitor{QRect(-960, -540, 960, 540), 2.0, QRect(-960, -540, 1920, 1080)}}},
    // Mirrored outputs share a corner: the one of Qt's size, each used once.
    {"MirroredPreferSameSize",
     {Monitor::scaled(QRect(0, 0, 1280, 1024), 1.0), Monitor::scaled(QRect(0, 0, 1920, 1080), 1.0)},
     {output("A", QRect(0, 0, 1920, 1080), QSize(1920, 1080)), output("B", QRect(0, 0, 1280, 1024), QSize(1280, 1024))},
     {Monitor{QRect(0, 0, 1280, 1024), 1.0, QRect(0, 0, 1280, 1024)},
      Monitor{QRect(0, 0, 1920, 1080), 1.0, QRect(0, 0, 1920, 1080)}}},
    {"UnmatchedKeepsItsOwn",
     {Monitor::scaled(QRect(5, 5, 100, 100), 2.0)},
     {kLeft},
     {Monitor::scaled(QRect(5, 5, 100, 100), 2.0)}},
    {"WithoutQtTheOutputs",
     {},
     {kLeft, kRightScaled, output("Off", QRect(0, 0, 0, 0), QSize(0, 0))},
     {Monitor{QRect(0, 0, 1920, 1080), 1.0, QRect(0, 0, 1920, 1080)},
      Monitor{QRect(1920, 0, 960, 540), 2.0, QRect(1920, 0, 1920, 1080)}}},
};
INSTANTIATE_TEST_SUITE_P(Layouts, WaylandMonitors, ::testing::ValuesIn(kMonitorCases), rowName<MonitorCase>);

TEST(WaylandMonitors, LogicalPositionsMapToTheOutputsDevicePixels)
{
    // The XWayland case: X's pointer at logical p on the scaled output is device
    // pixel o + (p - o) * 2, and back.
    const std::vector<Monitor> qt = {Monitor::scaled(QRect(0, 0, 1920, 1080), 1.0),
                                     Monitor::scaled(QRect(1920, 0, 960, 540), 1.0)};
    const std::vector<wayland::Output> outs = placed({kLeft, kRightScaled});
    const std::vector<Monitor> m = wayland::monitorsOf(qt, outs);
    EXPECT_EQ(platform::coords::toDevice(QPointF(1920 + 100, 50), m), QPoint(1920 + 200, 100));
    EXPECT_EQ(platform::coords::toDevice(QPointF(1920 + 959.75, 539.5), m), QPoint(1920 + 1919, 1079));
    EXPECT_EQ(platform::coords::toDevice(QPointF(1919, 1079), m), QPoint(1919, 1079));
    EXPECT_EQ(platform::coords::toLogical(QPoint(1920 + 201, 101), m), QPointF(1920 + 100.5, 50.5));
    EXPECT_EQ(platform::coords::desktop(m), QRect(0, 0, 3840, 1080));
    EXPECT_EQ(wayland::desktop(outs), QRect(0, 0, 3840, 1080));
}

TEST(WaylandMonitors, PointerSpeaksDevicePixelsAndCannotWarp)
{
    platform::FakeScreen screen;
    screen.setMonitors(wayland::monitorsOf({}, placed({kLeft, kRightScaled})));
    auto inner = std::make_unique<platform::FakePointer>();
    platform::FakePointer* x = inner.get();
    std::unique_ptr<platform::IPointer> p = platform::session::makeWaylandPointer(std::move(inner), true, screen);
    // X's logical pixels onto the scaled output's device pixels.
    x->pos = QPoint(1920 + 300, 200);
    EXPECT_EQ(p->position(), QPoint(1920 + 600, 400));
    x->pos = QPoint(100, 200);
    EXPECT_EQ(p->position(), QPoint(100, 200));
    // The compositor moves no pointer for a program.
    EXPECT_FALSE(p->canWarp());
    p->warp(QPoint(1920 + 601, 401));
    EXPECT_EQ(x->warpCalls, 0);
    p->hide();
    EXPECT_TRUE(x->hidden());
    EXPECT_TRUE(p->hidden());
    p->show();
    EXPECT_FALSE(x->hidden());
}

// ---- composing captured buffers ----

// A buffer of `size` pixels in `format` whose pixel (x, y) holds colour(x, y),
// rows `pad` words longer than needed.
struct Buffer {
    QSize size;
    int pad = 3;
    std::vector<std::uint32_t> words;

    Buffer(QSize s, wayland::PixelFormat format, std::uint32_t (*colour)(int, int)) : size(s)
    {
        const int stride = s.width() + pad;
        words.assign(std::size_t(stride * s.height()), 0xDEADBEEFu);
        const bool bgr = format == wayland::PixelFormat::Xbgr8888 || format == wayland::PixelFormat::Abgr8888;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) {
                const std::uint32_t rgb = colour(x, y);  // 0xRRGGBB
                const std::uint32_t word = bgr ? ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu) : rgb;
                // Garbage in the unused byte, which must not show.
                words[std::size_t(y * stride + x)] = word | 0x12000000u;
            }
    }
    wayland::Pixels pixels(QRect device, wayland::PixelFormat format, bool yInvert = false, int transform = 0) const
    {
        wayland::Pixels p;
        p.device = device;
        p.bits = reinterpret_cast<const uchar*>(words.data());
        p.stride = (size.width() + pad) * 4;
        p.size = size;
        p.format = format;
        p.yInvert = yInvert;
        p.transform = transform;
        return p;
    }
};

std::uint32_t pattern(int x, int y)
{
    return std::uint32_t((x * 17 + 3) & 0xFF) << 16 | std::uint32_t((y * 29 + 5) & 0xFF) << 8 | 0x40u;
}

QImage blackDesktop(QSize s)
{
    QImage img(s, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

TEST(WaylandCompose, OutputsLandAtTheirDeviceRectsWithGapsLeftBlack)
{
    // A 4x3 output at (0, 0) and a 6x5 one at (4, 0): below the first a gap.
    const Buffer a(QSize(4, 3), wayland::PixelFormat::Xrgb8888, pattern);
    const Buffer b(QSize(6, 5), wayland::PixelFormat::Argb8888, [](int x, int y) { return pattern(x + 100, y + 100); });
    const std::vector<wayland::Pixels> px = {a.pixels(QRect(0, 0, 4, 3), wayland::PixelFormat::Xrgb8888),
                                             b.pixels(QRect(4, 0, 6, 5), wayland::PixelFormat::Argb8888)};
    QImage desktop = blackDesktop(QSize(10, 5));
    wayland::compose(desktop, QPoint(0, 0), px);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 10; ++x) {
            const QRgb want = x < 4 ? (y < 3 ? 0xFF000000u | pattern(x, y) : 0xFF000000u)
                                    : 0xFF000000u | pattern(x - 4 + 100, y + 100);
            EXPECT_EQ(desktop.pixel(x, y), want) << x << ", " << y;
        }
}

struct ComposeCase {
    const char* name;
    wayland::PixelFormat format;
    bool yInvert;
    int transform;
    // Which buffer pixel shows at (x, y) of a w x h output.
    QPoint (*source)(int x, int y, int w, int h);
};

class WaylandComposeLayout : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(WaylandComposeLayout, EachDevicePixelTakesItsBufferPixel)
{
    const ComposeCase& c = GetParam();
    // The output as the layout shows it: 5 x 3, at a negative corner.
    const QRect device(-5, -3, 5, 3);
    const bool turned = c.transform & 1;
    const Buffer buf(turned ? QSize(3, 5) : QSize(5, 3), c.format, pattern);
    const std::vector<wayland::Pixels> px = {buf.pixels(device, c.format, c.yInvert, c.transform)};
    QImage desktop = blackDesktop(QSize(7, 4));  // one column and row more than the output
    wayland::compose(desktop, QPoint(-5, -3), px);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            const QPoint s = c.source(x, y, 5, 3);
            EXPECT_EQ(desktop.pixel(x, y), 0xFF000000u | pattern(s.x(), s.y())) << x << ", " << y;
        }
    EXPECT_EQ(desktop.pixel(5, 1), qRgb(0, 0, 0));
    EXPECT_EQ(desktop.pixel(2, 3), qRgb(0, 0, 0));
}

const ComposeCase kComposeCases[] = {
    {"Plain", wayland::PixelFormat::Xrgb8888, false, 0, [](int x, int y, int, int) { return QPoint(x, y); }},
    {"Bgr", wayland::PixelFormat::Xbgr8888, false, 0, [](int x, int y, int, int) { return QPoint(x, y); }},
    {"AbgrYInverted", wayland::PixelFormat::Abgr8888, true, 0,
     [](int x, int y, int, int h) { return QPoint(x, h - 1 - y); }},
    {"YInverted", wayland::PixelFormat::Argb8888, true, 0,
     [](int x, int y, int, int h) { return QPoint(x, h - 1 - y); }},
    {"Turned90", wayland::PixelFormat::Xrgb8888, false, 1,
     [](int x, int y, int w, int) { return QPoint(y, w - 1 - x); }},
    {"Turned180", wayland::PixelFormat::Xrgb8888, false, 2,
     [](int x, int y, int w, int h) { return QPoint(w - 1 - x, h - 1 - y); }},
    {"Turned270", wayland::PixelFormat::Xrgb8888, false, 3,
     [](int x, int y, int, int h) { return QPoint(h - 1 - y, x); }},
    {"Flipped", wayland::PixelFormat::Xrgb8888, false, 4,
     [](int x, int y, int w, int) { return QPoint(w - 1 - x, y); }},
    // A turned buffer read upside down: the inversion is of the buffer's rows.
    {"Turned90YInverted", wayland::PixelFormat::Xrgb8888, true, 1, [](int x, int y, int, int) { return QPoint(y, x); }},
};
INSTANTIATE_TEST_SUITE_P(Buffers, WaylandComposeLayout, ::testing::ValuesIn(kComposeCases), rowName<ComposeCase>);

TEST(WaylandCompose, ClipsToTheImageAndRefusesABufferOfAnotherSize)
{
    const Buffer buf(QSize(4, 4), wayland::PixelFormat::Xrgb8888, pattern);
    // Half the output lies off the image's left.
    QImage desktop = blackDesktop(QSize(3, 4));
    std::vector<wayland::Pixels> px = {buf.pixels(QRect(-2, 0, 4, 4), wayland::PixelFormat::Xrgb8888)};
    wayland::compose(desktop, QPoint(-1, 0), px);
    EXPECT_EQ(desktop.pixel(0, 2), 0xFF000000u | pattern(1, 2));
    EXPECT_EQ(desktop.pixel(1, 2), 0xFF000000u | pattern(2, 2));
    EXPECT_EQ(desktop.pixel(2, 2), 0xFF000000u | pattern(3, 2));
    // A buffer that is not the output's size paints nothing.
    QImage other = blackDesktop(QSize(4, 4));
    px = {buf.pixels(QRect(0, 0, 4, 3), wayland::PixelFormat::Xrgb8888)};
    wayland::compose(other, QPoint(0, 0), px);
    EXPECT_EQ(other.pixel(1, 1), qRgb(0, 0, 0));
}

// ---- the portal's layout shot ----

TEST(WaylandLayoutShot, EachMonitorSampledFromTheShotAtItsScale)
{
    // Logical layout: A 4x2 at scale 1 at (-4, 0), B 3x2 at scale 2 at (0, 0).
    // The shot is the layout at scale 2: 14 x 4.
    const std::vector<Monitor> m = {Monitor{QRect(-4, 0, 4, 2), 1.0, QRect(-4, 0, 4, 2)},
                                    Monitor{QRect(0, 0, 3, 2), 2.0, QRect(0, 0, 6, 4)}};
    QImage shot(14, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 14; ++x)
            shot.setPixel(x, y, 0xFF000000u | pattern(x, y));
    const QImage out = wayland::fromLayoutShot(shot, m);
    ASSERT_EQ(out.size(), QSize(10, 4));  // device (-4, 0) .. (5, 3)
    EXPECT_EQ(out.format(), QImage::Format_RGB32);
    // B: one for one from shot column 8 on.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(out.pixel(4 + x, y), 0xFF000000u | pattern(8 + x, y)) << x << ", " << y;
    // A: device pixel (x, y) from the centre of its 2x2 block.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(out.pixel(x, y), 0xFF000000u | pattern(2 * x + 1, 2 * y + 1)) << x << ", " << y;
    // Below A: no monitor.
    EXPECT_EQ(out.pixel(1, 3), qRgb(0, 0, 0));
}

TEST(WaylandLayoutShot, ShotAtScaleOneShrinksTheScaledMonitor)
{
    // A portal that gives the layout at logical size: the scale-2 monitor's
    // device pixels each repeat its logical pixel.
    const std::vector<Monitor> m = {Monitor{QRect(0, 0, 2, 1), 2.0, QRect(0, 0, 4, 2)}};
    QImage shot(2, 1, QImage::Format_RGB32);
    shot.setPixel(0, 0, qRgb(10, 20, 30));
    shot.setPixel(1, 0, qRgb(40, 50, 60));
    const QImage out = wayland::fromLayoutShot(shot, m);
    ASSERT_EQ(out.size(), QSize(4, 2));
    EXPECT_EQ(out.pixel(1, 1), qRgb(10, 20, 30));
    EXPECT_EQ(out.pixel(2, 0), qRgb(40, 50, 60));
    EXPECT_TRUE(wayland::fromLayoutShot(QImage(), m).isNull());
    EXPECT_TRUE(wayland::fromLayoutShot(shot, {}).isNull());
}

}  // namespace
