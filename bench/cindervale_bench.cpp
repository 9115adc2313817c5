// SPDX-License-Identifier: GPL-3.0-or-later
// Cindervale's screen picker on a real X server, with the real screen backend,
// over a screen of varied content (a window of colour bands and one-pixel
// stripes under the main window, so that every pointer move reads a new colour):
//  - PickerOpen: "&Screen" pressed until the frozen screen is painted and on the
//    server (main window hidden, snapshot, picker shown, first paint flushed);
//  - PickerPointerMove: one pointer move over the picker, labels repainted;
//  - PickerMemory: the process's resident memory before the first picker, while
//    one is open and after it has closed (MB); run it first, in a fresh process.
// Run on Xvfb -screen 0 3840x2160x24 (the memory figures are about that size):
//   tests/e2e/xserver.sh start /tmp/x --screen 3840x2160
//   DISPLAY=$(cat /tmp/x/display) QT_QPA_PLATFORM=xcb cindervale_bench --benchmark_filter=PickerMemory
//   DISPLAY=... cindervale_bench --benchmark_filter=-PickerMemory --benchmark_repetitions=5
//     --benchmark_report_aggregates_only=true
#include "Pic.h"
#include "nada.h"
#include "pattern_window.h"
#include "platform/registry.h"
#include "platform/services.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace {

// Resident memory of this process, shared memory it has attached included.
double residentMB()
{
    std::ifstream f("/proc/self/statm");
    long long size = 0, resident = 0;
    f >> size >> resident;
    return double(resident) * 4096.0 / (1024.0 * 1024.0);
}

// Runs the event loop until `w` is exposed (or a second has passed).
void waitExposed(QWidget* w)
{
    QElapsedTimer t;
    t.start();
    while ((!w->windowHandle() || !w->windowHandle()->isExposed()) && t.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct Program {
    QTemporaryDir dir;
    platform::RealServices real;
    platform::FileRegistry registry{dir.filePath(QStringLiteral("kvt/Cindervale2k.reg"))};
    Pattern pattern{QSize(2048, 600)};
    cindervale::nada form{real.services(), registry};
};

Program& program()
{
    static Program* p = [] {
        auto* prog = new Program;
        prog->form.endProgram = [] {};
        prog->pattern.show();
        waitExposed(&prog->pattern);
        prog->pattern.repaint();
        prog->form.show();
        waitExposed(&prog->form);
        QGuiApplication::sync();
        return prog;
    }();
    return *p;
}

void openPicker(cindervale::nada& form)
{
    form.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    cindervale::Pic* pic = form.picker();
    waitExposed(pic);
    pic->repaint();
    QGuiApplication::sync();
}

void closePicker(cindervale::nada& form)
{
    form.picker()->Form_Click();
    waitExposed(&form);
    QCoreApplication::processEvents();
    QGuiApplication::sync();
    QCoreApplication::processEvents();
}

void PickerOpen(benchmark::State& state)
{
    Program& p = program();
    for (auto _ : state) {
        openPicker(p.form);
        state.PauseTiming();
        benchmark::DoNotOptimize(p.form.picker()->picture().constBits());
        closePicker(p.form);
        state.ResumeTiming();
    }
    const QSize size = p.form.picker()->size();
    state.SetLabel(std::to_string(size.width()) + "x" + std::to_string(size.height()));
}
BENCHMARK(PickerOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

void PickerPointerMove(benchmark::State& state)
{
    Program& p = program();
    openPicker(p.form);
    cindervale::Pic* pic = p.form.picker();
    const QRect labels = pic->findChild<QLabel*>(QStringLiteral("HTM"))
                             ->geometry()
                             .united(pic->findChild<QLabel*>(QStringLiteral("HTMC"))->geometry());
    QString shown;
    int changes = 0;
    QObject::connect(pic, &cindervale::Pic::codeShown, pic, [&](const QString& code) {
        changes += code != shown;
        shown = code;
    });
    // Back and forth across a line of the frozen screen, right of the labels.
    const int right = std::max(201, std::min(1800, pic->width() - 1));
    int x = 200;
    int step = 1;
    for (auto _ : state) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 300), pic->mapToGlobal(QPointF(x, 300)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pic, &move);
        // Paint what the move changed and hand it to the server.
        pic->repaint(labels);
        x += step;
        if (x > right || x < 200)
            step = -step;
    }
    // The share of moves that read a colour other than the one before (near 1
    // over the pattern; 0 would mean the figure measures nothing changing).
    state.counters["new_colour"] = benchmark::Counter(changes, benchmark::Counter::kAvgIterations);
    closePicker(p.form);
}
BENCHMARK(PickerPointerMove)->Unit(benchmark::kMicrosecond)->UseRealTime();

void PickerMemory(benchmark::State& state)
{
    Program& p = program();
    QCoreApplication::processEvents();
    const double before = residentMB();
    double during = 0;
    for (auto _ : state) {
        openPicker(p.form);
        during = std::max(during, residentMB());
        closePicker(p.form);
    }
    const QSize size = p.form.picker()->size();
    state.SetLabel(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    state.counters["before_MB"] = before;
    state.counters["during_MB"] = during;
    state.counters["after_MB"] = residentMB();
}
BENCHMARK(PickerMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
