// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a whole file so that a crash, a full disk or a write error never
// leaves half of it: the bytes go to a temporary file beside it, which is renamed
// over the old one only once every byte is written.

#include <QByteArrayView>
#include <QString>

namespace platform {

// Writes `bytes` as the whole file at `path`. False when anything failed, and then
// the old file (or its absence) is left exactly as it was and no temporary file
// remains. The folder must exist.
//
// Where no temporary file can be made beside the file (a folder that takes no new
// files) but the file exists and may be written, it is written in place instead:
// truncated, written, flushed and synced to the disk. That write is not atomic: a
// failure puts the old bytes back (they fit in the room the truncation freed), and
// only a crash in the middle of it, or a failure to put them back, can leave the
// file cut short. A missing or read-only file in such a folder is not written.
bool WriteFileAtomically(const QString& path, QByteArrayView bytes);

}  // namespace platform
