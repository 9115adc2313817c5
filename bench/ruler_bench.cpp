// SPDX-License-Identifier: GPL-3.0-or-later
// The ruler's paint, everything its paint event draws, on an image of the window's
// size, for a screen 1920 pixels wide:
//  - RulerPaint/1920/1080: stretched over a 1920 x 1080 screen ("Во весь экран");
//  - RulerPaint/1920/1920: both scales painted to their ends, the most there is;
//  - RulerPaint/200/200: the default size.
// Run: QT_QPA_PLATFORM=offscreen ruler_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "ruler/ruler_paint.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kScreenWidth = 1920;

void RulerPaint(benchmark::State& state)
{
    const QSize window(int(state.range(0)), int(state.range(1)));
    // What the window's backing store paints into on X11.
    QImage image(window, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (auto _ : state) {
        QPainter p(&image);
        tavlin::ruler::Paint(p, window, kScreenWidth);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
    const QFontInfo font(tavlin::ruler::LabelFont());
    state.SetLabel(font.family().toStdString() + (font.bold() ? " bold " : " ") + std::to_string(font.pixelSize()) +
                   "px");
}
BENCHMARK(RulerPaint)
    ->Args({kScreenWidth, 1080})
    ->Args({kScreenWidth, kScreenWidth})
    ->Args({200, 200})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
