// SPDX-License-Identifier: GPL-3.0-or-later
// A screen picker's opening on a Wayland desktop, from the click to the frozen
// view shown: the snapshot through the compositor's screen copies or through
// the desktop portal, the frozen desktop's windows laid over every output and
// mapped full screen there (each exposed), then closed with everything given
// back. kept_MB: what the process holds more after the pickers closed than
// before the first opened. Skipped without a Wayland session; run in the
// headless one with bench/frozen_wayland.sh (natively and through XWayland).
#include "platform/frozen_desktop_view.h"
#include "platform/services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {

double residentMb()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Every window of the frozen desktop is on the screen (the compositor has
// configured and shown it), or 5 s have gone.
bool allExposed(const platform::FrozenDesktop& d)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 5000) {
        bool all = !d.windows().empty();
        for (QWidget* w : d.windows())
            all = all && w->windowHandle() && w->windowHandle()->isExposed();
        if (all)
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return false;
}

void openFrozen(benchmark::State& state, const char* path)
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        state.SkipWithError("no Wayland session");
        return;
    }
    qputenv("SUITE_SCREEN", path);
    platform::RealServices real;
    const platform::Services services = real.services();
    if (!services.screen.canRead()) {
        state.SkipWithError("this way cannot read the screen here");
        return;
    }
    QWidget first(nullptr, platform::FrozenDesktop::kWindowFlags);
    platform::FrozenDesktop desktop(services, first, {});
    // One opening first: the connection, Qt's buffers and fonts are not the picker's.
    desktop.open();
    if (!allExposed(desktop)) {
        state.SkipWithError("the frozen desktop was not shown");
        return;
    }
    desktop.close();
    QCoreApplication::processEvents();
    const double before = residentMb();
    QSize size;
    for (auto _ : state) {
        desktop.open();
        if (!allExposed(desktop)) {
            state.SkipWithError("the frozen desktop was not shown");
            return;
        }
        size = desktop.snapshot().size();
        state.PauseTiming();
        desktop.close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    state.counters["kept_MB"] = residentMb() - before;
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
}

void BM_FrozenOpen_ScreenCopy(benchmark::State& state)
{
    openFrozen(state, "screencopy");
}
void BM_FrozenOpen_Portal(benchmark::State& state)
{
    openFrozen(state, "portal");
}
BENCHMARK(BM_FrozenOpen_ScreenCopy)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FrozenOpen_Portal)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
