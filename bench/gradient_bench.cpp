// SPDX-License-Identifier: GPL-3.0-or-later
// The gradient strip painted at its real size (186 x 40, two colours) on an image,
// and a full decomposition (N = 255, 256 colours):
//   QT_QPA_PLATFORM=offscreen gradient_bench --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true   (one command line)
#include "gradient/gradient.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <benchmark/benchmark.h>

namespace {

void BM_DrawGradientStrip(benchmark::State& state)
{
    QImage strip(tavlin::kGradientStripWidth, tavlin::kGradientStripHeight, QImage::Format_RGB32);
    tavlin::Colour right = 0x00FFFFFF;
    for (auto _ : state) {
        tavlin::DrawGradient(strip, tavlin::kGradientStripRect, true, {0x00000000, right});
        benchmark::DoNotOptimize(strip.constBits());
        right ^= 0x00010101;  // a different gradient each time: nothing can be reused
    }
}
BENCHMARK(BM_DrawGradientStrip)->Unit(benchmark::kMicrosecond);

// The same strip through a QPainter on the image, for comparison.
void BM_DrawGradientStripPainter(benchmark::State& state)
{
    QImage strip(tavlin::kGradientStripWidth, tavlin::kGradientStripHeight, QImage::Format_RGB32);
    tavlin::Colour right = 0x00FFFFFF;
    for (auto _ : state) {
        QPainter painter(&strip);
        tavlin::PainterCanvas canvas(painter);
        tavlin::DrawGradient(canvas, tavlin::kGradientStripRect, true, {0x00000000, right});
        painter.end();
        benchmark::DoNotOptimize(strip.constBits());
        right ^= 0x00010101;
    }
}
BENCHMARK(BM_DrawGradientStripPainter)->Unit(benchmark::kMicrosecond);

void BM_DecomposeGradient255(benchmark::State& state)
{
    const QString count = QStringLiteral("255");
    tavlin::Colour right = 0x00FF0000;
    for (auto _ : state) {
        tavlin::Decomposition d = tavlin::DecomposeGradient(0x000000FF, right, count);
        benchmark::DoNotOptimize(d.DecomposedTexts.data());
        right ^= 0x00000101;
    }
}
BENCHMARK(BM_DecomposeGradient255)->Unit(benchmark::kMicrosecond);

}  // namespace
