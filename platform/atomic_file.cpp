// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomic_file.h"

#include <QSaveFile>

namespace platform {

bool WriteFileAtomically(const QString& path, QByteArrayView bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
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
