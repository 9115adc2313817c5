// SPDX-License-Identifier: GPL-3.0-or-later
// What a change elsewhere on the screen costs a magnifier that sleeps: another
// client fills a rectangle away from the magnifier's square, the event loop
// wakes on the screen's own connection (DAMAGE), and the wake asks about the
// square and finds nothing new. Process CPU per change, the other client's
// requests included. Part of platform_bench where the build has XCB.
#include "screen_native.h"

#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

namespace {

void BM_WakeForAChangeElsewhere(benchmark::State& state)
{
    platform::NativeBackend b = platform::makeNativeBackend();
    if (!b.screen) {
        state.SkipWithError("no native backend on this display");
        return;
    }
    // The other client: a small window in the top-left corner that it repaints.
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(other)).data;
    const xcb_window_t win = xcb_generate_id(other);
    const std::uint32_t values[] = {0, 1};
    xcb_create_window(other, XCB_COPY_FROM_PARENT, win, s->root, 10, 10, 64, 64, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      s->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(other, win);
    const xcb_gcontext_t gc = xcb_generate_id(other);
    xcb_create_gc(other, gc, win, 0, nullptr);
    std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));

    const QRect square(600, 400, 96, 96);
    platform::ScreenMark mark;
    b.screen->mayHaveChanged(square, mark);
    QEventLoop loop;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &loop, &QEventLoop::quit);
    long long wakes = 0, maybe = 0;
    const bool watching = b.screen->setChangeWake([&] {
        ++wakes;
        if (b.screen->mayHaveChanged(square, mark))
            ++maybe;
        loop.quit();
    });
    if (!watching) {
        state.SkipWithError("the screen cannot watch for changes here");
        xcb_disconnect(other);
        return;
    }
    watchdog.start(100);  // the report of the whole root that starts the watching
    loop.exec();
    wakes = maybe = 0;
    std::uint32_t colour = 0;
    for (auto _ : state) {
        ++colour;
        xcb_change_gc(other, gc, XCB_GC_FOREGROUND, &colour);
        // Four places in turn: the server reports a place again only once the
        // screen's clear of the last report reached it.
        const xcb_rectangle_t r{std::int16_t((colour & 1) * 32), std::int16_t((colour & 2) * 16), 32, 32};
        xcb_poly_fill_rectangle(other, win, gc, 1, &r);
        xcb_flush(other);
        watchdog.start(1000);
        loop.exec();
    }
    state.counters["wakes"] = benchmark::Counter(double(wakes), benchmark::Counter::kAvgIterations);
    state.counters["maybe"] = benchmark::Counter(double(maybe), benchmark::Counter::kAvgIterations);
    b.screen->setChangeWake({});
    xcb_disconnect(other);
}
BENCHMARK(BM_WakeForAChangeElsewhere)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace
