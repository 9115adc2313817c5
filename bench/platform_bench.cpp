// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer's screen and pointer on a real X server:
//  - PointerQuery: where the pointer is, through Qt (QCursor, on Qt's connection)
//    and through the native pointer (QueryPointer on the screen's connection);
//  - Grab96: the magnifier's 96x96 grab alone, and behind the change check on a
//    still screen (the grab is skipped);
//  - MagnifierTickPlatform: a tick's platform part, the pointer query and the
//    grab round it: as it was (Qt's pointer, a grab every tick), and with the
//    native pointer and the change check, held still and moving;
//  - Snapshot: the whole desktop, native and Qt;
//  - WakeForAChangeElsewhere (platform_wake_bench.cpp): a sleeping magnifier
//    woken by a change away from its square;
//  - SnapshotMemory: the process's resident memory before the first snapshot,
//    while one is held, and after it is dropped (MB).
// CPU is the whole process's (Qt's connection has a thread of its own). Run on
// Xvfb 3840x2160 (the memory figures are about that size):
//   tests/e2e/xserver.sh start /tmp/x --screen 3840x2160
//   DISPLAY=$(cat /tmp/x/display) QT_QPA_PLATFORM=xcb build/.../bench/platform_bench
//     --benchmark_filter=SnapshotMemory    (first, in a fresh process)
//   DISPLAY=... build/.../bench/platform_bench --benchmark_filter=-SnapshotMemory
//     --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "pointer_qt.h"
#include "screen_native.h"
#include "screen_qt.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Resident memory of this process, shared memory it has attached included.
double residentMB()
{
    std::ifstream f("/proc/self/statm");
    long long size = 0, resident = 0;
    f >> size >> resident;
    return double(resident) * 4096.0 / (1024.0 * 1024.0);
}

// The native screen and pointer, or a skip when this build or display has none.
platform::NativeBackend native(benchmark::State& state)
{
    platform::NativeBackend b = platform::makeNativeBackend();
    if (!b.screen || !b.pointer)
        state.SkipWithError("no native backend on this display");
    return b;
}

enum Pointer { kQtPointer, kNativePointer };

void BM_PointerQuery(benchmark::State& state)
{
    platform::NativeBackend b = native(state);
    if (!b.pointer)
        return;
    platform::QtPointer qt;
    platform::IPointer& pointer = state.range(0) == kQtPointer ? static_cast<platform::IPointer&>(qt) : *b.pointer;
    state.SetLabel(state.range(0) == kQtPointer ? "qt" : "native");
    for (auto _ : state)
        benchmark::DoNotOptimize(pointer.position());
}
BENCHMARK(BM_PointerQuery)
    ->Arg(kQtPointer)
    ->Arg(kNativePointer)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

void BM_Grab96(benchmark::State& state)
{
    platform::NativeBackend b = native(state);
    if (!b.screen)
        return;
    const bool checked = state.range(0) != 0;
    state.SetLabel(checked ? "behind the change check, still screen" : "grab alone");
    const QRect r(300, 300, 96, 96);
    QImage out;
    platform::ScreenMark mark;
    int grabs = 0;
    for (auto _ : state) {
        if (!checked || b.screen->mayHaveChanged(r, mark)) {
            benchmark::DoNotOptimize(b.screen->grab(r, out));
            ++grabs;
        }
    }
    state.counters["grabs"] = benchmark::Counter(grabs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Grab96)->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

enum Tick { kAsItWas, kStill, kMoving };

void BM_MagnifierTickPlatform(benchmark::State& state)
{
    platform::NativeBackend b = native(state);
    if (!b.screen)
        return;
    const auto tick = Tick(state.range(0));
    state.SetLabel(tick == kAsItWas ? "qt pointer, grab every tick"
                   : tick == kStill ? "native pointer, change check, held still"
                                    : "native pointer, change check, moving");
    platform::QtPointer qt;
    platform::IPointer& pointer = tick == kAsItWas ? static_cast<platform::IPointer&>(qt) : *b.pointer;
    QImage out;
    platform::ScreenMark mark;
    int step = 0;
    int grabs = 0;
    for (auto _ : state) {
        QPoint at = pointer.position();
        if (tick == kMoving)
            at += QPoint(step++ & 63, 0);  // the square under a moving pointer
        const QRect r(at - QPoint(48, 48), QSize(96, 96));
        if (tick == kAsItWas || b.screen->mayHaveChanged(r, mark)) {
            benchmark::DoNotOptimize(b.screen->grab(r, out));
            ++grabs;
        }
    }
    state.counters["grabs"] = benchmark::Counter(grabs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MagnifierTickPlatform)
    ->Arg(kAsItWas)
    ->Arg(kStill)
    ->Arg(kMoving)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

void BM_Snapshot(benchmark::State& state)
{
    std::unique_ptr<platform::IScreen> screen;
    if (state.range(0) == 0)
        screen = platform::makeNativeScreen();
    else
        screen = std::make_unique<platform::QtScreen>();
    if (!screen) {
        state.SkipWithError("no native backend on this display");
        return;
    }
    const QRect d = screen->desktop();
    state.SetLabel(std::string(state.range(0) == 0 ? "native " : "qt ") + std::to_string(d.width()) + "x" +
                   std::to_string(d.height()));
    for (auto _ : state) {
        QImage shot = screen->snapshot();
        benchmark::DoNotOptimize(shot.constBits());
    }
}
BENCHMARK(BM_Snapshot)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SnapshotMemory(benchmark::State& state)
{
    const double before = residentMB();
    auto screen = platform::makeNativeScreen();
    if (!screen) {
        state.SkipWithError("no native backend on this display");
        return;
    }
    double during = 0;
    for (auto _ : state) {
        QImage shot = screen->snapshot();
        benchmark::DoNotOptimize(shot.constBits());
        during = std::max(during, residentMB());
    }
    const QRect d = screen->desktop();
    state.SetLabel(std::to_string(d.width()) + "x" + std::to_string(d.height()));
    state.counters["before_MB"] = before;
    state.counters["during_MB"] = during;
    state.counters["after_MB"] = residentMB();
}
BENCHMARK(BM_SnapshotMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
