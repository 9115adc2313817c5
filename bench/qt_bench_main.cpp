// SPDX-License-Identifier: GPL-3.0-or-later
// Google Benchmark entry for benchmarks that need a QApplication (and so an X
// server: run them with DISPLAY set).
#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
