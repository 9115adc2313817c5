// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomic_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace platform {

namespace {

// Makes what was written to `f` reach the disk, so that a failure to store it
// (a full disk on a file system that allocates late) is seen here.
bool syncToDisk(QFile& f)
{
    if (!f.flush())
        return false;
#ifdef Q_OS_UNIX
    return ::fsync(f.handle()) == 0;
#else
    return true;
#endif
}

// Truncates `f` and writes `bytes` as its whole content.
bool writeWhole(QFile& f, QByteArrayView bytes)
{
    return f.seek(0) && f.resize(0) && f.write(bytes.data(), bytes.size()) == bytes.size() && syncToDisk(f);
}

// The file written where it stands, for a folder that takes no new file. The old
// bytes are read first and put back when the new ones cannot all be written
// (the truncation gave their room back, so they fit again).
bool writeInPlace(const QString& path, QByteArrayView bytes)
{
    QFile f(path);
    QByteArray old;
    bool haveOld = false;
    // Unbuffered: bytes a failed write left in a buffer would stop the old ones
    // from being put back.
    if (f.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        old = f.readAll();
        haveOld = f.error() == QFileDevice::NoError;
    } else if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {  // may be written but not read
        return false;
    }
    if (writeWhole(f, bytes))
        return true;
    if (haveOld)
        writeWhole(f, old);
    return false;
}

}  // namespace

bool WriteFileAtomically(const QString& path, QByteArrayView bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        // No temporary file beside it (a folder without write permission): a file
        // that is there and may be written is written in place.
        const QFileInfo info(path);
        if (info.isFile() && info.isWritable())
            return writeInPlace(path, bytes);
        return false;
    }
    // The flush is checked here: commit() renames the temporary file over the old
    // one even when writing out its last buffer failed (a full disk), which would
    // leave a cut-off file behind.
    if (f.write(bytes.data(), bytes.size()) != bytes.size() || !f.flush()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

}  // namespace platform
