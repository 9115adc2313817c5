// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame of the save-loop helpers that the kill tests stop with SIGKILL at
// random moments: `<helper> FOLDER a|b` saves one of two states once; `<helper>
// FOLDER loop` saves b, a, b, ... until it is killed, so that a kill lands during
// a save. Each state rewrites every file whole, and the two states differ in
// every file.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstring>
#include <functional>

namespace testsupport {

// Bytes kept through every save (a foreign section, another key) so that each
// save writes a large file and takes a while: `lines` lines of 64 KiB.
inline QByteArray Padding(const QByteArray& linePrefix, int lines, const QByteArray& eol)
{
    QByteArray out;
    for (int i = 0; i < lines; ++i)
        out += linePrefix + QByteArray(64 * 1024, char('a' + i % 26)) + eol;
    return out;
}

// Writes `bytes` as the file unless it exists (the first state's seed).
inline bool Seed(const QString& path, const QByteArray& bytes)
{
    if (QFile::exists(path))
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Runs `save(second)` as the arguments ask; the exit code of the helper.
inline int SaveLoop(int argc, char** argv, const std::function<bool(const QString& folder, bool second)>& save)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER a|b|loop\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const char* mode = argv[2];
    if (std::strcmp(mode, "loop") != 0)
        return save(folder, std::strcmp(mode, "b") == 0) ? 0 : 1;
    for (bool second = true;; second = !second)
        if (!save(folder, second))
            return 1;
}

}  // namespace testsupport
