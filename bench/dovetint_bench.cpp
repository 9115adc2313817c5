// SPDX-License-Identifier: GPL-3.0-or-later
// Dovetint on a real X server (the palette dialog's square also without one):
//  - SquareRedraw: a new hue (MOVE_HUE_COLORFRAME): all 65,536 pixels of the square
//    rewritten through its row buffers, then the displays refreshed (no window);
//  - SquarePaint: the square's 24-bit picture turned into the screen's pixels and
//    drawn into a window's backing store image, as the square's control does
//    after each redraw (no window);
//  - HueDragStep: one pointer move of a hue drag on the shown dialog, from the move
//    event to the repainted square, selectors and boxes flushed to the X server;
//  - PickerOpen: the mini window's picker button until the frozen desktop is
//    painted and on the server (snapshot, picker shown, first paint flushed);
//  - PickerPointerMove: one move of the real pointer over the picker, over a
//    screen of varied content (a window of colour bands and one-pixel stripes
//    under the mini window, so that every move reads a new colour): from the
//    warp to the caption, the swatch and the mini window's code box, label and
//    swatch repainted and flushed;
//  - PickerMemory: the process's resident memory before the first picker, while
//    it is open and after it has closed (MB); run it first, in a fresh process.
// Run on Xvfb 1920x1080 (the picker's budget is for that size):
//   tests/e2e/xserver.sh start /tmp/x --screen 1920x1080
//   DISPLAY=$(cat /tmp/x/display) dovetint_bench --benchmark_filter=PickerMemory
//   DISPLAY=... dovetint_bench --benchmark_filter=-PickerMemory --benchmark_repetitions=10
//     --benchmark_report_aggregates_only=true
#include "PALETTE.h"
#include "Unit1.h"
#include "Unit12.h"
#include "controls.h"
#include "palette_model.h"

#include "pattern_window.h"
#include "platform/services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace {

// A pointer that is where the benchmark puts it.
class BenchPointer final : public platform::IPointer {
public:
    QPoint pos;
    QPoint position() override { return pos; }
    void warp(QPoint p) override { pos = p; }
    void hide() override {}
    void show() override {}
    bool hidden() const override { return false; }
};

void SquareRedraw(benchmark::State& state)
{
    BenchPointer pointer;
    dovetint::PaletteModel model(pointer);
    model.MAKE_PALETTE();
    int hue = 0;
    for (auto _ : state) {
        model.MOVE_HUE_COLORFRAME(hue);
        benchmark::DoNotOptimize(model.PALETTE_BITMAP().constBits());
        benchmark::ClobberMemory();
        hue = (hue + 7) % 361;
    }
    state.SetItemsProcessed(state.iterations() * 256 * 256);
}
BENCHMARK(SquareRedraw);

void SquarePaint(benchmark::State& state)
{
    BenchPointer pointer;
    dovetint::PaletteModel model(pointer);
    model.MAKE_PALETTE();
    // What the dialog's backing store paints into on X11.
    QImage store(467, 429, QImage::Format_RGB32);
    store.fill(Qt::white);
    QImage display;
    for (auto _ : state) {
        dovetint::ToDisplay(model.PALETTE_BITMAP(), display);
        QPainter p(&store);
        p.drawImage(8, 43, display);
        p.end();
        benchmark::DoNotOptimize(store.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SquarePaint);

struct Program {
    platform::RealServices real;
    BenchPointer pointer;
    platform::Services services{real.services().screen, pointer, real.services().placement, real.services().dialogs,
                                QString()};
    dovetint::TPALETTE_DIALOG dialog{services};
};

void waitExposed(QWidget* w)
{
    QElapsedTimer t;
    t.start();
    while ((!w->windowHandle() || !w->windowHandle()->isExposed()) && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Resident memory of this process, shared memory it has attached included.
double residentMB()
{
    std::ifstream f("/proc/self/statm");
    long long size = 0, resident = 0;
    f >> size >> resident;
    return double(resident) * 4096.0 / (1024.0 * 1024.0);
}

void HueDragStep(benchmark::State& state)
{
    auto p = std::make_unique<Program>();
    dovetint::TPALETTE_DIALOG& d = p->dialog;
    d.IMPORT_COLOR(0x563412, true);
    d.show();
    waitExposed(&d);
    QCoreApplication::processEvents();

    // Press on the hue frame, as the user starts the drag.
    QWidget* frame = d.findChild<QWidget*>(QStringLiteral("HUE_COLORFRAME"));
    const auto* hueBox = d.findChild<QLineEdit*>(QStringLiteral("HUE_INPUT"));
    const auto* codeBox = d.findChild<QLineEdit*>(QStringLiteral("WEB_COLOR"));
    if (!frame || !hueBox || !codeBox) {
        state.SkipWithError("the dialog's controls are not there");
        return;
    }
    const QPoint local(5, 10);
    p->pointer.pos = frame->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, frame->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(frame, &press);
    QCoreApplication::processEvents();

    const int top = d.geometry().top() + 43;
    int row = 0;
    for (auto _ : state) {
        row = (row + 37) % 361;
        p->pointer.pos.setY(top + row);
        const QPoint at = frame->mapFromGlobal(p->pointer.pos);
        QMouseEvent move(QEvent::MouseMove, at, p->pointer.pos, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &move);
        // The repaint: the square, both selectors and the boxes, flushed to the server.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QGuiApplication::sync();
    }
    state.SetLabel("hue " + hueBox->text().toStdString() + ", code " + codeBox->text().toStdString());
    QMouseEvent release(QEvent::MouseButtonRelease, local, frame->mapToGlobal(local), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(frame, &release);
    d.hide();
}
BENCHMARK(HueDragStep)->Unit(benchmark::kMicrosecond);

// The program as it starts: the mini window, the picker, the palette dialog.
struct Mini {
    platform::RealServices real;
    Pattern pattern{QSize(1600, 600)};
    dovetint::TDovetint mini{real.services()};
    dovetint::TDisplay display{real.services()};
    dovetint::TPALETTE_DIALOG dialog{real.services()};
};

Mini& mini()
{
    static Mini* m = [] {
        auto* p = new Mini;
        p->mini.useForms(p->display, p->dialog);
        p->pattern.show();
        waitExposed(&p->pattern);
        p->pattern.repaint();
        p->mini.show();
        waitExposed(&p->mini);
        QGuiApplication::sync();
        return p;
    }();
    return *m;
}

void openPicker(Mini& m)
{
    m.mini.Disp1Click();
    waitExposed(&m.display);
    m.display.repaint();
    QGuiApplication::sync();
}

void closePicker(Mini& m)
{
    m.display.MImage1Click();
    QCoreApplication::processEvents();
    QGuiApplication::sync();
}

void PickerOpen(benchmark::State& state)
{
    Mini& m = mini();
    for (auto _ : state) {
        openPicker(m);
        state.PauseTiming();
        benchmark::DoNotOptimize(m.display.picture().constBits());
        closePicker(m);
        state.ResumeTiming();
    }
    const QSize size = m.display.size();
    state.SetLabel(std::to_string(size.width()) + "x" + std::to_string(size.height()));
}
BENCHMARK(PickerOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

void PickerPointerMove(benchmark::State& state)
{
    Mini& m = mini();
    openPicker(m);
    platform::IPointer& pointer = m.real.services().pointer;
    int passed = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&m.display, &dovetint::TDisplay::colourPassed, [&passed] { ++passed; });
    // The real pointer, back and forth along a line of the varied content below
    // the label: warped, the window system's move event handled (the pixel read
    // under the pointer), what it changed painted in the picker and the mini
    // window and handed to the server.
    // (Kept from one run to the next: a warp onto where the pointer is moves nothing.)
    static int x = 200;
    static int step = 1;
    int lost = 0;
    for (auto _ : state) {
        const int before = passed;
        pointer.warp(QPoint(x, 300));
        QElapsedTimer t;
        t.start();
        while (passed == before && t.elapsed() < 200)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        if (passed == before)
            ++lost;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QGuiApplication::sync();
        x += step;
        if (x > 1500 || x < 200)
            step = -step;
    }
    QObject::disconnect(counting);
    if (lost)
        state.SkipWithError("moves without an event");
    state.SetLabel("last " +
                   m.display.findChild<QLabel*>(QStringLiteral("Scan"))->text().right(9).trimmed().toStdString());
    closePicker(m);
}
BENCHMARK(PickerPointerMove)->Unit(benchmark::kMicrosecond)->UseRealTime();

void PickerMemory(benchmark::State& state)
{
    Mini& m = mini();
    QCoreApplication::processEvents();
    double before = 0, open = 0, after = 0;
    for (auto _ : state) {
        before = residentMB();
        openPicker(m);
        open = residentMB();
        closePicker(m);
        QCoreApplication::processEvents();
        after = residentMB();
    }
    state.counters["before_MB"] = before;
    state.counters["open_MB"] = open;
    state.counters["after_MB"] = after;
    const QSize size = m.display.size();
    state.SetLabel(std::to_string(size.width()) + "x" + std::to_string(size.height()));
}
BENCHMARK(PickerMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
