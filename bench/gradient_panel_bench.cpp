// SPDX-License-Identifier: GPL-3.0-or-later
// What "Разложить" costs the user at its largest: the decomposition into 256
// colours and the owner-drawn list filled with them, on the group "Градиент"; and
// the strip repainted and shown as the colour buttons do it; the list's first
// opening at that size, which makes its window, view and drawing.
//   QT_QPA_PLATFORM=offscreen gradient_panel_bench --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true   (one command line)
#include "gradient/gradient_panel.h"
#include "widgets/colour_dialog.h"

#include "fake_services.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QWidget>
#include <memory>
#include <benchmark/benchmark.h>

using tavlin::GradientPanel;
using tavlin::TColorDialog;

namespace {

struct Panel {
    platform::FakeServices fakes;
    platform::Services services = fakes.services();
    TColorDialog dialog{fakes.dialogs};
    QWidget form;
    GradientPanel* panel = new GradientPanel(&form, services, dialog);
};

void BM_Button3Click255(benchmark::State& state)
{
    Panel p;
    tavlin::Colour right = 0x00FF0000;
    p.panel->setStored(0x000000FF, right, 255);
    for (auto _ : state) {
        p.panel->Button3Click();
        benchmark::DoNotOptimize(p.panel->decomposition().count);
        right ^= 0x00000101;  // a different gradient each time
        p.panel->N3Click(right);
    }
}
BENCHMARK(BM_Button3Click255)->Unit(benchmark::kMicrosecond);

void BM_RepaintStrip(benchmark::State& state)
{
    Panel p;
    tavlin::Colour right = 0x00FFFFFF;
    for (auto _ : state) {
        p.panel->N3Click(right);  // sets the right colour and repaints the strip
        right ^= 0x00010101;
    }
}
BENCHMARK(BM_RepaintStrip)->Unit(benchmark::kMicrosecond);

void BM_FirstListOpening256(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto p = std::make_unique<Panel>();
        p->panel->setStored(0x000000FF, 0x00FF0000, 255);
        p->panel->Button3Click();
        p->form.show();
        auto* list = p->form.findChild<QComboBox*>(QStringLiteral("ComboBox3"));
        if (list->findChild<QAbstractItemView*>())
            state.SkipWithError("the list was made before its first opening");
        state.ResumeTiming();
        list->showPopup();
        state.PauseTiming();
        if (list->count() != 256 || !list->view()->isVisible())
            state.SkipWithError("the list did not open with its 256 items");
        list->hidePopup();
        p.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstListOpening256)->Unit(benchmark::kMillisecond);

}  // namespace
