// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A temporary folder for a test's files, with whole-file reads and writes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class TempFolder {
public:
    bool ok() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    // `name` may hold sub-folders ("kvt/test.reg").
    QString filePath(const QString& name) const { return dir_.filePath(name); }

    // Writes `bytes` as the whole file, creating its folder. False when it cannot.
    bool write(const QString& name, const QByteArray& bytes) const
    {
        const QString p = filePath(name);
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    // The whole file; empty when it is missing or unreadable.
    QByteArray read(const QString& name) const
    {
        QFile f(filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool exists(const QString& name) const { return QFileInfo::exists(filePath(name)); }

private:
    QTemporaryDir dir_;
};

}  // namespace testsupport
