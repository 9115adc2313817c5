// SPDX-License-Identifier: GPL-3.0-or-later
// The Wayland screen backends against a real compositor: the headless sway of
// tests/e2e/wayland.sh with two outputs, one at scale 2 and taller, each
// showing the session's wallpaper of known device pixels (screen_wayland.sh
// starts it with the outputs this program names: --outputs), the scaled one
// right of the other or (SCREEN_WAYLAND_LAYOUT=apart) left of it.
//
// Run natively (QT_QPA_PLATFORM=wayland) and under XWayland (xcb): the
// snapshots, the monitors and the device pixels must be the same both ways.

#include "screen_native.h"
#include "screen_portal.h"
#include "screen_wlr.h"
#include "session.h"
#include "session_wayland.h"

#include "platform/services.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <link.h>

using platform::Monitor;
using platform::ScreenAccess;

namespace {

struct OutputSpec {
    const char* name;
    QPoint logical;  // position in the layout
    QSize mode;  // pixels
    int scale;
    QPoint device;  // where its device rectangle starts
};

struct Layout {
    OutputSpec outputs[2];
    QRect gap;  // device pixels on no output, inside the desktop
};

// Sway numbers its headless outputs in order of creation.
// The scaled output right of the other, and taller: each output's device
// rectangle at its logical corner, a gap below the first.
const Layout kSideBySide = {{{"HEADLESS-1", QPoint(0, 0), QSize(640, 480), 1, QPoint(0, 0)},
                             {"HEADLESS-2", QPoint(640, 0), QSize(800, 600), 2, QPoint(640, 0)}},
                            QRect(QPoint(0, 480), QPoint(639, 599))};
// The scaled output left of the other (a laptop beside a monitor): at their
// logical corners they would overlap, so the layout at scale 2 places them.
const Layout kApart = {{{"HEADLESS-1", QPoint(0, 0), QSize(800, 600), 2, QPoint(0, 0)},
                        {"HEADLESS-2", QPoint(400, 0), QSize(640, 480), 1, QPoint(800, 0)}},
                       QRect(QPoint(800, 480), QPoint(1439, 599))};

// SCREEN_WAYLAND_LAYOUT=apart chooses the second.
const Layout& layout()
{
    static const Layout& chosen =
        qEnvironmentVariable("SCREEN_WAYLAND_LAYOUT") == QLatin1String("apart") ? kApart : kSideBySide;
    return chosen;
}

const OutputSpec* const kOutputs = layout().outputs;
constexpr int kOutputCount = 2;

// The session's wallpaper (wl_stripe of tests/e2e/wayland.sh): a 256 x 256 tile
// from the output's top-left, one image pixel to one device pixel; red the
// column, green the row, blue 16 for each output's number, plus 128 on odd
// columns.
QRgb wallpaperPixel(int x, int y, int output)
{
    return qRgb(x & 255, y & 255, 16 * (output + 1) + 128 * (x & 1));
}

// The outputs as tests/e2e/wayland.sh's wl_start takes them.
QByteArray outputsSpec()
{
    QByteArray outputs;
    for (int i = 0; i < kOutputCount; ++i) {
        const OutputSpec& o = kOutputs[i];
        if (!outputs.isEmpty())
            outputs += ',';
        outputs += QStringLiteral("%1x%2+%3+%4@%5")
                       .arg(o.mode.width())
                       .arg(o.mode.height())
                       .arg(o.logical.x())
                       .arg(o.logical.y())
                       .arg(o.scale)
                       .toUtf8();
    }
    return outputs;
}

QRect deviceRect(int output)
{
    return QRect(kOutputs[output].device, kOutputs[output].mode);
}

// The output at the largest scale, which the portal's picture has one for one.
int scaledOutput()
{
    return kOutputs[0].scale >= kOutputs[1].scale ? 0 : 1;
}

QRect logicalRect(int output)
{
    return QRect(kOutputs[output].logical, kOutputs[output].mode / kOutputs[output].scale);
}

QRect expectedDesktop()
{
    return deviceRect(0).united(deviceRect(1));
}

// Counts the device pixels of `output` whose colour in `shot` (the desktop's
// snapshot) `fits` does not accept as the wallpaper's, the first few reported.
template <class Fits>
int wrongPixels(const QImage& shot, int output, Fits fits)
{
    int wrong = 0;
    const QRect d = deviceRect(output);
    const QPoint origin = expectedDesktop().topLeft();
    for (int y = 0; y < d.height(); ++y) {
        for (int x = 0; x < d.width(); ++x) {
            const QRgb want = wallpaperPixel(x, y, output);
            const QRgb got = shot.pixel(d.topLeft() + QPoint(x, y) - origin);
            if ((qAlpha(got) != 255 || !fits(want, got, x, y)) && ++wrong <= 5)
                ADD_FAILURE() << kOutputs[output].name << " device pixel (" << x << ", " << y << "): want 0x"
                              << std::hex << want << ", got 0x" << got << std::dec;
        }
    }
    return wrong;
}

bool exact(QRgb want, QRgb got, int, int)
{
    return want == got;
}

void expectGapBlack(const QImage& shot)
{
    const QRect gap = layout().gap;
    for (const QPoint p : {gap.topLeft(), gap.center(), gap.bottomRight()})
        EXPECT_EQ(shot.pixel(p), qRgb(0, 0, 0)) << "gap pixel " << p.x() << ", " << p.y();
}

void expectMonitors(const std::vector<Monitor>& monitors)
{
    ASSERT_EQ(monitors.size(), std::size_t(kOutputCount));
    for (int i = 0; i < kOutputCount; ++i) {
        // Qt's order need not be sway's: find the monitor by its corner.
        const auto it = std::find_if(monitors.begin(), monitors.end(),
                                     [&](const Monitor& m) { return m.logical.topLeft() == kOutputs[i].logical; });
        ASSERT_NE(it, monitors.end()) << kOutputs[i].name;
        EXPECT_EQ(it->logical, logicalRect(i)) << kOutputs[i].name;
        EXPECT_EQ(it->device, deviceRect(i)) << kOutputs[i].name;
        EXPECT_DOUBLE_EQ(it->ratio, double(kOutputs[i].scale)) << kOutputs[i].name;
    }
}

// The Wayland module (wayland_module.h) is loaded in this program.
bool moduleLoaded()
{
    bool found = false;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            const char* slash = info->dlpi_name ? std::strrchr(info->dlpi_name, '/') : nullptr;
            if (slash && std::strcmp(slash + 1, SUITE_WAYLAND_MODULE) == 0)
                *static_cast<bool*>(data) = true;
            return 0;
        },
        &found);
    return found;
}

// The screen copies come from the module, as the programs have them.
TEST(WaylandScreenCopy, SnapshotIsEveryOutputsPixelsAtItsDeviceRect)
{
    std::unique_ptr<platform::IScreen> screen = platform::makeScreenCopyScreen();
    ASSERT_TRUE(screen) << "sway offers screen copies";
    EXPECT_TRUE(moduleLoaded());
    EXPECT_EQ(screen->access(), ScreenAccess::Snapshots);
    EXPECT_EQ(screen->desktop(), expectedDesktop());
    QElapsedTimer clock;
    clock.start();
    const QImage shot = screen->snapshot();
    std::printf("screen-copy snapshot %dx%d: %.1f ms\n", shot.width(), shot.height(), clock.nsecsElapsed() / 1e6);
    ASSERT_EQ(shot.size(), expectedDesktop().size());
    EXPECT_EQ(shot.format(), QImage::Format_RGB32);
    EXPECT_EQ(wrongPixels(shot, 0, exact), 0);
    EXPECT_EQ(wrongPixels(shot, 1, exact), 0);
    expectGapBlack(shot);
    // No live reads on Wayland.
    EXPECT_EQ(screen->pixel(QPoint(10, 10)), 0u);
    QImage part;
    EXPECT_FALSE(screen->grab(QRect(0, 0, 8, 8), part));
    EXPECT_EQ(part.pixel(3, 3), qRgb(0, 0, 0));
}

TEST(WaylandScreenCopy, MonitorsHaveTheCompositorsDeviceRects)
{
    std::unique_ptr<platform::IScreen> screen = platform::makeScreenCopyScreen();
    ASSERT_TRUE(screen);
    const std::vector<Monitor> monitors = screen->monitors();
    expectMonitors(monitors);
    // Natively Qt's screen has the output's logical rectangle; under XWayland
    // as well (sway does not scale X), at ratio 1 where the compositor's is 2.
    const int scaled = scaledOutput();
    const OutputSpec& big = kOutputs[scaled];
    const OutputSpec& plain = kOutputs[1 - scaled];
    bool found = false;
    for (QScreen* s : QGuiApplication::screens()) {
        if (s->geometry().topLeft() != big.logical)
            continue;
        found = true;
        EXPECT_EQ(s->geometry(), logicalRect(scaled));
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            EXPECT_EQ(s->devicePixelRatio(), 1.0);
        }
    }
    EXPECT_TRUE(found) << "Qt sees the scaled output";
    // A logical position (a mouse event's, X's pointer under XWayland) on the
    // output at logical corner o and device corner d is the device pixel
    // d + (p - o) * scale.
    EXPECT_EQ(screen->toDevice(QPointF(big.logical) + QPointF(100.5, 50.25)), big.device + QPoint(201, 100));
    EXPECT_EQ(screen->toLogical(big.device + QPoint(201, 100)), QPointF(big.logical) + QPointF(100.5, 50));
    EXPECT_EQ(screen->toDevice(QPointF(plain.logical) + QPointF(100.5, 50.25)), plain.device + QPoint(100, 50));
    EXPECT_EQ(screen->toLogical(plain.device + QPoint(100, 50)), QPointF(plain.logical) + QPointF(100, 50));
    EXPECT_EQ(screen->geometry(), monitors.front().device);
}

// With every output at scale 1, device pixels are the layout's, as in grim's
// picture of it (SCREEN_WAYLAND_GRIM: taken after the script turned the first
// output by 90 degrees): the snapshot turns each buffer back as grim does.
TEST(WaylandScreenCopy, TurnedOutputMatchesGrim)
{
    const QString grim = qEnvironmentVariable("SCREEN_WAYLAND_GRIM");
    if (grim.isEmpty())
        GTEST_SKIP() << "run by screen_wayland.sh with a turned output";
    const QImage want = QImage(grim).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(want.isNull());
    std::unique_ptr<platform::IScreen> screen = platform::makeScreenCopyScreen();
    ASSERT_TRUE(screen);
    const QImage shot = screen->snapshot();
    ASSERT_EQ(shot.size(), want.size());
    int wrong = 0;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (shot.pixel(x, y) != want.pixel(x, y) && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): grim 0x" << std::hex << want.pixel(x, y)
                              << ", snapshot 0x" << shot.pixel(x, y) << std::dec;
    EXPECT_EQ(wrong, 0);
}

TEST(WaylandPortal, SnapshotMapsTheLayoutShotOntoDevicePixels)
{
    if (qEnvironmentVariableIsSet("SCREEN_WAYLAND_NO_PORTAL"))
        GTEST_SKIP() << "no portal in this session";
    std::unique_ptr<platform::IScreen> screen = platform::makePortalScreen();
    ASSERT_TRUE(screen) << "the session bus has the portal";
    EXPECT_EQ(screen->access(), ScreenAccess::Snapshots);
    expectMonitors(screen->monitors());
    QImage shot;
    for (int i = 0; i < 3; ++i) {  // the first request starts the portal
        QElapsedTimer clock;
        clock.start();
        shot = screen->snapshot();
        std::printf("portal snapshot %dx%d: %.1f ms\n", shot.width(), shot.height(), clock.nsecsElapsed() / 1e6);
    }
    ASSERT_EQ(shot.size(), expectedDesktop().size());
    // The output at the shot's scale (the largest) comes one for one.
    EXPECT_EQ(wrongPixels(shot, scaledOutput(), exact), 0);
    // The one at scale 1 was enlarged twice in the shot, with a filter that
    // mixes in a little of the next pixel: each device pixel sampled at its
    // centre keeps its own column's stripe (blue 128 off its neighbours'), and
    // red and green within one step (but where the tile wraps round).
    EXPECT_EQ(wrongPixels(shot, 1 - scaledOutput(),
                          [](QRgb want, QRgb got, int x, int y) {
                              const bool wraps = (x & 255) == 255 || (y & 255) == 255;
                              return std::abs(qBlue(got) - qBlue(want)) < 64 &&
                                     (wraps || (std::abs(qRed(got) - qRed(want)) <= 1 &&
                                                std::abs(qGreen(got) - qGreen(want)) <= 1));
                          }),
              0);
    expectGapBlack(shot);
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/out.png"))) << "the portal's file is removed once read";

    // A timer that fires while the answer is awaited and asks again gets
    // nothing; the first snapshot still comes.
    bool asked = false;
    QImage nested(1, 1, QImage::Format_RGB32);
    QTimer::singleShot(0, [&] {
        asked = true;
        nested = screen->snapshot();
    });
    EXPECT_EQ(screen->snapshot().size(), expectedDesktop().size());
    EXPECT_TRUE(asked);
    EXPECT_TRUE(nested.isNull());
}

TEST(WaylandSession, StartUpChoosesTheReaderOnce)
{
    struct Case {
        const char* forced;
        ScreenAccess access;
        bool screenCopy;
        bool portal;
    };
    const bool portal = !qEnvironmentVariableIsSet("SCREEN_WAYLAND_NO_PORTAL");
    const Case cases[] = {
        {"", ScreenAccess::Snapshots, true, false},
        {"portal", portal ? ScreenAccess::Snapshots : ScreenAccess::None, false, portal},
        {"none", ScreenAccess::None, false, false},
    };
    // Under XWayland the X server tells that it is XWayland's.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        EXPECT_TRUE(platform::session::xServerIsXwayland());
    }
    for (const Case& c : cases) {
        qputenv("SUITE_SCREEN", c.forced);
        platform::RealServices real;
        platform::IScreen& screen = real.services().screen;
        EXPECT_EQ(screen.access(), c.access) << "SUITE_SCREEN=" << c.forced;
        EXPECT_FALSE(real.services().pointer.canWarp()) << "the compositor moves no pointer for us";
        EXPECT_EQ(dynamic_cast<platform::WlrScreen*>(&screen) != nullptr, c.screenCopy) << c.forced;
        EXPECT_EQ(dynamic_cast<platform::PortalScreen*>(&screen) != nullptr, c.portal) << c.forced;
        if (c.access == ScreenAccess::None) {
            EXPECT_TRUE(screen.snapshot().isNull());
        }
    }
    qunsetenv("SUITE_SCREEN");
}

// An X server of its own started in a Wayland desktop (Xvfb; run by
// tests/e2e/platform_session_x11.sh with a Wayland session in the
// environment): its root window holds what it shows, and is read as on X11.
TEST(XServerInWayland, AnXServerOfItsOwnIsReadAsOnX11)
{
    if (!qEnvironmentVariableIsSet("SCREEN_WAYLAND_XVFB"))
        GTEST_SKIP() << "run on Xvfb by platform_session_x11.sh";
    ASSERT_EQ(QGuiApplication::platformName(), QLatin1String("xcb"));
    ASSERT_TRUE(platform::session::isWaylandSession(platform::session::Environment::current()));
    EXPECT_FALSE(platform::session::xServerIsXwayland());
    platform::RealServices real;
    platform::IScreen& screen = real.services().screen;
    EXPECT_EQ(screen.access(), ScreenAccess::Live);
    EXPECT_EQ(dynamic_cast<platform::WlrScreen*>(&screen), nullptr);
    EXPECT_EQ(dynamic_cast<platform::PortalScreen*>(&screen), nullptr);
    EXPECT_FALSE(screen.snapshot().isNull());
    // Read as on X11, the screen asked nothing of the Wayland module.
    EXPECT_FALSE(moduleLoaded());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--outputs") == 0) {
        std::puts(outputsSpec().constData());
        return 0;
    }
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            listing = true;
    ::testing::InitGoogleTest(&argc, argv);
    if (listing)
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
