// SPDX-License-Identifier: GPL-3.0-or-later
// platform::FileRegistry, the registry's REGEDIT4 text file, over any file.
//
// Input: "key path|value name|text|probe key path|probe name" on the first line
// (the text percent-decoded, so it may hold line breaks and NULs), the file after
// it. Properties:
// - a string value written reads back as written (up to its first NUL);
// - another value reads as before;
// - every other line stays byte for byte, line end included: the write replaces
//   the value's own lines, or adds one line to its key, or adds the key at the
//   end (and the REGEDIT4 header to a file without one);
// - writing the same value again changes nothing.

#include "fuzz_support.h"

#include "platform/registry.h"

using platform::FileRegistry;
using platform::RegistryRoot;

namespace {

QString oneLine(QByteArray raw)
{
    return QString::fromUtf8(raw.replace('\r', "").replace('\n', ""));
}

// The lines as the registry file holds them: split at LF, a CR before it dropped.
std::vector<QByteArray> lines(const QByteArray& bytes)
{
    QList<QByteArray> l = bytes.split('\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    std::vector<QByteArray> out;
    for (QByteArray& s : l) {
        if (s.endsWith('\r'))
            s.chop(1);
        out.push_back(s);
    }
    return out;
}

bool hasHeader(const std::vector<QByteArray>& l)
{
    for (const QByteArray& s : l)
        if (!s.trimmed().isEmpty())
            return s.trimmed().startsWith("REGEDIT4") || s.trimmed().startsWith("Windows Registry Editor");
    return false;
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

QString fullKey(const QString& keyPath)
{
    QString p = keyPath;
    while (p.startsWith(u'\\'))
        p.remove(0, 1);
    return p;
}

bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using fuzz::check;
    using fuzz::str;
    const fuzz::Input in = fuzz::split(data, size);
    const QString path = fuzz::scratchFolder() + QStringLiteral("/test.reg");
    if (!fuzz::writeWhole(path, in.file))
        fuzz::fail("cannot write the scratch file");

    const QString key = oneLine(in.field(0));
    const QString name = oneLine(in.field(1));
    const QString text = QString::fromUtf8(QByteArray::fromPercentEncoding(in.field(2)));
    const QString probeKey = oneLine(in.field(3));
    const QString probeName = oneLine(in.field(4));
    const bool probeIsValue = same(fullKey(key), fullKey(probeKey)) && same(name, probeName);
    const QString def = QChar(1) + QStringLiteral("default");

    FileRegistry reg(path);
    const QString probeBefore = reg.RegReadText(RegistryRoot::CurrentUser, probeKey, probeName, def);
    reg.RegWriteText(RegistryRoot::CurrentUser, key, name, text);
    const QByteArray after = fuzz::readWhole(path);

    QByteArray expected = text.toUtf8();
    if (expected.contains('\0'))
        expected.truncate(expected.indexOf('\0'));
    const QString got = reg.RegReadText(RegistryRoot::CurrentUser, key, name, def);
    check(got == QString::fromUtf8(expected), "written value does not read back", str(got) + "\n---\n" + str(after));
    if (!probeIsValue)
        check(reg.RegReadText(RegistryRoot::CurrentUser, probeKey, probeName, def) == probeBefore,
              "another value changed", str(after));

    const std::vector<QByteArray> old = fuzz::linesWithEnds(in.file);
    std::vector<QByteArray> now = fuzz::linesWithEnds(after);
    if (!hasHeader(lines(in.file))) {
        check(now.size() >= 2 && now[0].startsWith("REGEDIT4") && now[0].trimmed() == "REGEDIT4" &&
                  now[1].trimmed().isEmpty(),
              "no header given", str(after));
        now.erase(now.begin(), now.begin() + 2);
    }
    const fuzz::Changed c = fuzz::changedLines(old, now);
    std::string changed = "--- lines taken away:\n";
    for (const QByteArray& l : c.before)
        changed += str(l.toPercentEncoding(" \"=,:[]\\")) + "\n";
    changed += "--- lines put in:\n";
    for (const QByteArray& l : c.after)
        changed += str(l.toPercentEncoding(" \"=,:[]\\")) + "\n";
    const QByteArray valueLine = '"' + escaped(name.toUtf8()) + "\"=";
    // Nothing put in where the new line is the old value's last line as it stood
    // (then only the lines it ran on from, each ending in a backslash, go).
    check(c.after.empty() || (c.after.size() <= 4 && c.after.back().startsWith(valueLine)),
          "the write added other lines", changed);
    if (c.after.empty())
        for (const QByteArray& l : c.before)
            check(l.trimmed().endsWith('\\'), "the write took away lines beyond its value", changed);
    // Lines taken away: the old value's own (its first and the lines it runs on
    // to with a final backslash), or a last line that only gained its line end.
    const bool endingGiven = c.before.size() == 1 && !c.before[0].endsWith('\n') &&
                             (c.after.front() == c.before[0] + "\n" || c.after.front() == c.before[0] + "\r\n");
    if (!endingGiven)
        for (std::size_t i = 0; i + 1 < c.before.size(); ++i)
            check(c.before[i].trimmed().endsWith('\\'), "the write changed lines beyond its value", changed);
    check(endingGiven || c.after.size() <= 3, "the write added other lines", str(after));

    reg.RegWriteText(RegistryRoot::CurrentUser, key, name, text);
    check(fuzz::readWhole(path) == after, "writing the same value again changed the file");
    return 0;
}
