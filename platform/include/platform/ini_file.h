// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An INI settings file with the behaviour of the Windows profile functions.
//
// - Sections and keys are matched without regard to letter case; the first of
//   duplicate sections or keys is the one read and written.
// - A missing file, section or key gives the caller's default. Values are read with
//   blanks at both ends removed, as UTF-8 text.
// - Integers are read in decimal, or in hexadecimal after "$", "0x" or "0X"; a text
//   that is not an integer gives the default. Booleans are integers, non-zero true.
// - The file is kept as bytes, not as decoded text: whatever a write does not change
//   stays byte for byte as it was (comments, unknown sections and keys, the letter
//   case of existing names, each line's own ending, bytes that are not UTF-8).
//   Writing a key changes only the value after its "=" (and nothing when the text
//   there is already the same); a new key goes at the end of its section, a new
//   section at the end of the file, each with the line ending of the line it
//   follows. save() replaces the file atomically, so a crash or a full disk never
//   leaves half a file; in a folder that takes no new files an existing writable
//   file is written in place (WriteFileAtomically).

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// Integer text as the Delphi StrToInt reads it: optional blanks, optional sign,
// then decimal digits or "$"/"0x"/"0X" and hexadecimal digits, nothing after.
// Hexadecimal values up to FFFFFFFF wrap into the signed 32-bit range.
std::optional<int> parseInteger(const QString& text);

class IniFile {
public:
    // Reads `path` if it exists; an unreadable or missing file reads as empty.
    explicit IniFile(QString path);

    const QString& path() const { return path_; }

    std::optional<QString> value(const QString& section, const QString& key) const;
    QString readString(const QString& section, const QString& key, const QString& def) const;
    int readInteger(const QString& section, const QString& key, int def) const;
    bool readBool(const QString& section, const QString& key, bool def) const;

    // New texts are written in UTF-8.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

    // Writes the bytes to the file, replacing it atomically. False when the file
    // could not be written; the old file is then left as it was.
    bool save();

    // The file's bytes as save() would write them.
    QByteArray bytes() const;

private:
    struct Line {
        QByteArray text;  // without its ending
        QByteArray eol;  // "\r\n", "\n", or empty for a last line that has none
    };

    int findSection(const QString& section) const;  // line index or -1
    int findKey(int sectionLine, const QString& key) const;  // line index or -1
    int sectionEnd(int sectionLine) const;  // first line after the section
    // Inserts a line before `at`, ending as the line before it does.
    void insertLine(int at, QByteArray text);

    QString path_;
    std::vector<Line> lines_;
};

}  // namespace platform
