// Dovetint's palette dialog:
//  - SquareRedraw: DRAW_PALETTE, all 65,536 pixels of the square rewritten through
//    its row buffers for a new hue (no window);
//  - SquarePaint: the square's 24-bit picture turned into the screen's pixels and
//    drawn into a window's backing store image, as the square's control does
//    after each redraw (no window);
//  - HueDragStep: one pointer move of a hue drag on the shown dialog, from the move
//    event to the repainted square, selectors and boxes flushed to the X server.
// Run on Xvfb (DISPLAY set):
//   dovetint_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "PALETTE.h"
#include "controls.h"
#include "palette_model.h"

#include "platform/services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <benchmark/benchmark.h>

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
        model.CUR_HUE = hue;
        model.DRAW_PALETTE();
        benchmark::DoNotOptimize(model.PALETTE_BITMAP.constBits());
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
        dovetint::ToDisplay(model.PALETTE_BITMAP, display);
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
    platform::Services services{real.services().screen, pointer, real.services().placement,
                                real.services().dialogs, QString()};
    dovetint::TPALETTE_DIALOG dialog{services};
};

void waitExposed(QWidget* w)
{
    QElapsedTimer t;
    t.start();
    while ((!w->windowHandle() || !w->windowHandle()->isExposed()) && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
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
    QWidget* frame = d.HUE_COLORFRAME;
    const QPoint local(5, 10);
    p->pointer.pos = frame->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, frame->mapToGlobal(local), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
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
    state.SetLabel("hue " + d.HUE_INPUT->text().toStdString() + ", code " + d.WEB_COLOR->text().toStdString());
    QMouseEvent release(QEvent::MouseButtonRelease, local, frame->mapToGlobal(local), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &release);
    d.hide();
}
BENCHMARK(HueDragStep)->Unit(benchmark::kMicrosecond);

} // namespace
