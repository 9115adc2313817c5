// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets share: splitting an input into its request line and the
// file it carries, a scratch folder for files, and the check that stops a run.

#include <QByteArray>
#include <QDir>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace fuzz {

// Stops the run with a message: libFuzzer saves the input as a finding.
[[noreturn]] inline void fail(const char* what, const std::string& detail = {})
{
    std::fprintf(stderr, "PROPERTY FAILED: %s\n%s\n", what, detail.c_str());
    std::abort();
}

inline void check(bool ok, const char* what, const std::string& detail = {})
{
    if (!ok)
        fail(what, detail);
}

inline std::string str(const QByteArray& b)
{
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}
inline std::string str(const QString& s)
{
    return str(s.toUtf8());
}

// An input "request\nfile": the fields of the first line, split at '|', and the
// bytes after that line. Missing fields are empty.
struct Input {
    std::vector<QByteArray> fields;
    QByteArray file;
    QByteArray field(std::size_t i) const { return i < fields.size() ? fields[i] : QByteArray(); }
};

inline Input split(const std::uint8_t* data, std::size_t size)
{
    const QByteArray all(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Input in;
    const qsizetype nl = all.indexOf('\n');
    const QByteArray request = nl < 0 ? all : all.left(nl);
    in.file = nl < 0 ? QByteArray() : all.mid(nl + 1);
    for (const QByteArray& f : request.split('|'))
        in.fields.push_back(f);
    return in;
}

// One folder per fuzzing process, in memory where /dev/shm is there; removed at exit.
inline const QString& scratchFolder()
{
    static const QString folder = [] {
        std::string tmpl = access("/dev/shm", W_OK) == 0 ? "/dev/shm/suite-fuzz-XXXXXX" : "/tmp/suite-fuzz-XXXXXX";
        if (!mkdtemp(tmpl.data()))
            fail("no scratch folder");
        static std::string keep = tmpl;
        std::atexit([] { QDir(QString::fromStdString(keep)).removeRecursively(); });
        return QString::fromStdString(tmpl);
    }();
    return folder;
}

inline bool writeWhole(const QString& path, const QByteArray& bytes)
{
    std::FILE* f = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), f) ==
                    static_cast<std::size_t>(bytes.size());
    return std::fclose(f) == 0 && ok;
}

inline QByteArray readWhole(const QString& path)
{
    QByteArray out;
    std::FILE* f = std::fopen(path.toLocal8Bit().constData(), "rb");
    if (!f)
        return out;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, static_cast<qsizetype>(n));
    std::fclose(f);
    return out;
}

// Lines of a file with their endings kept ("a\r\n", "b\n", "c").
inline std::vector<QByteArray> linesWithEnds(const QByteArray& bytes)
{
    std::vector<QByteArray> out;
    qsizetype from = 0;
    while (from < bytes.size()) {
        const qsizetype nl = bytes.indexOf('\n', from);
        const qsizetype end = nl < 0 ? bytes.size() : nl + 1;
        out.push_back(bytes.mid(from, end - from));
        from = end;
    }
    return out;
}

// The lines of `after` that are not in the common beginning or the common end of
// `before` and `after`: what a change touched, in each.
struct Changed {
    std::vector<QByteArray> before;
    std::vector<QByteArray> after;
};

inline Changed changedLines(const std::vector<QByteArray>& before, const std::vector<QByteArray>& after)
{
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    Changed c;
    c.before.assign(before.begin() + static_cast<std::ptrdiff_t>(head),
                    before.end() - static_cast<std::ptrdiff_t>(tail));
    c.after.assign(after.begin() + static_cast<std::ptrdiff_t>(head), after.end() - static_cast<std::ptrdiff_t>(tail));
    return c;
}

}  // namespace fuzz
