// SPDX-License-Identifier: GPL-3.0-or-later
// platform::IniFile reading and writing any file.
//
// Input: "section|key|value|probe section|probe key|integer text" on the first
// line, the INI file after it. Properties:
// - reading keeps the file's bytes exactly;
// - a value written reads back as written, in memory and from the saved file;
// - the write changes only the key's line (or adds its line, or its section and
//   its line, giving the line before an ending it lacked); every other line stays
//   byte for byte and another key reads as before;
// - integers read back as written, in decimal and in hexadecimal, and any text
//   reads as the Delphi StrToInt rule gives it.

#include "fuzz_support.h"

#include "platform/ini_file.h"

#include <charconv>
#include <cstring>
#include <optional>

namespace {

// A section or key name the program could use: no brackets, "=", ";" or line
// breaks, no blanks at its ends.
QString name(QByteArray raw, const char* fallback)
{
    QByteArray out;
    for (const char c : raw)
        if (c != '\0' && !std::strchr("[]=;\r\n", c))
            out += c;
    out = out.trimmed();
    return QString::fromUtf8(out.isEmpty() ? QByteArray(fallback) : out);
}

// A value that an INI line can carry whole: no line breaks, no blanks at its
// ends, not enclosed in a pair of quotes (which the reader drops).
QString value(QByteArray raw)
{
    raw.replace('\r', "").replace('\n', "");
    QByteArray v = QString::fromUtf8(raw.trimmed()).toUtf8().trimmed();
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v += 'x';
    return QString::fromUtf8(v);
}

bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Delphi's StrToInt, written apart from the reader: blanks, a sign, "$"/"0x"
// and hexadecimal digits (32 bits, negated after "-") or decimal digits within
// the 32-bit range.
std::optional<int> strToInt(const std::string& t)
{
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ')
        ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        negative = t[i++] == '-';
    int base = 10;
    if (i < t.size() && t[i] == '$')
        base = 16, ++i;
    else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X'))
        base = 16, i += 2;
    std::string digits = t.substr(i);
    if (digits.empty())
        return std::nullopt;
    for (const char c : digits)
        if (!(c >= '0' && c <= '9') && !(base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))))
            return std::nullopt;
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.size() > (base == 16 ? 8u : 10u))
        return std::nullopt;
    unsigned long long v = 0;
    if (!digits.empty())
        std::from_chars(digits.data(), digits.data() + digits.size(), v, base);
    if (base == 10 && v > (negative ? 0x80000000ull : 0x7FFFFFFFull))
        return std::nullopt;
    return static_cast<int>(static_cast<std::uint32_t>(negative ? 0ull - v : v));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using fuzz::check;
    using fuzz::str;
    const fuzz::Input in = fuzz::split(data, size);
    const QString path = fuzz::scratchFolder() + QStringLiteral("/test.ini");
    if (!fuzz::writeWhole(path, in.file))
        fuzz::fail("cannot write the scratch file");

    platform::IniFile ini(path);
    check(ini.bytes() == in.file, "reading changed the bytes");

    const QString section = name(in.field(0), "S");
    const QString key = name(in.field(1), "K");
    const QString v = value(in.field(2));
    const QString probeSection = name(in.field(3), "S");
    const QString probeKey = name(in.field(4), "P");
    const bool probeIsKey = same(section, probeSection) && same(key, probeKey);
    const std::optional<QString> probeBefore = ini.value(probeSection, probeKey);
    const bool existed = ini.value(section, key).has_value();

    ini.writeString(section, key, v);
    check(ini.value(section, key) == v, "written value does not read back",
          str(ini.value(section, key).value_or("<none>")));
    if (!probeIsKey)
        check(ini.value(probeSection, probeKey) == probeBefore, "another key changed");

    const fuzz::Changed c = fuzz::changedLines(fuzz::linesWithEnds(in.file), fuzz::linesWithEnds(ini.bytes()));
    check(c.before.size() <= 1, "more than one line changed", str(ini.bytes()));
    if (existed)
        check(c.after.size() == c.before.size(), "an existing key's write added lines", str(ini.bytes()));
    else
        check(c.after.size() >= 1 && c.after.size() <= 3, "a new key's write added the wrong number of lines",
              str(ini.bytes()));
    if (c.before.size() == 1) {
        const QByteArray& old = c.before[0];
        const QByteArray& now = c.after.front();
        const qsizetype eq = old.indexOf('=');
        const bool valueReplaced = existed && eq >= 0 && now.startsWith(old.left(eq + 1));
        const bool endingGiven = !existed && !old.endsWith('\n') && now.startsWith(old) &&
                                 (now.mid(old.size()) == "\n" || now.mid(old.size()) == "\r\n");
        check(valueReplaced || endingGiven, "a line changed beyond the key's value", str(old) + " -> " + str(now));
    }

    check(ini.save(), "saving into the scratch folder failed");
    platform::IniFile again(path);
    check(again.bytes() == ini.bytes(), "the saved file differs from what was written");
    check(again.value(section, key) == v, "written value does not read back from the file");

    const QByteArray intText = in.field(5);
    check(platform::parseInteger(QString::fromUtf8(intText)) == strToInt(str(QString::fromUtf8(intText))),
          "integer text read unlike StrToInt", str(intText));
    int n = 0;
    std::memcpy(&n, in.file.leftJustified(4, '\0').constData(), sizeof n);
    const auto u = static_cast<std::uint32_t>(n);
    check(platform::parseInteger(QString::number(n)) == n, "decimal integer does not read back");
    check(platform::parseInteger(QStringLiteral("$%1").arg(u, 8, 16, QChar(u'0')).toUpper()) == n,
          "hexadecimal integer does not read back");
    check(platform::parseInteger(QStringLiteral("0x%1").arg(u, 0, 16)) == n, "0x integer does not read back");
    again.writeInteger(section, key, n);
    check(again.readInteger(section, key, n ^ 1) == n, "written integer does not read back");
    again.writeBool(section, key, n != 0);
    check(again.readBool(section, key, n == 0) == (n != 0), "written boolean does not read back");
    return 0;
}
