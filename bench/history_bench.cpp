// SPDX-License-Identifier: GPL-3.0-or-later
// tavlin.txt with a million lines: entries (reading stops at the 1001st), entries
// that are not colours and lines without one (every line is read), and the whole
// load of such a file from the disk:
//   QT_QPA_PLATFORM=offscreen history_bench --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true   (one command line)
#include "history/history_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kLines = 1'000'000;

std::string Repeated(const char* line)
{
    std::string out;
    const std::string l(line);
    out.reserve(l.size() * kLines);
    for (int i = 0; i < kLines; ++i)
        out += l;
    return out;
}

void Read(benchmark::State& state, const char* line, int entries)
{
    const std::string bytes = Repeated(line);
    for (auto _ : state) {
        const tavlin::HistoryLoad l = tavlin::ReadHistoryText(bytes);
        if (l.history.HistoryCount() != entries)
            state.SkipWithError("wrong number of entries");
        benchmark::DoNotOptimize(l.history.HistoryCount());
    }
}

void BM_ReadMillionEntries(benchmark::State& state)
{
    Read(state, "#1E90FF;\r\n", 1001);
}
BENCHMARK(BM_ReadMillionEntries)->Unit(benchmark::kMicrosecond);

void BM_ReadMillionEntriesThatAreNotColours(benchmark::State& state)
{
    Read(state, "#FFF;\r\n", 0);
}
BENCHMARK(BM_ReadMillionEntriesThatAreNotColours)->Unit(benchmark::kMillisecond);

void BM_ReadMillionLinesWithoutEntries(benchmark::State& state)
{
    Read(state, "no colour on this line\r\n", 0);
}
BENCHMARK(BM_ReadMillionLinesWithoutEntries)->Unit(benchmark::kMillisecond);

void BM_LoadMillionLineFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(tavlin::kHistoryFileName));
    {
        const std::string bytes = Repeated("#1E90FF;\r\n");
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0) {
            state.SkipWithError("cannot write the file");
            return;
        }
    }
    for (auto _ : state) {
        const tavlin::HistoryLoad l = tavlin::LoadHistoryFile(path);
        if (l.history.HistoryCount() != 1001)
            state.SkipWithError("wrong number of entries");
        benchmark::DoNotOptimize(l.history.HistoryCount());
    }
}
BENCHMARK(BM_LoadMillionLineFile)->Unit(benchmark::kMillisecond);

}  // namespace
