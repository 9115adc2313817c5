// Screen reads through the XCB and the Qt backend, one magnifier tick, and the
// palette pictures. Run on an X server (Xvfb 1280x1024x24 will do):
//   DISPLAY=:N screen_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "dialogs_qt.h"
#include "placement_qt.h"
#include "pointer_qt.h"
#include "screen_native.h"
#include "screen_qt.h"
#include "window/magnifier.h"
#include "window/palette_pictures.h"

#include <QApplication>
#include <QTimer>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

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
// magnifier does its whole work on every tick.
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
    using IScreen::grab;

private:
    platform::IScreen& real_;
    unsigned n_ = 0;
};

// One tick of the held magnifier at z = 2: grab 96x96 round the pointer, stretch
// into the 191x191 view, repaint the view (painted and flushed to the window).
// range(1) = 0: the screen changes every tick (the whole work); 1: a still
// screen, where the tick ends after the grab.
void BM_MagnifierTick(benchmark::State& state)
{
    const auto b = Backend(state.range(0));
    auto real = makeScreen(b);
    if (!real) {
        state.SkipWithError("backend not available");
        return;
    }
    const bool still = state.range(1) != 0;
    state.SetLabel(std::string(name(b)) + (still ? " still screen" : " changing screen"));
    ChangingScreen changing(*real);
    platform::IScreen* screen = still ? real.get() : &changing;
    platform::QtPointer pointer;
    platform::QtPlacement placement;
    platform::QtDialogs dialogs;
    platform::Services services{*screen, pointer, placement, dialogs, QString()};
    QWidget form;
    form.resize(410, 300);
    auto* zoom = new QToolButton(&form);
    auto* pick = new QToolButton(&form);
    zoom->setGeometry(10, 250, 40, 30);
    pick->setGeometry(60, 250, 40, 30);
    Magnifier mag(&form, services, zoom, pick, [](tavlin::Colour) {});
    form.show();
    QApplication::processEvents();
    mag.ToolButton1MouseDown();
    mag.Timer1->stop();  // ticks driven here, not by the timer
    for (auto _ : state) {
        mag.Timer1Timer();
        QApplication::processEvents();  // the view's repaint, as the event loop does it
    }
    mag.ToolButton1MouseUp();
}
BENCHMARK(BM_MagnifierTick)
    ->Args({kXcb, 0})
    ->Args({kQt, 0})
    ->Args({kXcb, 1})
    ->Args({kQt, 1})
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

} // namespace
