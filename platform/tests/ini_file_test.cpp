// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ini_file.h"
#include "file_size_limit.h"
#include "test_files.h"
#include "test_rows.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using platform::IniFile;
using platform::parseInteger;

namespace {

// Exercises integer parsing and the reading and writing of INI files down to single bytes. Tables
// of rows drive the parser tests and the byte-exact edits, while the fixture tests work on a file
// in a temporary folder. The usual path is to put raw bytes on disk, build an IniFile on that
// path, read or write values in memory, then save and compare. Writes reach the disk through
// save(), so a test that looks at the file calls it first. The last tests make save() fail and
// check what is left on disk.
struct IntCase {
    const char* name;
    const char* text;
    // No value means the text must be refused, which is a different result from a parsed 0.
    std::optional<int> value;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of IntCase;
// without it a failure prints the row as raw bytes.
void PrintTo(const IntCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParseInteger : public ::testing::TestWithParam<IntCase> {};

TEST_P(ParseInteger, ReadsAsStrToInt)
{
    EXPECT_EQ(parseInteger(QString::fromUtf8(GetParam().text)), GetParam().value);
}

// Hex may fill all 32 bits and is then read as signed: $FFFFFFFF gives -1, while $100000000 needs
// a 33rd bit and is refused. Decimal is held to the signed range, so 2147483648 is already too
// large. Blanks are accepted before the number but not after it.
const IntCase kIntCases[] = {
    {"decimal", "123", 123},
    {"negative", "-1", -1},
    {"plus_sign", "+7", 7},
    {"leading_blanks", "  42", 42},
    {"dollar_hex", "$00FF901E", 0x00FF901E},
    {"dollar_hex_lower", "$ff", 255},
    {"c_hex", "0x1A", 26},
    {"c_hex_upper_x", "0X1a", 26},
    {"hex_wraps_to_negative", "$FFFFFFFF", -1},
    {"int_min", "-2147483648", INT32_MIN},
    {"int_max", "2147483647", INT32_MAX},
    {"too_large", "2147483648", std::nullopt},
    {"hex_too_large", "$100000000", std::nullopt},
    {"empty", "", std::nullopt},
    {"dollar_alone", "$", std::nullopt},
    {"letters", "abc", std::nullopt},
    {"trailing_junk", "12a", std::nullopt},
    {"trailing_blank", "12 ", std::nullopt},
    {"fraction", "1.5", std::nullopt},
    {"hex_digit_in_decimal", "1F", std::nullopt},
};

// The last argument names each test after its row, and gtest demands unique names made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ParseInteger, ::testing::ValuesIn(kIntCases), test_rows::rowName<IntCase>);

class IniFileTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so no test sees files left by another.
    testsupport::TempFolder dir;
    const QString name = QStringLiteral("test.ini");
    QString path() const { return dir.filePath(name); }
    // A failed ASSERT returns from this helper alone; the calling test is marked as failed but
    // runs on.
    void writeFile(const QByteArray& bytes) { ASSERT_TRUE(dir.write(name, bytes)); }
    QByteArray readFile() const { return dir.read(name); }
};

TEST_F(IniFileTest, MissingFileGivesDefaults)
{
    IniFile ini(path());
    EXPECT_EQ(ini.readInteger("Zoom", "Zoom", 2), 2);
    EXPECT_EQ(ini.readString("Color", "Color", "$00000000"), "$00000000");
    EXPECT_TRUE(ini.readBool("Ruler", "Always", true));
    // value() tells a missing key from one that holds the default, which the read calls cannot.
    EXPECT_FALSE(ini.value("Zoom", "Zoom").has_value());
}

TEST_F(IniFileTest, SectionsAndKeysIgnoreCase)
{
    writeFile("[zoom]\r\nZOOM=5\r\n[Color]\r\nlang=3\r\n");
    IniFile ini(path());
    EXPECT_EQ(ini.readInteger("Zoom", "Zoom", 2), 5);
    EXPECT_EQ(ini.readInteger("COLOR", "Lang", 0), 3);
}

TEST_F(IniFileTest, ValuesAreTrimmedAndBadIntegersGiveDefault)
{
    // The defaults below differ from the expected values wherever a value should be read, so a
    // silent fallback would show. Blanks go before parsing: "  12  " reads as 12, although
    // parseInteger itself refuses "12 ".
    writeFile("[A]\nx =  12  \ny=abc\nz=\nh=$10\nb=0\nc=7\n");
    IniFile ini(path());
    EXPECT_EQ(ini.readInteger("A", "x", 0), 12);
    EXPECT_EQ(ini.readInteger("A", "y", 9), 9);
    EXPECT_EQ(ini.readInteger("A", "z", 9), 9);
    EXPECT_EQ(ini.readInteger("A", "h", 0), 16);
    EXPECT_FALSE(ini.readBool("A", "b", true));
    // Any number but 0 should count as true, here 7.
    EXPECT_TRUE(ini.readBool("A", "c", false));
    EXPECT_EQ(ini.readString("A", "z", "def"), "");  // present but empty is not missing
}

TEST_F(IniFileTest, FirstOfDuplicateKeysWins)
{
    writeFile("[A]\nk=1\nk=2\n[a]\nk=3\n");
    IniFile ini(path());
    EXPECT_EQ(ini.readInteger("A", "k", 0), 1);
    // [a] is the same section as [A], so k stands here three times. The write must change the line
    // that reading finds, the first; changing a later one would leave readInteger returning 1.
    ini.writeInteger("A", "k", 5);
    EXPECT_EQ(ini.bytes(), "[A]\nk=5\nk=2\n[a]\nk=3\n");
}

TEST_F(IniFileTest, WritesKeepOtherLinesAndAppendInPlace)
{
    writeFile("; a comment\r\n[One]\r\nkeep=yes\r\n\r\n[Two]\r\nb=2\r\n");
    IniFile ini(path());
    ini.writeInteger("One", "new", 1);  // end of its section, before the blank line
    ini.writeInteger("two", "B", 3);  // replaced where it stands, the file's spelling kept
    ini.writeString("Three", "c", "x");  // new section at the end
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(readFile(), "; a comment\r\n[One]\r\nkeep=yes\r\nnew=1\r\n\r\n[Two]\r\nb=3\r\n[Three]\r\nc=x\r\n");
}

// What a write leaves alone stays byte for byte: a file written by hand or by
// another program keeps its comments, names, line ends and encoding.
struct BytesCase {
    const char* name;
    // Raw bytes rather than a QString, because some rows hold text that is not valid UTF-8 and
    // would not survive the conversion.
    QByteArray before;
    const char* section;
    const char* key;
    const char* value;
    QByteArray after;
};

void PrintTo(const BytesCase& c, std::ostream* os)
{
    *os << c.name;
}

class IniFileBytes : public ::testing::TestWithParam<BytesCase> {};

TEST_P(IniFileBytes, OnlyTheWrittenValueChanges)
{
    testsupport::TempFolder dir;
    const BytesCase& c = GetParam();
    ASSERT_TRUE(dir.write("t.ini", c.before));
    IniFile ini(dir.filePath("t.ini"));
    ini.writeString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QString::fromUtf8(c.value));
    // Compared in memory first and on disk after save(), so a failure tells a wrong edit from a
    // wrong write.
    EXPECT_EQ(ini.bytes(), c.after);
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(dir.read("t.ini"), c.after);
}

// "; Настройки" in cp1251, which is not UTF-8.
const QByteArray kCp1251Comment("; \xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE8");

// An added line copies the ending of the line before it: z=1 gets CRLF from x=1 although [B] ends
// in LF. A last line without an ending must get one first, or the result would read x=1[B].
// Writing 5 over "x = 5 \t" changes nothing, since the trimmed values are equal.
const BytesCase kBytesCases[] = {
    {"key_keeps_its_letter_case", "[zoom]\r\nZOOM=5\r\n", "Zoom", "Zoom", "7", "[zoom]\r\nZOOM=7\r\n"},
    {"cp1251_comment_survives", kCp1251Comment + "\r\n[Color]\r\nColor=$00000000\r\n", "Color", "Color", "$00FF901E",
     kCp1251Comment + "\r\n[Color]\r\nColor=$00FF901E\r\n"},
    {"cp1251_value_of_another_key_survives", "[A]\nname=\xEA\xF0\xE0\xF1\xED\xFB\xE9\nx=1\n", "A", "x", "2",
     "[A]\nname=\xEA\xF0\xE0\xF1\xED\xFB\xE9\nx=2\n"},
    {"cp1251_section_is_not_ours", "[\xD6\xE2\xE5\xF2]\nk=1\n[A]\nk=1\n", "A", "k", "2",
     "[\xD6\xE2\xE5\xF2]\nk=1\n[A]\nk=2\n"},
    {"each_line_keeps_its_ending", "[A]\r\nx=1\n[B]\r\ny=2\n", "A", "x", "3", "[A]\r\nx=3\n[B]\r\ny=2\n"},
    {"new_key_ends_as_the_line_before", "[A]\r\nx=1\r\n[B]\ny=2\n", "A", "z", "1", "[A]\r\nx=1\r\nz=1\r\n[B]\ny=2\n"},
    {"new_section_after_a_last_line_without_ending", "[A]\r\nx=1", "B", "y", "2", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
    {"same_text_leaves_the_line", "[A]\nx = 5 \t\n", "A", "x", "5", "[A]\nx = 5 \t\n"},
    {"blanks_round_the_equals_sign_stay", "[A]\nx = 5\n", "a", "X", "6", "[A]\nx = 6\n"},
    {"unknown_sections_keys_and_comments_stay", "; top\n[Other]\nfoo=bar\n\n[A]\n;x=0\nx=1\nextra=2\n", "A", "x", "9",
     "; top\n[Other]\nfoo=bar\n\n[A]\n;x=0\nx=9\nextra=2\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, IniFileBytes, ::testing::ValuesIn(kBytesCases), test_rows::rowName<BytesCase>);

TEST_F(IniFileTest, ReadingAndRewritingEveryKeyOfAForeignFileChangesNothing)
{
    // Mixed line ends, a comment that is not UTF-8, names in other letter case and a last line
    // without an ending: rebuilding the file from parsed values would change at least one of them.
    const QByteArray foreign = kCp1251Comment + "\r\n[ZOOM]\r\nzoom=5\n[Color]\r\nCOLOR=$00FF901E\r\nLang=1";
    writeFile(foreign);
    IniFile ini(path());
    ini.writeInteger("Zoom", "Zoom", ini.readInteger("Zoom", "Zoom", 2));
    ini.writeString("Color", "Color", ini.readString("Color", "Color", ""));
    ini.writeInteger("Color", "Lang", ini.readInteger("Color", "Lang", 0));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(readFile(), foreign);
}

TEST_F(IniFileTest, NewFileTakesKeysInWriteOrder)
{
    IniFile ini(path());
    ini.writeInteger("Zoom", "Zoom", 2);
    ini.writeString("Color", "Color", "$00000000");
    ini.writeInteger("Color", "Lang", 0);
    ini.writeBool("Top", "Top", false);
    ASSERT_TRUE(ini.save());
    // Lang joins the section that Color opened, false is stored as 0, and a file that starts empty
    // gets LF line ends.
    EXPECT_EQ(readFile(), "[Zoom]\nZoom=2\n[Color]\nColor=$00000000\nLang=0\n[Top]\nTop=0\n");
    IniFile again(path());
    EXPECT_EQ(again.readString("color", "lang", "?"), "0");
}

TEST_F(IniFileTest, UnwritableDirectoryFailsAndLeavesNoFile)
{
    const QString sub = dir.filePath("ro");
    ASSERT_TRUE(QDir().mkdir(sub));
    // Without write permission the folder can still be entered, but no file can be created in it.
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner);
    IniFile ini(sub + "/test.ini");
    ini.writeInteger("A", "b", 1);
    const bool root = QFileInfo(sub).isWritable();  // root ignores permissions
    if (!root) {
        EXPECT_FALSE(ini.save());
        EXPECT_FALSE(QFile::exists(sub + "/test.ini"));
    }
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A path whose folder does not exist cannot be written by anyone.
    IniFile nowhere(dir.filePath("missing/dir/test.ini"));
    nowhere.writeInteger("A", "b", 1);
    EXPECT_FALSE(nowhere.save());
}

TEST_F(IniFileTest, FailedSaveKeepsTheOldFile)
{
    writeFile("[A]\nb=1\n");
    // A folder where the temporary file would go cannot hold a file of the same name:
    // make the target a directory so the commit fails.
    const QString target = dir.filePath("adir");
    ASSERT_TRUE(QDir().mkdir(target));
    IniFile ini(target);
    ini.writeInteger("A", "b", 2);
    EXPECT_FALSE(ini.save());
    // The failed save must neither replace nor remove the directory at its target.
    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_EQ(readFile(), "[A]\nb=1\n");
}

TEST_F(IniFileTest, SaveCutShortLikeAFullDiskKeepsTheOldFile)
{
    // The bytes fit the write buffer, so only the final flush meets the limit.
    writeFile("[A]\nb=1\n");
    IniFile ini(path());
    // The new content is 214 bytes: 8 already there, 5 for "long=", 200 letters and a line end.
    // That is well over the limit of 64 set below.
    ini.writeString("A", "long", QString(200, u'x'));
    // Starts as true so that the check below can pass only through the result of save().
    bool saved = true;
    {
        // Held in a block of its own so that the limit is gone before the checks run.
        testsupport::FileSizeLimit limit(64);
        ASSERT_TRUE(limit.ok());
        saved = ini.save();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(readFile(), "[A]\nb=1\n");
    // Hidden entries are listed too, so a temporary file left behind by the save would be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{name});
}

}  // namespace
