// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry.h"

#include "platform/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <optional>

namespace platform {

namespace {

const QByteArray kHeader = "REGEDIT4";

QByteArray rootName(RegistryRoot)
{
    return "HKEY_CURRENT_USER";
}

// The file as lines without their ends, and each line's own end ("\r\n", "\n",
// or empty for a last line that has none), so that a write gives back every
// line it does not change byte for byte.
struct RegText {
    QList<QByteArray> lines;
    QList<QByteArray> eols;
    QByteArray eol = "\n";  // the file's first line end: for lines added where none is before
};

RegText readLines(const QString& path)
{
    RegText t;
    if (path.isEmpty())
        return t;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return t;
    const QByteArray all = f.readAll();
    qsizetype from = 0;
    while (from < all.size()) {
        const qsizetype nl = all.indexOf('\n', from);
        if (nl < 0) {
            t.lines.append(all.mid(from));
            t.eols.append(QByteArray());
            break;
        }
        const bool crlf = nl > from && all[nl - 1] == '\r';
        t.lines.append(all.mid(from, nl - from - (crlf ? 1 : 0)));
        t.eols.append(crlf ? QByteArray("\r\n") : QByteArray("\n"));
        from = nl + 1;
    }
    for (const QByteArray& e : t.eols)
        if (!e.isEmpty()) {
            t.eol = e;
            break;
        }
    return t;
}

// Inserts a line before `at`, ending as the line before it does; a last line
// without an end gets the file's first one.
void insertLine(RegText& t, qsizetype at, const QByteArray& text)
{
    if (at > 0 && t.eols[at - 1].isEmpty())
        t.eols[at - 1] = t.eol;
    t.lines.insert(at, text);
    t.eols.insert(at, at > 0 ? t.eols[at - 1] : t.eol);
}

// "[HKEY_CURRENT_USER\Software\...]" -> the path inside the brackets, or nothing.
std::optional<QByteArray> keyOfLine(const QByteArray& line)
{
    const QByteArray t = line.trimmed();
    if (t.size() < 2 || t.front() != '[' || t.back() != ']')
        return std::nullopt;
    return t.mid(1, t.size() - 2);
}

bool sameKey(const QByteArray& a, const QByteArray& b)
{
    return QString::fromUtf8(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

// A quoted string starting at `at` (the opening quote): its text and the index after
// the closing quote, or nothing when it is not closed.
std::optional<std::pair<QByteArray, qsizetype>> quoted(const QByteArray& s, qsizetype at)
{
    if (at >= s.size() || s[at] != '"')
        return std::nullopt;
    QByteArray out;
    for (qsizetype i = at + 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\\') {
            if (i + 1 >= s.size())
                return std::nullopt;
            out += s[++i];
        } else if (c == '"') {
            return std::make_pair(out, i + 1);
        } else {
            out += c;
        }
    }
    return std::nullopt;
}

QByteArray escaped(const QByteArray& s)
{
    QByteArray out;
    for (const char c : s) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out;
}

// The data of a string value as written after "=": a quoted string, or hex(1):
// bytes when the text holds a line break or a NUL, which a quoted string cannot
// carry on its one line.
QByteArray stringLine(const QByteArray& text)
{
    if (!text.contains('\n') && !text.contains('\r') && !text.contains('\0'))
        return '"' + escaped(text) + '"';
    QByteArray out = "hex(1):";
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0)
            out += ',';
        out += QByteArray::number(static_cast<unsigned char>(text[i]), 16).rightJustified(2, '0');
    }
    return out;
}

// A value line: its name ("" for the default value "@") and the data after "=".
struct ValueLine {
    QByteArray name;
    QByteArray data;
};

std::optional<ValueLine> parseValueLine(const QByteArray& line)
{
    const QByteArray t = line.trimmed();
    if (t.startsWith('@')) {
        const qsizetype eq = t.indexOf('=');
        if (eq < 0 || !t.left(eq).trimmed().endsWith('@'))
            return std::nullopt;
        return ValueLine{QByteArray(), t.mid(eq + 1).trimmed()};
    }
    const auto name = quoted(t, 0);
    if (!name)
        return std::nullopt;
    qsizetype i = name->second;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
        ++i;
    if (i >= t.size() || t[i] != '=')
        return std::nullopt;
    return ValueLine{name->first, t.mid(i + 1).trimmed()};
}

// The text of string data: "..." or hex(1):41,42,00. Nothing for other types or
// data that does not parse.
std::optional<QByteArray> stringData(const QByteArray& data)
{
    if (data.startsWith('"')) {
        const auto q = quoted(data, 0);
        if (!q || !data.mid(q->second).trimmed().isEmpty())
            return std::nullopt;
        const qsizetype nul = q->first.indexOf('\0');
        return nul < 0 ? q->first : q->first.left(nul);
    }
    const QByteArray lower = data.toLower();
    if (lower.startsWith("hex(1):")) {
        QByteArray bytes;
        for (QByteArray part : data.mid(7).split(',')) {
            part = part.trimmed();
            if (part.isEmpty())
                continue;
            bool ok = false;
            const uint b = part.toUInt(&ok, 16);
            if (!ok || b > 255 || part.size() > 2)
                return std::nullopt;
            bytes += static_cast<char>(b);
        }
        const qsizetype nul = bytes.indexOf('\0');
        return nul < 0 ? bytes : bytes.left(nul);
    }
    return std::nullopt;
}

// Lines [first, last) of the value starting at `first`: hex data may go on over
// lines ending in a backslash, but never into a key line: that starts the next
// key, as find() takes it, so a write of this value must leave it there.
qsizetype valueEnd(const QList<QByteArray>& lines, qsizetype first, const QByteArray& data)
{
    qsizetype i = first + 1;
    if (data.startsWith('"'))
        return i;
    QByteArray cur = lines[first].trimmed();
    while (cur.endsWith('\\') && i < lines.size() && !keyOfLine(lines[i])) {
        cur = lines[i].trimmed();
        ++i;
    }
    return i;
}

// The data of the value on lines [first, end) as one: for hex data that runs on,
// each line's final backslash goes and the next line's indent with it.
QByteArray joinedData(const QList<QByteArray>& lines, qsizetype first, qsizetype end, const QByteArray& data)
{
    QByteArray joined = data;
    for (qsizetype i = first + 1; i < end; ++i) {
        if (!joined.endsWith('\\'))
            break;
        joined.chop(1);
        joined += lines[i].trimmed();
    }
    if (!joined.startsWith('"') && joined.endsWith('\\'))
        joined.chop(1);  // runs on into nothing: the end of the file or the next key
    return joined;
}

struct Found {
    qsizetype keyLine = -1;  // the key's header line
    qsizetype keyEnd = -1;  // first line after the key's section
    qsizetype valueLine = -1;  // the value's first line
    qsizetype valueEnd = -1;  // first line after it
    std::optional<ValueLine> value;
};

Found find(const QList<QByteArray>& lines, const QByteArray& fullKey, const QByteArray& name)
{
    Found f;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto key = keyOfLine(lines[i]);
        if (!key)
            continue;
        if (f.keyLine >= 0) {
            f.keyEnd = i;
            break;
        }
        if (sameKey(*key, fullKey))
            f.keyLine = i;
    }
    if (f.keyLine < 0)
        return f;
    if (f.keyEnd < 0)
        f.keyEnd = lines.size();
    for (qsizetype i = f.keyLine + 1; i < f.keyEnd; ++i) {
        const auto v = parseValueLine(lines[i]);
        if (!v)
            continue;
        const qsizetype end = valueEnd(lines, i, v->data);
        if (sameKey(v->name, name)) {
            f.valueLine = i;
            f.valueEnd = end;
            f.value = v;
            return f;
        }
        i = end - 1;
    }
    return f;
}

QByteArray fullKeyPath(RegistryRoot root, const QString& keyPath)
{
    QString p = keyPath;
    while (p.startsWith(u'\\'))
        p.remove(0, 1);
    return rootName(root) + '\\' + p.toUtf8();
}

// The first line of the value of the key's section [keyLine, keyEnd) whose lines
// take in `line`.
qsizetype valueStartAt(const QList<QByteArray>& lines, qsizetype keyLine, qsizetype keyEnd, qsizetype line)
{
    for (qsizetype i = keyLine + 1; i < keyEnd; ++i) {
        const auto v = parseValueLine(lines[i]);
        if (!v)
            continue;
        const qsizetype end = valueEnd(lines, i, v->data);
        if (line < end)
            return i;
        i = end - 1;
    }
    return line;
}

// Sets one value in the lines of the file.
void setValue(RegText& t, const QByteArray& key, const QString& name, const QString& text)
{
    const QByteArray line = '"' + escaped(name.toUtf8()) + "\"=" + stringLine(text.toUtf8());
    const Found f = find(t.lines, key, name.toUtf8());
    if (f.valueLine >= 0) {
        // The new line ends as the old value's last line did.
        const QByteArray eol = t.eols[f.valueEnd - 1];
        t.lines.remove(f.valueLine, f.valueEnd - f.valueLine);
        t.eols.remove(f.valueLine, f.valueEnd - f.valueLine);
        t.lines.insert(f.valueLine, line);
        t.eols.insert(f.valueLine, eol);
    } else if (f.keyLine >= 0) {
        // After the key's last non-blank line, unless that line runs on with a
        // final backslash: the new line would become part of that value, so it
        // goes before the value instead.
        qsizetype at = f.keyEnd;
        while (at > f.keyLine + 1 && t.lines[at - 1].trimmed().isEmpty())
            --at;
        if (at > f.keyLine + 1 && t.lines[at - 1].trimmed().endsWith('\\'))
            at = valueStartAt(t.lines, f.keyLine, f.keyEnd, at - 1);
        insertLine(t, at, line);
    } else {
        if (!t.lines.isEmpty() && !t.lines.last().trimmed().isEmpty())
            insertLine(t, t.lines.size(), QByteArray());
        insertLine(t, t.lines.size(), '[' + key + ']');
        insertLine(t, t.lines.size(), line);
    }
}

}  // namespace

FileRegistry::FileRegistry(QString path) : path_(std::move(path)) {}

QString FileRegistry::configFolder(const QString& xdgConfigHome, const QString& home, const QString& userDatabaseHome)
{
    if (!xdgConfigHome.isEmpty())
        return xdgConfigHome;
    if (!home.isEmpty())
        return home + QStringLiteral("/.config");
    if (!userDatabaseHome.isEmpty())
        return userDatabaseHome + QStringLiteral("/.config");
    return QString();
}

QString FileRegistry::RegReadText(RegistryRoot root, const QString& keyPath, const QString& name, const QString& def)
{
    const RegText t = readLines(path_);
    const Found f = find(t.lines, fullKeyPath(root, keyPath), name.toUtf8());
    if (!f.value)
        return def;
    const auto text = stringData(joinedData(t.lines, f.valueLine, f.valueEnd, f.value->data));
    return text ? QString::fromUtf8(*text) : def;
}

void FileRegistry::RegWriteText(RegistryRoot root, const QString& keyPath, const QString& name, const QString& text)
{
    const RegValue one{name, text};
    RegWriteTexts(root, keyPath, std::span<const RegValue>(&one, 1));
}

void FileRegistry::RegWriteTexts(RegistryRoot root, const QString& keyPath, std::span<const RegValue> values)
{
    if (path_.isEmpty() || values.empty())
        return;
    RegText t = readLines(path_);
    const QByteArray key = fullKeyPath(root, keyPath);

    const bool hasHeader = [&] {
        for (const QByteArray& l : t.lines)
            if (!l.trimmed().isEmpty())
                return l.trimmed().startsWith(kHeader) || l.trimmed().startsWith("Windows Registry Editor");
        return false;
    }();
    if (!hasHeader) {
        insertLine(t, 0, kHeader);
        insertLine(t, 1, QByteArray());
    }
    for (const RegValue& v : values)
        setValue(t, key, v.name, v.text);

    QByteArray out;
    for (qsizetype i = 0; i < t.lines.size(); ++i)
        out += t.lines[i] + t.eols[i];

    const QFileInfo info(path_);
    if (!QDir().mkpath(info.absolutePath()))
        return;
    WriteFileAtomically(path_, out);
}

}  // namespace platform
