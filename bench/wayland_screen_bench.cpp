// SPDX-License-Identifier: GPL-3.0-or-later
// A Wayland session's screen reads: the whole desktop through the compositor's
// screen copies and through the desktop portal, and their parts without a
// compositor (composing outputs into the desktop image, resampling the portal's
// layout shot, decoding its PNG). The session's benchmarks skip without a
// Wayland display; run them in the test session with one 1920x1080 output:
//   SCREEN_WAYLAND_OUTPUTS=1920x1080+0+0@1 SCREEN_WAYLAND_RUN="$PWD/build/release/bench/wayland_screen_bench"
//     platform/tests/screen_wayland.sh build/release/bin/screen_wayland_test
// (natively; XWayland: SCREEN_WAYLAND_RUN="QT_QPA_PLATFORM=xcb ...").
#include "screen_native.h"
#include "session_outputs.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <memory>
#include <vector>

namespace {

QImage varied(QSize s)
{
    QImage img(s, QImage::Format_RGB32);
    for (int y = 0; y < s.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < s.width(); ++x)
            row[x] = qRgb((x * 7) & 255, (y * 3) & 255, ((x ^ y) * 5) & 255);
    }
    return img;
}

// Resident memory of this process, in MB.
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

void snapshot(benchmark::State& state, std::unique_ptr<platform::IScreen> (*make)(), const char* what)
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        state.SkipWithError("no Wayland session");
        return;
    }
    std::unique_ptr<platform::IScreen> screen = make();
    if (!screen) {
        state.SkipWithError(what);
        return;
    }
    QSize size;
    // What the snapshots leave behind once their images are gone (the first
    // one's connection and buffers of Qt's included).
    const double before = residentMb();
    for (auto _ : state) {
        QImage img = screen->snapshot();
        if (img.isNull()) {
            state.SkipWithError("the snapshot failed");
            return;
        }
        size = img.size();
        benchmark::DoNotOptimize(img.constBits());
    }
    state.counters["kept_MB"] = residentMb() - before;
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
}

// Click to picture: the compositor's copy of every output into our buffers, the
// desktop image composed from them, the buffers given back.
void BM_ScreenCopySnapshot(benchmark::State& state)
{
    snapshot(state, platform::makeScreenCopyScreen, "the compositor offers no screen copies");
}
BENCHMARK(BM_ScreenCopySnapshot)->Unit(benchmark::kMillisecond)->UseRealTime();

// The portal's whole round trip: request, its PNG written and read back, the
// answer resampled onto device pixels, the file removed.
void BM_PortalSnapshot(benchmark::State& state)
{
    snapshot(state, platform::makePortalScreen, "no desktop portal on the session bus");
}
BENCHMARK(BM_PortalSnapshot)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// Composing one 1920x1080 output's buffer (XRGB, as wlroots gives it) into the
// desktop image.
void BM_ComposeOutput(benchmark::State& state)
{
    const QImage buffer = varied(QSize(1920, 1080));
    platform::wayland::Pixels p;
    p.device = QRect(0, 0, 1920, 1080);
    p.bits = buffer.constBits();
    p.stride = buffer.bytesPerLine();
    p.size = buffer.size();
    p.yInvert = state.range(0) != 0;
    const std::vector<platform::wayland::Pixels> px = {p};
    QImage desktop(p.device.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        platform::wayland::compose(desktop, QPoint(0, 0), px);
        benchmark::DoNotOptimize(desktop.constBits());
    }
}
BENCHMARK(BM_ComposeOutput)->Arg(0)->Arg(1)->ArgName("yInvert")->Unit(benchmark::kMicrosecond);

// The portal's layout shot onto device pixels: one output at scale 1 (copied
// row by row), or a 960x540 output at scale 1 from a shot at scale 2 (sampled).
void BM_LayoutShot(benchmark::State& state)
{
    const bool sampled = state.range(0) != 0;
    const std::vector<platform::Monitor> m = {
        sampled ? platform::Monitor{QRect(0, 0, 960, 540), 1.0, QRect(0, 0, 960, 540)}
                : platform::Monitor{QRect(0, 0, 1920, 1080), 1.0, QRect(0, 0, 1920, 1080)}};
    const QImage shot = varied(QSize(1920, 1080));
    for (auto _ : state) {
        QImage img = platform::wayland::fromLayoutShot(shot, m);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_LayoutShot)->Arg(0)->Arg(1)->ArgName("sampled")->Unit(benchmark::kMicrosecond);

// Decoding a 1920x1080 PNG like the portal's (8-bit RGB; written at Qt's
// default compression, its content varied).
void BM_DecodePortalPng(benchmark::State& state)
{
    QByteArray png;
    {
        QBuffer out(&png);
        out.open(QIODevice::WriteOnly);
        varied(QSize(1920, 1080)).convertToFormat(QImage::Format_RGB888).save(&out, "PNG");
    }
    for (auto _ : state) {
        QBuffer in(&png);
        QImageReader reader(&in, "png");
        QImage img;
        reader.read(&img);
        benchmark::DoNotOptimize(img.constBits());
    }
    state.counters["png_bytes"] = double(png.size());
}
BENCHMARK(BM_DecodePortalPng)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Without a Wayland display the session's benchmarks skip; the rest need
    // no display at all.
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
