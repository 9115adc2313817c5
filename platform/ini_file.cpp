// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ini_file.h"

#include "platform/atomic_file.h"

#include <QFile>

namespace platform {

namespace {

// Reads and edits an INI file as a list of raw lines, each kept with its own ending, so that text
// no edit touches is written back byte for byte. The constructor splits the file into lines_; a
// lookup scans them for the section's header, then for the key up to the next header, both without
// regard to case. Writes replace or insert lines in memory only, and the disk sees them when
// save() joins the lines again.
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Text after the first ']' is ignored, so "[Main] ; note" is the header of Main; a '[' without a
// ']' leaves an ordinary line.
bool isSection(const QByteArray& line)
{
    const QByteArray t = line.trimmed();
    return t.startsWith('[') && t.indexOf(']') > 0;
}

// Name of a section line, decoded.
QString sectionName(const QByteArray& line)
{
    const QByteArray t = line.trimmed();
    return QString::fromUtf8(t.mid(1, t.indexOf(']') - 1).trimmed());
}

// Key of a key=value line, decoded, or a null string.
QString keyOf(const QByteArray& line)
{
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return {};
    return QString::fromUtf8(line.left(eq).trimmed());
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

}  // namespace

// Accepts leading spaces, one sign and a "$" or "0x" prefix, then digits to the very end: a
// trailing space or a lone "-" gives nullopt. Hex is taken as a 32-bit pattern, so "$FFFFFFFF" is
// -1, while a decimal must fit an int.
std::optional<int> parseInteger(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    bool hex = false;
    if (i < n && text[i] == u'$') {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    if (i >= n)
        return std::nullopt;
    unsigned long long v = 0;
    for (; i < n; ++i) {
        const int d = hexDigit(text[i]);
        if (d < 0 || (!hex && d > 9))
            return std::nullopt;
        v = v * (hex ? 16 : 10) + static_cast<unsigned>(d);
        // Tested after each digit, so v stays far below 64-bit overflow however long the text. The
        // decimal limit is one above the largest int, to let -2147483648 through; without the
        // minus that number is turned down after the loop.
        if (hex ? v > 0xFFFFFFFFull : v > 0x80000000ull)
            return std::nullopt;
    }
    if (!hex && !negative && v > 0x7FFFFFFFull)
        return std::nullopt;
    // Negated while unsigned, since 2147483648 has no positive int to negate.
    const auto bits = static_cast<std::uint32_t>(negative ? (0ull - v) : v);
    return static_cast<int>(bits);
}

IniFile::IniFile(QString path) : path_(std::move(path))
{
    // A missing file reads as empty without being opened: a failed open makes
    // its error text, which asks the program's translations for it (Tavlin's
    // read Qt's catalog in for that at a start that shows none of its texts).
    if (!QFile::exists(path_))
        return;
    QFile f(path_);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray all = f.readAll();
    qsizetype from = 0;
    while (from < all.size()) {
        const qsizetype nl = all.indexOf('\n', from);
        // A last line without a newline is kept with an empty ending, which insertLine looks for;
        // a file that ends in a newline gets no extra empty line.
        if (nl < 0) {
            lines_.push_back({all.mid(from), {}});
            break;
        }
        // For "a\r\n" nl is 2 and the text kept is "a". The nl > from test keeps an empty line
        // from looking at the byte before its own start.
        const bool crlf = nl > from && all[nl - 1] == '\r';
        lines_.push_back(
            {all.mid(from, nl - from - (crlf ? 1 : 0)), crlf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n")});
        from = nl + 1;
    }
}

// The first of several sections with the same name wins. The index holds only until a line is
// inserted at or above it.
int IniFile::findSection(const QString& section) const
{
    for (int i = 0; i < int(lines_.size()); ++i)
        if (isSection(lines_[i].text) && sectionName(lines_[i].text).compare(section, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// One past the section's last line: the next header's index, or the line count for the last
// section.
int IniFile::sectionEnd(int sectionLine) const
{
    int i = sectionLine + 1;
    while (i < int(lines_.size()) && !isSection(lines_[i].text))
        ++i;
    return i;
}

int IniFile::findKey(int sectionLine, const QString& key) const
{
    const int end = sectionEnd(sectionLine);
    for (int i = sectionLine + 1; i < end; ++i) {
        const QByteArray& line = lines_[i].text;
        // Without this, a line such as ";=1" could answer to a key named ";".
        if (line.trimmed().startsWith(';'))
            continue;
        const QString k = keyOf(line);
        if (!k.isNull() && k.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const int s = findSection(section);
    if (s < 0)
        return std::nullopt;
    const int k = findKey(s, key);
    if (k < 0)
        return std::nullopt;
    const QByteArray& line = lines_[k].text;
    // Only the first '=' separates, so "a=b=c" gives "b=c" for a.
    QString v = QString::fromUtf8(line.mid(line.indexOf('=') + 1).trimmed());
    // The profile functions drop one pair of enclosing quotes.
    if (v.size() >= 2 && ((v.front() == u'"' && v.back() == u'"') || (v.front() == u'\'' && v.back() == u'\'')))
        v = v.mid(1, v.size() - 2);
    return v;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    return value(section, key).value_or(def);
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const
{
    const auto v = value(section, key);
    if (!v)
        return def;
    // A value that is present but no integer also gives def, so readBool takes "2" as true but
    // "yes" as its default.
    return parseInteger(*v).value_or(def);
}

bool IniFile::readBool(const QString& section, const QString& key, bool def) const
{
    return readInteger(section, key, def ? 1 : 0) != 0;
}

// Needs 0 <= at <= the line count. The new line takes the ending of the line above it, which keeps
// a CRLF file in CRLF.
void IniFile::insertLine(int at, QByteArray text)
{
    QByteArray eol = QByteArrayLiteral("\n");
    if (at > 0) {
        Line& before = lines_[at - 1];
        if (before.eol.isEmpty()) {
            // The file's last line had no ending: it gets the file's own.
            for (const Line& l : lines_)
                if (!l.eol.isEmpty()) {
                    before.eol = l.eol;
                    break;
                }
            if (before.eol.isEmpty())
                before.eol = eol;
        }
        // Copied before the insertion, which may move the lines and leave the reference dangling.
        eol = before.eol;
    }
    lines_.insert(lines_.begin() + at, Line{std::move(text), eol});
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    const QByteArray bytes = value.toUtf8();
    const int s = findSection(section);
    if (s < 0) {
        insertLine(int(lines_.size()), '[' + section.toUtf8() + ']');
        insertLine(int(lines_.size()), key.toUtf8() + '=' + bytes);
        return;
    }
    const int k = findKey(s, key);
    if (k >= 0) {
        // The key's own spelling, the "=" and the blanks after it stay.
        QByteArray& line = lines_[k].text;
        qsizetype start = line.indexOf('=') + 1;
        while (start < line.size() && isBlank(line[start]))
            ++start;
        // Compared with the raw text, quotes included: writing a over k="a" makes the line k=a,
        // while an equal value leaves the line as it is, trailing blanks too.
        if (line.mid(start).trimmed() != bytes)
            line = line.left(start) + bytes;
        return;
    }
    // After the section's last non-blank line, so blank separators stay between sections.
    int at = sectionEnd(s);
    // With the header at 3, a key at 4, a blank at 5 and the next header at 6, at goes from 6 to
    // 5. It stops right below the header when the section holds only blanks.
    while (at > s + 1 && lines_[at - 1].text.trimmed().isEmpty())
        --at;
    insertLine(at, key.toUtf8() + '=' + bytes);
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray IniFile::bytes() const
{
    QByteArray out;
    for (const Line& l : lines_)
        out += l.text + l.eol;
    return out;
}

bool IniFile::save()
{
    return WriteFileAtomically(path_, bytes());
}

}  // namespace platform
