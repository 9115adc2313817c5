// SPDX-License-Identifier: GPL-3.0-or-later
// Screen reads through the XCB and the Qt backend, one magnifier tick, and the
// palette pictures. Run on an X server (Xvfb 1280x1024x24 will do):
//   DISPLAY=:N QT_QPA_PLATFORM=xcb screen_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// CPU of the magnifier tick is the whole process's (Qt's connection has a thread
// of its own); QT_SCALE_FACTOR=2 gives the tick of a scaled view.
#include "dialogs_qt.h"
#include "placement_qt.h"
#include "pointer_qt.h"
#include "screen_native.h"
#include "screen_qt.h"
#include "pick/magnifier.h"
#include "palette/palette_pictures.h"

#include <QApplication>
#include <QTimer>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

using tavlin::Magnifier;

namespace {

enum Backend { kXcb, kXcbNoShm, kQt };

std::unique_ptr<platform::IScreen> makeScreen(Backend b)
{
    if (b != kQt) {
        // The build's own backend (XCB on X11); without shared memory on request.
        if (b == kXcbNoShm)
            setenv("PLATFORM_XCB_NO_SHM", "1", 1);
        auto s = platform::makeNativeScreen();
        unsetenv("PLATFORM_XCB_NO_SHM");
        return s;
    }
    return std::make_unique<platform::QtScreen>();
}

const char* name(Backend b)
{
    return b == kXcb ? "xcb" : b == kXcbNoShm ? "xcb-getimage" : "qt";
}

void BM_PixelPick(benchmark::State& state)
{
    const auto b = Backend(state.range(0));
    auto screen = makeScreen(b);
    if (!screen) {
        state.SkipWithError("backend not available");
        return;
    }
    state.SetLabel(name(b));
    int x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen->pixel(QPoint(100 + (x & 255), 200)));
        ++x;
    }
}
BENCHMARK(BM_PixelPick)->Arg(kXcb)->Arg(kQt)->Unit(benchmark::kMicrosecond);

void BM_Grab96(benchmark::State& state)
{
    const auto b = Backend(state.range(0));
    auto screen = makeScreen(b);
    if (!screen) {
        state.SkipWithError("backend not available");
        return;
    }
    state.SetLabel(name(b));
    QImage out;
    for (auto _ : state)
        benchmark::DoNotOptimize(screen->grab(QRect(300, 300, 96, 96), out));
}
BENCHMARK(BM_Grab96)->Arg(kXcb)->Arg(kXcbNoShm)->Arg(kQt)->Unit(benchmark::kMicrosecond);

void BM_Snapshot(benchmark::State& state)
{
    const auto b = Backend(state.range(0));
    auto screen = makeScreen(b);
    if (!screen) {
        state.SkipWithError("backend not available");
        return;
    }
    const QRect g = screen->geometry();
    state.SetLabel(std::string(name(b)) + " " + std::to_string(g.width()) + "x" + std::to_string(g.height()));
    for (auto _ : state) {
        QImage shot = screen->snapshot();
        benchmark::DoNotOptimize(shot.constBits());
    }
}
BENCHMARK(BM_Snapshot)->Arg(kXcb)->Arg(kXcbNoShm)->Arg(kQt)->Unit(benchmark::kMillisecond);

// A real screen whose grabs differ from one to the next in one pixel, so that the
// magnifier does its whole work on every tick (it cannot watch for changes, so
// every tick grabs).
class ChangingScreen final : public platform::IScreen {
public:
    explicit ChangingScreen(platform::IScreen& real) : real_(real) {}
    std::uint32_t pixel(QPoint p) override { return real_.pixel(p); }
    bool grab(const QRect& r, QImage& out) override
    {
        const bool ok = real_.grab(r, out);
        if (!out.isNull())
            out.setPixel(0, 0, 0xFF000000u | ++n_);
        return ok;
    }
    QImage snapshot() override { return real_.snapshot(); }
    QRect geometry() override { return real_.geometry(); }
    QRect workArea() override { return real_.workArea(); }
    std::vector<platform::Monitor> monitors() override { return real_.monitors(); }
    using IScreen::grab;

private:
    platform::IScreen& real_;
    unsigned n_ = 0;
};

// The real pointer, read as the program reads it, one pixel further right at
// every read: a pointer that moves on every tick.
class MovingPointer final : public platform::IPointer {
public:
    explicit MovingPointer(platform::IPointer& real) : real_(real) {}
    QPoint position() override { return real_.position() + QPoint(++n_ & 63, 0); }
    void warp(QPoint p) override { real_.warp(p); }
    void hide() override { real_.hide(); }
    void show() override { real_.show(); }
    bool hidden() const override { return real_.hidden(); }

private:
    platform::IPointer& real_;
    int n_ = 0;
};

enum TickScreen { kChanging, kMovingOverStill, kHeldStill };

// One tick of the held magnifier at z = 2, driven here rather than by the timer:
// the pointer read, the change check, the 96x96 grab, the stretch into the
// view's device pixels and the view's repaint (painted and flushed to the window).
//  kChanging: every grab differs: the whole work;
//  kMovingOverStill: the pointer moves a pixel a tick over a still screen: a
//    grab every tick, a repaint where the pixels differ (none over one colour);
//  kHeldStill: pointer and screen still: the change check answers no and the
//    tick grabs nothing (the program stops ticking then: this is the tick it
//    would make).
// The view's size follows Qt's scaling: run with QT_SCALE_FACTOR=2 for a view of
// 382 x 382 device pixels.
void BM_MagnifierTick(benchmark::State& state)
{
    const auto b = Backend(state.range(0));
    const auto mode = TickScreen(state.range(1));
    platform::NativeBackend native;
    std::unique_ptr<platform::IScreen> qtScreen;
    platform::QtPointer qtPointer;
    if (b == kQt) {
        qtScreen = std::make_unique<platform::QtScreen>();
    } else {
        native = platform::makeNativeBackend();
        if (!native.screen) {
            state.SkipWithError("backend not available");
            return;
        }
    }
    platform::IScreen& real = b == kQt ? *qtScreen : *native.screen;
    platform::IPointer& realPointer = b == kQt ? static_cast<platform::IPointer&>(qtPointer) : *native.pointer;
    ChangingScreen changing(real);
    MovingPointer moving(realPointer);
    platform::IScreen& screen = mode == kChanging ? static_cast<platform::IScreen&>(changing) : real;
    platform::IPointer& pointer = mode == kMovingOverStill ? static_cast<platform::IPointer&>(moving) : realPointer;
    platform::QtPlacement placement;
    platform::QtDialogs dialogs;
    platform::Services services{screen, pointer, placement, dialogs, QString()};
    QWidget form;
    form.resize(410, 300);
    auto* zoom = new QToolButton(&form);
    auto* pick = new QToolButton(&form);
    zoom->setGeometry(10, 250, 40, 30);
    pick->setGeometry(60, 250, 40, 30);
    Magnifier mag(&form, services, zoom, pick, [](tavlin::Colour) {});
    form.show();
    QApplication::processEvents();
    realPointer.warp(QPoint(640, 400));
    mag.ToolButton1MouseDown();
    mag.Timer1Timer();
    QApplication::processEvents();
    const QSize view = mag.viewPicture().size();
    state.SetLabel(std::string(name(b)) +
                   (mode == kChanging          ? " changing screen"
                    : mode == kMovingOverStill ? " moving over a still screen"
                                               : " held still") +
                   ", view " + std::to_string(view.width()) + "x" + std::to_string(view.height()));
    for (auto _ : state) {
        mag.Timer1Timer();
        QApplication::processEvents();  // the view's repaint, as the event loop does it
    }
    mag.ToolButton1MouseUp();
}
BENCHMARK(BM_MagnifierTick)
    ->Args({kXcb, kChanging})
    ->Args({kQt, kChanging})
    ->Args({kXcb, kMovingOverStill})
    ->Args({kXcb, kHeldStill})
    ->Args({kQt, kHeldStill})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

void BM_PalettePictures(benchmark::State& state)
{
    for (auto _ : state) {
        QImage a = tavlin::WebSafePicture();
        QImage b = tavlin::MainPicture();
        QImage c = tavlin::ExtraPicture();
        benchmark::DoNotOptimize(a.constBits());
        benchmark::DoNotOptimize(b.constBits());
        benchmark::DoNotOptimize(c.constBits());
    }
}
BENCHMARK(BM_PalettePictures)->Unit(benchmark::kMicrosecond);

}  // namespace
