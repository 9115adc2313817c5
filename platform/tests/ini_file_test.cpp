#include "platform/ini_file.h"
#include "test_files.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using platform::IniFile;
using platform::parseInteger;

namespace {

struct IntCase {
    const char* name;
    const char* text;
    std::optional<int> value;
};

void PrintTo(const IntCase& c, std::ostream* os) { *os << c.name; }

class ParseInteger : public ::testing::TestWithParam<IntCase> {};

TEST_P(ParseInteger, ReadsAsStrToInt)
{
    EXPECT_EQ(parseInteger(QString::fromUtf8(GetParam().text)), GetParam().value);
}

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

INSTANTIATE_TEST_SUITE_P(Cases, ParseInteger, ::testing::ValuesIn(kIntCases),
                         [](const auto& info) { return std::string(info.param.name); });

class IniFileTest : public ::testing::Test {
protected:
    testsupport::TempFolder dir;
    const QString name = QStringLiteral("test.ini");
    QString path() const { return dir.filePath(name); }
    void writeFile(const QByteArray& bytes) { ASSERT_TRUE(dir.write(name, bytes)); }
    QByteArray readFile() const { return dir.read(name); }
};

TEST_F(IniFileTest, MissingFileGivesDefaults)
{
    IniFile ini(path());
    EXPECT_EQ(ini.readInteger("Zoom", "Zoom", 2), 2);
    EXPECT_EQ(ini.readString("Color", "Color", "$00000000"), "$00000000");
    EXPECT_TRUE(ini.readBool("Ruler", "Always", true));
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
    writeFile("[A]\nx =  12  \ny=abc\nz=\nh=$10\nb=0\nc=7\n");
    IniFile ini(path());
    EXPECT_EQ(ini.readInteger("A", "x", 0), 12);
    EXPECT_EQ(ini.readInteger("A", "y", 9), 9);
    EXPECT_EQ(ini.readInteger("A", "z", 9), 9);
    EXPECT_EQ(ini.readInteger("A", "h", 0), 16);
    EXPECT_FALSE(ini.readBool("A", "b", true));
    EXPECT_TRUE(ini.readBool("A", "c", false));
    EXPECT_EQ(ini.readString("A", "z", "def"), "");  // present but empty is not missing
}

TEST_F(IniFileTest, FirstOfDuplicateKeysWins)
{
    writeFile("[A]\nk=1\nk=2\n[a]\nk=3\n");
    IniFile ini(path());
    EXPECT_EQ(ini.readInteger("A", "k", 0), 1);
    ini.writeInteger("A", "k", 5);
    EXPECT_EQ(ini.text(), "[A]\nk=5\nk=2\n[a]\nk=3\n");
}

TEST_F(IniFileTest, WritesKeepOtherLinesAndAppendInPlace)
{
    writeFile("; a comment\r\n[One]\r\nkeep=yes\r\n\r\n[Two]\r\nb=2\r\n");
    IniFile ini(path());
    ini.writeInteger("One", "new", 1);   // end of its section, before the blank line
    ini.writeInteger("two", "B", 3);     // replaced where it stands, name as written now
    ini.writeString("Three", "c", "x");  // new section at the end
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(readFile(), "; a comment\r\n[One]\r\nkeep=yes\r\nnew=1\r\n\r\n[Two]\r\nB=3\r\n[Three]\r\nc=x\r\n");
}

TEST_F(IniFileTest, NewFileTakesKeysInWriteOrder)
{
    IniFile ini(path());
    ini.writeInteger("Zoom", "Zoom", 2);
    ini.writeString("Color", "Color", "$00000000");
    ini.writeInteger("Color", "Lang", 0);
    ini.writeBool("Top", "Top", false);
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(readFile(), "[Zoom]\nZoom=2\n[Color]\nColor=$00000000\nLang=0\n[Top]\nTop=0\n");
    IniFile again(path());
    EXPECT_EQ(again.readString("color", "lang", "?"), "0");
}

TEST_F(IniFileTest, UnwritableDirectoryFailsAndLeavesNoFile)
{
    const QString sub = dir.filePath("ro");
    ASSERT_TRUE(QDir().mkdir(sub));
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
    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_EQ(readFile(), "[A]\nb=1\n");
}

} // namespace
