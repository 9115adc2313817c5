// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry.h"
#include "file_size_limit.h"
#include "test_files.h"
#include "test_rows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <ostream>

using platform::FileRegistry;
using platform::RegistryRoot;

namespace {

// Checks FileRegistry against real files: what it reads from stored REGEDIT4 text, which bytes a
// write leaves behind, and which folder it picks from the environment. The file tests share a
// fixture: they put raw bytes into a temporary folder, read or write values under this key, then
// compare the value or the whole file. The fixture's read and write helpers build a fresh
// FileRegistry per call, so a write followed by a read goes through the disk. Tables drive the
// tests of reading, line ends and folder choice; single tests cover repair, escaping, blocked
// paths and interrupted writes.
const QString kKey = QStringLiteral("Software\\kvt\\Cindervale2k");

// gtest builds a new fixture object for each test and each table row, so every case starts with
// its own dir member and carries no state over from the one before.
class RegistryFile : public ::testing::Test {
protected:
    testsupport::TempFolder dir;
    const QString fileName = QStringLiteral("kvt/test.reg");
    QString path() const { return dir.filePath(fileName); }
    // An ASSERT in a helper returns from the helper alone. If the write fails, the test is marked
    // failed but still runs on, so later mismatches may just follow from this one.
    void writeFile(const QByteArray& bytes) { ASSERT_TRUE(dir.write(fileName, bytes)); }
    QByteArray readFile() const { return dir.read(fileName); }
    // The default is a text that no stored value in these tests uses, so a result of "DEF" shows
    // that the registry fell back, while an empty result shows that an empty string was really
    // stored.
    QString read(const QString& name, const QString& def = QStringLiteral("DEF"))
    {
        FileRegistry reg(path());
        return reg.RegReadText(RegistryRoot::CurrentUser, kKey, name, def);
    }
    // The FileRegistry is gone when this returns, so whatever a later read finds must have reached
    // the file by then.
    void write(const QString& name, const QString& text)
    {
        FileRegistry reg(path());
        reg.RegWriteText(RegistryRoot::CurrentUser, kKey, name, text);
    }
};

// What one stored file gives for the value "LastCode".
struct ReadCase {
    const char* name;
    const char* file;
    // Holds "DEF", the default of the fixture's read(), where the file has no usable string for
    // the value.
    const char* expected;
};

class RegistryRead : public RegistryFile, public ::testing::WithParamInterface<ReadCase> {};

// The row's char pointer turns into a QByteArray up to its first NUL, so a NUL byte itself cannot
// be put into a file through this table; the test that needs one builds its QByteArray with an
// explicit size.
TEST_P(RegistryRead, GivesStringOrDefault)
{
    writeFile(GetParam().file);
    EXPECT_EQ(read(QStringLiteral("LastCode")), QString::fromUtf8(GetParam().expected));
}

// Plain strings and hex(1) data count as text; dword, hex and hex(2) data give the default. Hex(1)
// bytes are read up to a zero byte: 41,42,00,43 gives "AB", and 23,31,45,39,30,46,46,00 gives
// "#1E90FF" however the lines are split. Without a zero byte the text ends where the data ends. A
// bad byte such as 4x spoils the whole value, not just its tail. In after_continued_hex the first
// "LastCode" is on a line that continues "Blob", so it is data and the later one is the value.
const ReadCase kReadCases[] = {
    {"plain_string", "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n\"LastCode\"=\"#336699\"\n",
     "#336699"},
    {"crlf_lines", "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\r\n\"LastCode\"=\"#336699\"\r\n",
     "#336699"},
    {"key_and_name_any_case", "REGEDIT4\n[hkey_current_user\\SOFTWARE\\KVT\\cindervale2k]\n\"lastcode\"=\"zzz\"\n",
     "zzz"},
    {"escapes", "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n\"LastCode\"=\"a\\\\b\\\"c\"\n",
     "a\\b\"c"},
    {"blanks_kept", "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n\"LastCode\"=\"  T \"\n", "  T "},
    {"empty_string", "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n\"LastCode\"=\"\"\n", ""},
    {"hex1_string_to_nul",
     "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n\"LastCode\"=hex(1):41,42,00,43\n", "AB"},
    {"dword_is_default", "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n\"LastCode\"=dword:00000001\n",
     "DEF"},
    {"binary_is_default", "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n\"LastCode\"=hex:23,30,30\n",
     "DEF"},
    {"expand_string_is_default",
     "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n\"LastCode\"=hex(2):41,00\n", "DEF"},
    {"value_in_other_key", "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\kvt\\Other]\n\"LastCode\"=\"#111111\"\n", "DEF"},
    {"value_after_next_key",
     "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n\"OnTop\"=\"T\"\n[HKEY_CURRENT_USER\\X]\n"
     "\"LastCode\"=\"#111111\"\n",
     "DEF"},
    {"truncated_string", "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n\"LastCode\"=\"#3366", "DEF"},
    {"truncated_header", "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\kv", "DEF"},
    {"garbage", "\x01\x02\xff\xfe garbage [[[ \"LastCode\"=\"x\" \n\x00\x00", "DEF"},
    {"first_duplicate_wins",
     "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n\"LastCode\"=\"#010101\"\n\"LastCode\"=\"#020202\"\n",
     "#010101"},
    {"after_continued_hex",
     "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n\"Blob\"=hex:01,02,\\\n  \"LastCode\"=\"x\"\n"
     "\"LastCode\"=\"#ABCDEF\"\n",
     "#ABCDEF"},
    // Long hex data as exports write it: each line but the last ends in "\",
    // the lines it runs on to are indented.
    {"hex1_over_lines",
     "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n\"LastCode\"=hex(1):23,31,45,\\\n"
     "  39,30,\\\n  46,46,00\n\"OnTop\"=\"T\"\n",
     "#1E90FF"},
    {"hex1_over_crlf_lines_spaced",
     "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\r\n\"LastCode\"=hex(1):23,31, \\\r\n"
     "\t45 ,39,\\\r\n  30,46,46\r\n",
     "#1E90FF"},
    {"hex1_running_on_into_nothing",
     "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n\"LastCode\"=hex(1):41,42,\\\n", "AB"},
    {"hex1_stops_at_the_next_key",
     "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n\"LastCode\"=hex(1):41,42,\\\n"
     "[HKEY_CURRENT_USER\\Software\\Other]\n43,44\n",
     "AB"},
    {"hex1_bad_byte_on_a_later_line",
     "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n\"LastCode\"=hex(1):41,42,\\\n  4x,00\n", "DEF"},
    // A backslash that ends a quoted string's line is part of the string.
    {"quoted_string_never_runs_on",
     "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n\"LastCode\"=\"a\\\\\"\n\"X\"=\"b\"\n", "a\\"},
};

INSTANTIATE_TEST_SUITE_P(Files, RegistryRead, ::testing::ValuesIn(kReadCases), test_rows::rowName<ReadCase>);

// The first read runs before any file exists and must give the caller's default. The write then
// has to make the kvt folder as well as the file.
TEST_F(RegistryFile, MissingFileGivesDefaultAndWriteCreatesFolderAndFile)
{
    EXPECT_EQ(read(QStringLiteral("OnTop"), QStringLiteral("F")), QStringLiteral("F"));
    write(QStringLiteral("OnTop"), QStringLiteral("T"));
    // A new file has no line ends to copy, so it gets plain line feeds, with a blank line between
    // the header and the key.
    EXPECT_EQ(readFile(),
              QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n\"OnTop\"=\"T\"\n"));
    EXPECT_EQ(read(QStringLiteral("OnTop")), QStringLiteral("T"));
}

// Covers three cases in one file: a dword replaced in place by a string, a value the key lacks,
// and a value spread over two lines. The comment line, the blank lines and the same-named value
// under the other key must come through unchanged.
TEST_F(RegistryFile, WritesKeepOtherKeysValuesAndLines)
{
    writeFile("REGEDIT4\r\n"
              "\r\n"
              "; a comment\r\n"
              "[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\r\n"
              "\"OnTop\"=dword:00000001\r\n"
              "\"Blob\"=hex:01,02,\\\r\n"
              "  03,04\r\n"
              "\r\n"
              "[HKEY_CURRENT_USER\\Software\\Other]\r\n"
              "\"LastCode\"=\"keep\"\r\n");
    write(QStringLiteral("OnTop"), QStringLiteral("F"));
    write(QStringLiteral("LastCode"), QStringLiteral("#1E90FF"));
    write(QStringLiteral("Blob"), QStringLiteral("a\"b\\"));
    // "LastCode" is new to this key and lands after its last value, ahead of the blank line that
    // parts it from the next key. The new line ends in CRLF like its neighbours.
    EXPECT_EQ(readFile(), QByteArray("REGEDIT4\r\n"
                                     "\r\n"
                                     "; a comment\r\n"
                                     "[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\r\n"
                                     "\"OnTop\"=\"F\"\r\n"
                                     "\"Blob\"=\"a\\\"b\\\\\"\r\n"
                                     "\"LastCode\"=\"#1E90FF\"\r\n"
                                     "\r\n"
                                     "[HKEY_CURRENT_USER\\Software\\Other]\r\n"
                                     "\"LastCode\"=\"keep\"\r\n"));
    EXPECT_EQ(read(QStringLiteral("Blob")), QStringLiteral("a\"b\\"));
    EXPECT_EQ(read(QStringLiteral("OnTop")), QStringLiteral("F"));
}

// One value written into a file, often of mixed line ends: every other line keeps
// its bytes and its own end; the new line ends as the line before it.
struct LineEndCase {
    const char* name;
    const char* file;
    // Picks the text as well: the test body writes "T" for "OnTop" and "#1E90FF" for anything
    // else, so a row for another value name would need a change there.
    const char* value;  // "OnTop" or "LastCode", written as "T" or "#1E90FF"
    const char* expected;
};
// gtest finds this overload by argument-dependent lookup and prints the row's name in place of the
// raw bytes of the struct.
void PrintTo(const LineEndCase& c, std::ostream* os)
{
    *os << c.name;
}

class RegistryLineEnds : public RegistryFile, public ::testing::WithParamInterface<LineEndCase> {};

// Compares the whole file byte for byte, then reads the value back, so a row fails both when a
// neighbouring line changes and when the new line cannot be parsed.
TEST_P(RegistryLineEnds, OnlyTheValueChanges)
{
    const LineEndCase& c = GetParam();
    writeFile(c.file);
    const QString value = QString::fromUtf8(c.value);
    const QString text = value == QStringLiteral("OnTop") ? QStringLiteral("T") : QStringLiteral("#1E90FF");
    write(value, text);
    EXPECT_EQ(readFile(), QByteArray(c.expected));
    EXPECT_EQ(read(value), text);
}

// A macro because adjacent string literals are joined at compile time; a const char* could not be
// spliced into the rows like this.
#define CV_KEY "[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]"
// In the first row the comment line ends in CR CR LF: it keeps both carriage returns, while the
// new line after it takes a single CRLF. In the third row the last line has no end, so it is given
// CRLF, as used by the rest of the file, before the new value follows. The fourth row has no
// header: one is put in front, and the old line gains a line feed after its own CR.
const LineEndCase kLineEndCases[] = {
    {"new_value_among_mixed_ends", "REGEDIT4\n\n" CV_KEY "\r\n\"OnTop\"=\"F\"\n; edited\r\r\n", "LastCode",
     "REGEDIT4\n\n" CV_KEY "\r\n\"OnTop\"=\"F\"\n; edited\r\r\n\"LastCode\"=\"#1E90FF\"\r\n"},
    {"replaced_value_keeps_its_end", "REGEDIT4\r\n\r\n" CV_KEY "\r\n\"OnTop\"=\"F\"\n\"LastCode\"=\"#000000\"\r\n",
     "OnTop", "REGEDIT4\r\n\r\n" CV_KEY "\r\n\"OnTop\"=\"T\"\n\"LastCode\"=\"#000000\"\r\n"},
    {"last_line_without_end_gets_the_files", "REGEDIT4\r\n\r\n" CV_KEY "\r\n\"OnTop\"=\"F\"", "LastCode",
     "REGEDIT4\r\n\r\n" CV_KEY "\r\n\"OnTop\"=\"F\"\r\n\"LastCode\"=\"#1E90FF\"\r\n"},
    // A last line ending in a CR without a line feed keeps its CR.
    {"carriage_return_before_a_missing_end_stays", "not a registry file\r", "LastCode",
     "REGEDIT4\n\nnot a registry file\r\n\n" CV_KEY "\n\"LastCode\"=\"#1E90FF\"\n"},
    // A hand-edited value running on with "\" straight into the next key: the
    // key line is that key's, not the value's, and stays.
    {"continued_value_stops_at_the_next_key",
     "REGEDIT4\n\n" CV_KEY "\n\"LastCode\"=hex:23,30,\\\n[HKEY_CURRENT_USER\\Software\\Other]\n\"OnTop\"=\"keep\"\n",
     "LastCode",
     "REGEDIT4\n\n" CV_KEY "\n\"LastCode\"=\"#1E90FF\"\n[HKEY_CURRENT_USER\\Software\\Other]\n\"OnTop\"=\"keep\"\n"},
};
#undef CV_KEY

INSTANTIATE_TEST_SUITE_P(Files, RegistryLineEnds, ::testing::ValuesIn(kLineEndCases), test_rows::rowName<LineEndCase>);

// Covers the characters that need escaping, blanks at both ends and letters outside ASCII. The
// null QString must come back as a stored empty string, not as "DEF"; Qt compares null and empty
// strings as equal.
TEST_F(RegistryFile, TextRoundTripsThroughFile)
{
    const QString texts[] = {QString(), QStringLiteral("#000000"), QStringLiteral(" spaced "),
                             QStringLiteral("quote\" and \\ back"), QStringLiteral("Ünïcödé")};
    for (const QString& t : texts) {
        write(QStringLiteral("LastCode"), t);
        EXPECT_EQ(read(QStringLiteral("LastCode")), t) << t.toStdString();
    }
}

// Texts a quoted string cannot hold on its one line.
TEST_F(RegistryFile, LineBreaksAndNulsKeepTheFileWhole)
{
    // The explicit length of 5 keeps the NUL and the "cd" after it in the third text; without it
    // the conversion would stop at "ab" and the case would test nothing.
    const QString texts[] = {QStringLiteral("two\nlines"), QStringLiteral("cr\rlf"), QString::fromUtf8("ab\0cd", 5)};
    // Line breaks survive the trip, but a NUL ends the text, so "ab", NUL, "cd" reads back as
    // "ab".
    const QString expected[] = {texts[0], texts[1], QStringLiteral("ab")};
    for (int i = 0; i < 3; ++i) {
        write(QStringLiteral("LastCode"), texts[i]);
        // A second value is written after each text to show that the file still parses and that
        // the line break did not split it. The number changes with each pass, so a value left from
        // the pass before would be noticed.
        write(QStringLiteral("OnTop"), QString::number(i));
        EXPECT_EQ(read(QStringLiteral("LastCode")), expected[i]) << i;
        EXPECT_EQ(read(QStringLiteral("OnTop")), QString::number(i)) << i;
        // Each pass must replace the earlier value, whatever form it was stored in, rather than
        // add a second one.
        EXPECT_EQ(readFile().count("LastCode"), 1) << readFile().toStdString();
    }
    // A quoted string that holds a NUL byte reads up to it.
    const char withNul[] = "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n\"LastCode\"=\"#12\0"
                           "34\"\n";
    // The size less one drops the literal's closing NUL but keeps the one inside. The literal is
    // split after \0 because "\034" would be read as one octal escape.
    writeFile(QByteArray(withNul, sizeof withNul - 1));
    EXPECT_EQ(read(QStringLiteral("LastCode")), QStringLiteral("#12"));
}

// Text without the REGEDIT4 header is kept as it stands: the header goes in front of it and the
// key is added at the end, each set off by a blank line.
TEST_F(RegistryFile, GarbageFileIsRepairedWithoutLosingIt)
{
    writeFile("not a registry file\n");
    write(QStringLiteral("ShowWindow"), QStringLiteral("T"));
    EXPECT_EQ(readFile(), QByteArray("REGEDIT4\n\nnot a registry file\n\n"
                                     "[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n\"ShowWindow\"=\"T\"\n"));
    EXPECT_EQ(read(QStringLiteral("ShowWindow")), QStringLiteral("T"));
}

TEST_F(RegistryFile, UnwritablePlaceIsSilentAndChangesNothing)
{
    // The folder the file should go in is a plain file: nothing can be created.
    writeFile("x");
    FileRegistry reg(path() + QStringLiteral("/sub/test.reg"));
    reg.RegWriteText(RegistryRoot::CurrentUser, kKey, QStringLiteral("OnTop"), QStringLiteral("T"));
    // The same object is asked again, so this also shows that a value that could not be stored is
    // not held in memory and handed back.
    EXPECT_EQ(reg.RegReadText(RegistryRoot::CurrentUser, kKey, QStringLiteral("OnTop"), QStringLiteral("F")),
              QStringLiteral("F"));
    EXPECT_EQ(readFile(), QByteArray("x"));
}

// A hand-edited value whose last line runs on with "\" into nothing: the values
// written after it must not become part of it.
TEST_F(RegistryFile, NewValuesAfterADanglingContinuationStayTheirOwn)
{
    const QByteArray dangling = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n"
                                "\"LastCode\"=\"#123456\"\n\"Blob\"=hex:01,02,\\\n";
    // Runs once with the continuation at the very end of the file and once with a blank line and
    // another key behind it.
    for (const QByteArray& after : {QByteArray(), QByteArray("\n[HKEY_CURRENT_USER\\Software\\Other]\n")}) {
        writeFile(dangling + after);
        write(QStringLiteral("OnTop"), QStringLiteral("T"));
        write(QStringLiteral("ShowWindow"), QStringLiteral("F"));
        EXPECT_EQ(read(QStringLiteral("OnTop")), QStringLiteral("T")) << readFile().toStdString();
        EXPECT_EQ(read(QStringLiteral("ShowWindow")), QStringLiteral("F"));
        EXPECT_EQ(read(QStringLiteral("LastCode")), QStringLiteral("#123456"));
        // New values go in ahead of "Blob": placed after its open "\" they would be read as more
        // of its data. The second write lands behind the first, so they stay in the order written.
        EXPECT_EQ(readFile(), QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n"
                                         "\"LastCode\"=\"#123456\"\n\"OnTop\"=\"T\"\n\"ShowWindow\"=\"F\"\n"
                                         "\"Blob\"=hex:01,02,\\\n") +
                                  after);
    }
}

// A long text as an export writes it, over lines, is read whole and stays in its
// form while other values are written; written itself, it takes the programs'
// one-line form.
TEST_F(RegistryFile, ALongTextOverLinesReadsWholeAndKeepsItsForm)
{
    const QString text = QStringLiteral("line one\nline two, long enough to run over several lines of hex");
    QByteArray hex = "\"LastCode\"=hex(1):";
    // The stored form ends in a zero byte, so it is added to the text's 63 bytes to make 64.
    const QByteArray bytes = text.toUtf8() + '\0';
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // The cast keeps bytes above 7F from turning negative, and the padding gives two digits
        // each: a line feed becomes 0a, not a.
        hex += QByteArray::number(static_cast<unsigned char>(bytes[i]), 16).rightJustified(2, '0');
        // A comma follows each byte but the last. After every twentieth byte the line is broken:
        // with 64 bytes that is after bytes 20, 40 and 60.
        if (i + 1 < bytes.size())
            hex += (i % 20 == 19) ? ",\\\r\n  " : ",";
    }
    const QByteArray file = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\r\n" + hex + "\r\n";
    // Guards the test's own input: if the text were shortened, the value might fit on one line and
    // the checks below would no longer cover continued lines.
    ASSERT_GE(file.count("\\\r\n"), 3);
    writeFile(file);
    EXPECT_EQ(read(QStringLiteral("LastCode")), text);

    write(QStringLiteral("OnTop"), QStringLiteral("T"));
    // Appending one line is the whole change; rewriting the hex data, even to an equal value,
    // would fail here.
    EXPECT_EQ(readFile(), file + "\"OnTop\"=\"T\"\r\n");
    EXPECT_EQ(read(QStringLiteral("LastCode")), text);

    write(QStringLiteral("LastCode"), text + QStringLiteral("!"));
    EXPECT_EQ(read(QStringLiteral("LastCode")), text + QStringLiteral("!"));
    // The three are in Software\kvt\Cindervale2k and its root, and the text has none, so a line
    // still running on would raise the count.
    EXPECT_EQ(readFile().count('\\'), 3) << readFile().toStdString();  // the key's own
    EXPECT_EQ(read(QStringLiteral("OnTop")), QStringLiteral("T"));
}

// The values are given in a different order from the file's: "LastCode" is replaced where it
// stands, and the two new ones follow it in array order.
TEST_F(RegistryFile, SeveralValuesLandInOneWrite)
{
    writeFile("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n\"LastCode\"=\"#111111\"\n");
    const platform::RegValue values[] = {{QStringLiteral("OnTop"), QStringLiteral("T")},
                                         {QStringLiteral("LastCode"), QStringLiteral("#CC9966")},
                                         {QStringLiteral("ShowWindow"), QStringLiteral("F")}};
    FileRegistry reg(path());
    reg.RegWriteTexts(RegistryRoot::CurrentUser, kKey, values);
    EXPECT_EQ(readFile(), QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n"
                                     "\"LastCode\"=\"#CC9966\"\n\"OnTop\"=\"T\"\n\"ShowWindow\"=\"F\"\n"));
    EXPECT_TRUE(reg.canSave());

    // A place where nothing can be written takes none of them.
    writeFile("x");
    FileRegistry blocked(path() + QStringLiteral("/sub/test.reg"));
    blocked.RegWriteTexts(RegistryRoot::CurrentUser, kKey, values);
    EXPECT_EQ(readFile(), QByteArray("x"));
}

TEST_F(RegistryFile, AWriteCutShortLikeAFullDiskKeepsTheOldFile)
{
    const QByteArray old("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n\"OnTop\"=\"F\"\n");
    writeFile(old);
    {
        // Leaves eight bytes beyond the old size, while the new value alone needs over 200, so the
        // new content cannot fit. The block ends the limit before the results are checked.
        testsupport::FileSizeLimit limit(old.size() + 8);
        ASSERT_TRUE(limit.ok());
        write(QStringLiteral("LastCode"), QString(200, u'A'));
    }
    EXPECT_EQ(readFile(), old);
    // Hidden files are listed too, so a half-written temporary file left beside the real one would
    // show up, even under a dot name.
    EXPECT_EQ(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{"test.reg"});
}

// A registry built without a path reports that it cannot save, ignores writes and answers with the
// caller's default.
TEST(RegistryNoFile, ReadsDefaultsAndKeepsNothing)
{
    FileRegistry reg{QString()};
    EXPECT_FALSE(reg.canSave());
    reg.RegWriteText(RegistryRoot::CurrentUser, kKey, QStringLiteral("OnTop"), QStringLiteral("T"));
    EXPECT_EQ(reg.RegReadText(RegistryRoot::CurrentUser, kKey, QStringLiteral("OnTop"), QStringLiteral("F")),
              QStringLiteral("F"));
    // Had the write gone to a relative path, its folder would have appeared in the working
    // directory.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("kvt")));
}

// The three candidate folders in order of preference, and the result. The first is used as given,
// while ".config" is added to either home folder: "/home/u" gives "/home/u/.config".
struct FolderCase {
    const char* name;
    const char* xdg;
    const char* home;
    const char* userDatabase;
    const char* folder;
};

class ConfigFolder : public ::testing::TestWithParam<FolderCase> {};

// The folders are passed in as arguments, so the order of choice is tested without touching the
// process's environment.
TEST_P(ConfigFolder, XdgThenHomeThenTheUserDatabase)
{
    const FolderCase& c = GetParam();
    EXPECT_EQ(FileRegistry::configFolder(QString::fromUtf8(c.xdg), QString::fromUtf8(c.home),
                                         QString::fromUtf8(c.userDatabase)),
              QString::fromUtf8(c.folder));
}

const FolderCase kFolderCases[] = {
    {"xdg_wins", "/x/config", "/home/u", "/home/db", "/x/config"},
    {"home_without_xdg", "", "/home/u", "/home/db", "/home/u/.config"},
    {"user_database_without_home", "", "", "/home/db", "/home/db/.config"},
    {"none_at_all", "", "", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Environments, ConfigFolder, ::testing::ValuesIn(kFolderCases), test_rows::rowName<FolderCase>);

}  // namespace
