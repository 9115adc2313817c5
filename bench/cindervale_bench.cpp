// Cindervale's screen picker on a real X server, with the real screen backend:
//  - PickerOpen: "&Screen" pressed until the frozen screen is painted and on the
//    server (main window hidden, snapshot, picker shown, first paint flushed);
//  - PickerPointerMove: one pointer move over the picker, labels repainted.
// Run on Xvfb -screen 0 1920x1080x24:
//   DISPLAY=:N cindervale_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "Pic.h"
#include "nada.h"
#include "platform/registry.h"
#include "platform/services.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Program {
    QTemporaryDir dir;
    platform::RealServices real;
    platform::FileRegistry registry{dir.filePath(QStringLiteral("kvt/Cindervale2k.reg"))};
    cindervale::nada form{real.services(), registry};
};

Program& program()
{
    static Program* p = [] {
        auto* prog = new Program;
        prog->form.endProgram = [] {};
        prog->form.show();
        return prog;
    }();
    return *p;
}

// Runs the event loop until `w` is exposed (or a second has passed).
void waitExposed(QWidget* w)
{
    QElapsedTimer t;
    t.start();
    while ((!w->windowHandle() || !w->windowHandle()->isExposed()) && t.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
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
}

void PickerOpen(benchmark::State& state)
{
    Program& p = program();
    waitExposed(&p.form);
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
    waitExposed(&p.form);
    openPicker(p.form);
    cindervale::Pic* pic = p.form.picker();
    const QRect labels = pic->findChild<QLabel*>(QStringLiteral("HTM"))->geometry().united(
        pic->findChild<QLabel*>(QStringLiteral("HTMC"))->geometry());
    QString shown;
    QObject::connect(pic, &cindervale::Pic::codeShown, pic, [&shown](const QString& code) { shown = code; });
    // Back and forth across a line of the frozen screen, right of the labels.
    int x = 200;
    int step = 1;
    for (auto _ : state) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 300), pic->mapToGlobal(QPointF(x, 300)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pic, &move);
        // Paint what the move changed and hand it to the server.
        pic->repaint(labels);
        x += step;
        if (x > 1800 || x < 200)
            step = -step;
    }
    benchmark::DoNotOptimize(shown.size());
    closePicker(p.form);
}
BENCHMARK(PickerPointerMove)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
