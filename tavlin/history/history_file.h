// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tavlin.txt, the history file beside the program.
//
// Written form: one line per entry in entry order, the entry's text, ";" and CR LF;
// an empty history gives an empty file. A text that already ends in ";" (read from
// a short line such as "123456;") is not given a second one, so that every history
// read from a file is read back the same after it is written.
//
// Read form: lines end at CR LF or LF (a lone CR is an ordinary character). In a
// line every ";" ends one entry, whose text is the seven characters just before
// that ";". When fewer than seven precede it, the text is the line's first seven
// characters, or the whole line when it is shorter, so it then holds that ";"
// itself. Characters after a line's last ";" and lines without ";" give nothing.
// A character is a byte: texts keep their bytes as they stood, lower-case digits
// included, and are written back unchanged.
// The colour of an entry comes from its text (TextToColour). An entry whose text
// is not a colour is skipped and reading goes on; once the history holds 1001
// entries the rest of the file is not read, but kept: it is written back after
// the history, byte for byte, so that a longer file loses nothing. Any byte
// sequence reads safely.

#include "history/history.h"

#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavlin {

inline constexpr char kHistoryFileName[] = "tavlin.txt";

struct HistoryLoad {
    History history;  // the entries read, at most 1001
    // The file exists but could not be read: the history is empty and the form
    // shows FileAccessMessage(path).
    bool accessError = false;
    // ColourIntegerText of the first skipped entry ("$00F;FF" for the line
    // "#FFF;"): the form shows its conversion message once, whatever the count.
    std::optional<std::string> badInteger;
    std::size_t skipped = 0;  // entries skipped because their text is not a colour
    // The bytes after the ";" of the entry that filled the history, as they stand
    // (less the line end that follows that ";" at once, which the written form
    // gives again); empty when the file held no more. SaveHistoryFile writes them
    // back after the history.
    std::string unread;
};

// The read form over the file's bytes. accessError is always false.
HistoryLoad ReadHistoryText(std::string_view bytes);

// The written form of the history.
std::string WriteHistoryText(const History& history);

// LoadHistory's file part. A missing file is created empty beside the program
// (silently left missing when it cannot be created) and gives an empty history;
// a file that cannot be opened or read gives accessError; otherwise its bytes
// are read as ReadHistoryText reads them.
HistoryLoad LoadHistoryFile(const QString& path);

// SaveHistory's file part: writes the history's written form to `path`, followed
// by what a load of the file there now leaves unread (HistoryLoad::unread: the
// entries beyond the 1001st, which the history never holds), replacing the file
// atomically (a temporary file beside it renamed over it; written in place where
// the folder takes no new files but the file may be written). False when the file
// could not be written, for example when its folder is missing, `path` is a
// folder or a read-only file, the folder is not writable and the file is not
// there, or the disk is full; the old file is then left as it was and the form
// shows FileAccessMessage(path).
bool SaveHistoryFile(const QString& path, const History& history);

// "Ошибка доступа к файлу " followed by the path.
QString FileAccessMessage(const QString& path);

}  // namespace tavlin
