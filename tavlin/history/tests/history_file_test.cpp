// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history_file.h"

#include "file_size_limit.h"
#include "test_files.h"
#include "test_rows.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tavlin {
namespace {

using test_rows::operator<<;

// Checks the text form of the colour history at two levels: ReadHistoryText and WriteHistoryText
// on strings in memory, then LoadHistoryFile and SaveHistoryFile on a real tavlin.txt in a
// temporary folder. Two tables drive the parser tests, one for which entries a text yields and one
// for what stays unread once the history is full; their rows are also written back and read again
// to show that a save loses or doubles nothing. The remaining tests go from the entry limit
// through the written form and loading to writes that fail, where the old contents must survive.
std::vector<std::string> TextsOf(const History& h)
{
    return h.texts();
}
std::vector<Colour> ColoursOf(const History& h)
{
    std::vector<Colour> out;
    for (int i = 0; i < h.HistoryCount(); ++i)
        out.push_back(h.HistoryColors(i));
    return out;
}
QByteArray Bytes(const std::string& s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// A Colour holds red in its lowest byte and blue in its third, the reverse of the text's digit
// order: "#1E90FF" has red 1E, green 90 and blue FF and becomes 0x00FF901E.
constexpr Colour kRed = 0x000000FF;
constexpr Colour kGreen = 0x0000FF00;
constexpr Colour kBlue = 0x00FF0000;
constexpr Colour kDodger = 0x00FF901E;

// ---------------------------------------------------------------- read form

struct ReadCase {
    // Becomes part of the test's name, so it must be unique within the table and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    std::string bytes;
    std::vector<std::string> texts;
    std::vector<Colour> colours;
    // The converted text of the first rejected entry, or nullopt when none was rejected; later
    // rejections only raise `skipped`.
    std::optional<std::string> badInteger;
    std::size_t skipped;
};
// A ";" with seven or more characters before it on its line takes those seven as its text;
// otherwise the line's first seven are taken. A leading "#" is dropped, then the digit pairs are
// put in reverse order behind "$00": "#FFF;" gives "FF" and "F;", hence "$00F;FF". Without "#" the
// pairs start at the first character, so "01E90FF" gives 01, E9, 0F and its last F goes unused.
// The row of raw bytes passes its length, 15, because it holds zero bytes, and splits its expected
// literal so that "FF90" is not read as part of the \xFE escape.
const ReadCase kReadCases[] = {
    {"EmptyFile", "", {}, {}, std::nullopt, 0},
    {"OnlyLineEnds", "\r\n\n\r\n\n", {}, {}, std::nullopt, 0},
    {"WrittenForm", "#FF0000;\r\n#1E90FF;\r\n", {"#FF0000", "#1E90FF"}, {kRed, kDodger}, std::nullopt, 0},
    {"LfLineEnds", "#FF0000;\n#1E90FF;\n", {"#FF0000", "#1E90FF"}, {kRed, kDodger}, std::nullopt, 0},
    {"LastLineWithoutItsEnd", "#FF0000;\r\n#1E90FF;", {"#FF0000", "#1E90FF"}, {kRed, kDodger}, std::nullopt, 0},
    {"TwoEntriesOnOneLine", "#FF0000;#00FF00;", {"#FF0000", "#00FF00"}, {kRed, kGreen}, std::nullopt, 0},
    {"LineWithoutSemicolonHoldsNone", "#FF0000\r\n#00FF00", {}, {}, std::nullopt, 0},
    {"TextBeforeAndAfterIgnored", "abc#0000FF;xyz", {"#0000FF"}, {kBlue}, std::nullopt, 0},
    {"OnlySevenCharactersBeforeTheSemicolon", "#FF00001E90FF;", {"01E90FF"}, {0x000FE901}, std::nullopt, 0},
    {"LowerCaseTextKept", "#1e90ff;\r\n", {"#1e90ff"}, {kDodger}, std::nullopt, 0},
    // Fewer than seven characters before the ";": the line's first seven.
    {"ShortLineTextHoldsItsSemicolon", "123456;", {"123456;"}, {0x00563412}, std::nullopt, 0},
    {"ShortLineIsNotAColour", "#FFF;", {}, {}, "$00F;FF", 1},
    {"ShortLineFirstSevenCharacters", "#F;4567890;", {"4567890"}, {0x00896745}, "$006745F;", 1},
    {"SemicolonsOnlyEachAnEntry", ";;;", {}, {}, "$00;;;", 3},
    // A lone CR is part of the line; CR LF is not.
    {"LoneCrStaysInTheText", "123456\r;", {"123456\r"}, {0x00563412}, std::nullopt, 0},
    {"CrLfNotPartOfTheShortLine", "#F0;\r\n", {}, {}, "$00;F0", 1},
    {"BadEntryInTheMiddleIsSkipped",
     "#FF0000;\r\n#FFF;\r\n#00FF00;\r\n",
     {"#FF0000", "#00FF00"},
     {kRed, kGreen},
     "$00F;FF",
     1},
    {"OnlyTheFirstBadEntryIsReported", "#GG0000;\r\n#0000FF;\r\n#FFF;\r\n", {"#0000FF"}, {kBlue}, "$000000GG", 2},
    {"BytesThatAreNotText",
     std::string("\0\xFF\x80#1E90FF;\xFE\0;\x1A", 15),
     {"#1E90FF"},
     {kDodger},
     "$00;\xFE"
     "FF90",
     1},
};

class ReadFormTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadFormTest, GivesTheEntriesOfEverySemicolon)
{
    const ReadCase& c = GetParam();
    const HistoryLoad got = ReadHistoryText(c.bytes);
    EXPECT_EQ(TextsOf(got.history), c.texts);
    // Compared apart from the texts, since a text can be kept exactly while its bytes are put
    // together in the wrong order.
    EXPECT_EQ(ColoursOf(got.history), c.colours);
    EXPECT_EQ(got.badInteger, c.badInteger);
    EXPECT_EQ(got.skipped, c.skipped);
    // Parsing a string involves no file, so even a text full of bad entries must leave this flag
    // clear.
    EXPECT_FALSE(got.accessError);
}

// Whatever a file held, what the history kept of it is read back the same once
// written: no entry doubles, none is lost, no text changes.
TEST_P(ReadFormTest, WrittenBackReadsTheSame)
{
    const History read = ReadHistoryText(GetParam().bytes).history;
    const HistoryLoad again = ReadHistoryText(WriteHistoryText(read));
    EXPECT_EQ(again.history, read);
    // Rejected entries are dropped by the first read and so are not written: "#FF0000;", "#FFF;",
    // "#00FF00;" comes back as two good lines with nothing left to report.
    EXPECT_FALSE(again.badInteger);
}

// Both tests of the fixture run for each row, so a new row has to hold for the direct read and for
// the round trip.
INSTANTIATE_TEST_SUITE_P(HistoryFile, ReadFormTest, ::testing::ValuesIn(kReadCases), test_rows::rowName<ReadCase>);

// ---------------------------------------------------------------- limits

std::string Lines(int from, int to)  // entries #000000+from .. to-1, written form
{
    std::string out;
    // An entry takes 10 characters ("#", six digits, ";", CR, LF) plus the terminating zero, so 16
    // is enough for values up to FFFFFF.
    char text[16];
    for (int i = from; i < to; ++i) {
        std::snprintf(text, sizeof text, "#%06X;\r\n", i);
        out += text;
    }
    return out;
}

TEST(HistoryFile, EntriesBeyondThe1001stAreIgnored)
{
    // 1002 entries, numbered 0 to 1001; the last one, #0003E9, is the one that must be left out.
    const HistoryLoad got = ReadHistoryText(Lines(0, 1002));
    ASSERT_EQ(got.history.HistoryCount(), 1001);
    EXPECT_EQ(got.history.HistoryTexts(1000), "#0003E8");
    // 1000 is 3E8 in hex, so the text is #0003E8: red 00, green 03, blue E8, which gives
    // 0x00E80300.
    EXPECT_EQ(got.history.HistoryColors(1000), 0x00E80300u);
    // `skipped` counts entries that are not colours; a good entry beyond the limit is not one of
    // them.
    EXPECT_EQ(got.skipped, 0u);

    // The limit falls inside a line, and what follows is not even looked at.
    const HistoryLoad crossing = ReadHistoryText(Lines(0, 999) + "#AAAAAA;#BBBBBB;#CCCCCC;\r\n#FFF;\r\n");
    // 999 entries, then #AAAAAA at index 999 and #BBBBBB at index 1000 fill the history, with
    // #CCCCCC left on the same line.
    ASSERT_EQ(crossing.history.HistoryCount(), 1001);
    EXPECT_EQ(crossing.history.HistoryTexts(1000), "#BBBBBB");
    // "#FFF;" would be reported if it were parsed, so an empty badInteger shows that reading
    // stopped before it.
    EXPECT_FALSE(crossing.badInteger);
}

// What a load leaves unread: everything after the ";" of the entry that filled
// the history, less a line end that follows it at once.
struct UnreadCase {
    const char* name;
    std::string bytes;
    // The exact bytes expected to be left, with their own line ends; empty when the history did
    // not fill up or nothing followed the entry that filled it.
    std::string unread;
};
class UnreadTest : public ::testing::TestWithParam<UnreadCase> {};

TEST_P(UnreadTest, IsTheRestAfterTheEntryThatFilledTheHistory)
{
    const HistoryLoad got = ReadHistoryText(GetParam().bytes);
    EXPECT_EQ(got.unread, GetParam().unread);
    // Written back after the history, it is read as before: the file stays the same
    // through every later close.
    const HistoryLoad again = ReadHistoryText(WriteHistoryText(got.history) + got.unread);
    // The written history ends in CR LF, and that line end is the one dropped before the unread
    // part. Were it counted as unread, the rest would gain an empty line at each close.
    EXPECT_EQ(again.history, got.history);
    EXPECT_EQ(again.unread, got.unread);
}

// 1001 is 3E9 in hex, so #0003E9 is the first entry that no longer fits. In the row without a
// final line end, 1001 entries of 10 bytes lose their last 2, leaving the text to end at the ";".
// In "bad_entries_beyond" the leading "#FFF;" uses up no place, so the history still fills at the
// same entry.
const UnreadCase kUnreadCases[] = {
    {"exactly_full", Lines(0, 1001), ""},
    {"short", Lines(0, 3), ""},
    {"one_more_line", Lines(0, 1002), "#0003E9;\r\n"},
    {"within_a_line", Lines(0, 999) + "#AAAAAA;#BBBBBB;#CCCCCC;\r\n#FFF;\r\n", "#CCCCCC;\r\n#FFF;\r\n"},
    {"text_after_the_last_semicolon", Lines(0, 1000) + "#0003E8; note\n#0003E9;", " note\n#0003E9;"},
    {"no_end_after_the_filling_entry", Lines(0, 1001).substr(0, 1001 * 10 - 2), ""},
    {"lines_without_entries", Lines(0, 1001) + "no semicolon\r\n\r\n", "no semicolon\r\n\r\n"},
    {"bad_entries_beyond", "#FFF;\r\n" + Lines(0, 1001) + "#XYZ;\r\n", "#XYZ;\r\n"},
    {"lf_lines_kept_as_they_are", Lines(0, 1001) + "#0003E9;\n#0003EA;\n", "#0003E9;\n#0003EA;\n"},
};

INSTANTIATE_TEST_SUITE_P(HistoryFile, UnreadTest, ::testing::ValuesIn(kUnreadCases), test_rows::rowName<UnreadCase>);

// A file longer than the history keeps what the history does not hold through
// every close: the written history first, then the rest as it stood.
TEST(HistoryFile, AFileLongerThanTheHistoryLosesNothing)
{
    testsupport::TempFolder dir;
    const QString path = dir.filePath("tavlin.txt");
    // The tail has bare LF ends while the saved entries get CR LF, so the comparison also shows
    // that the tail is copied byte for byte and not parsed and rewritten.
    std::string lfTail;
    for (int i = 1001; i < 5000; ++i) {
        char line[16];
        std::snprintf(line, sizeof line, "#%06X;\n", i);
        lfTail += line;
    }
    const std::string file = Lines(0, 1001) + lfTail + "trailing text";
    ASSERT_TRUE(dir.write("tavlin.txt", Bytes(file)));
    // The second pass starts from what the first one saved, which would reveal a tail that grows
    // or shrinks with repeated closes.
    for (int close = 0; close < 2; ++close) {
        const HistoryLoad loaded = LoadHistoryFile(path);
        ASSERT_EQ(loaded.history.HistoryCount(), 1001) << close;
        // Only the path and the history are passed in. The caller does not hand over `unread`, so
        // keeping the tail is the save's own job.
        ASSERT_TRUE(SaveHistoryFile(path, loaded.history));
        EXPECT_EQ(dir.read("tavlin.txt"), Bytes(file)) << close;
    }

    // The history changed: the new history, then the same rest.
    HistoryLoad loaded = LoadHistoryFile(path);
    loaded.history.remove(0);
    ASSERT_TRUE(SaveHistoryFile(path, loaded.history));
    // One entry fewer is written, but the tail still starts at #0003E9: a save does not move
    // entries from the tail into the freed place.
    EXPECT_EQ(dir.read("tavlin.txt"), Bytes(Lines(1, 1001) + lfTail + "trailing text"));
}

TEST(HistoryFile, BadEntriesDoNotCountTowardsTheLimit)
{
    const HistoryLoad got = ReadHistoryText("#FFF;\r\n" + Lines(0, 1001) + "#XYZ;\r\n");
    EXPECT_EQ(got.history.HistoryCount(), 1001);
    EXPECT_EQ(got.history.HistoryTexts(1000), "#0003E8");
    EXPECT_EQ(got.badInteger, "$00F;FF");
    // Only the "#FFF;" in front counts. "#XYZ;" stands after the entry that filled the history and
    // is not examined.
    EXPECT_EQ(got.skipped, 1u);
}

// ---------------------------------------------------------------- written form

TEST(HistoryFile, WrittenFormIsEachTextWithSemicolonAndCrLf)
{
    History h;
    h.add(kRed, "#FF0000");
    h.add(kDodger, "#1E90FF");
    EXPECT_EQ(WriteHistoryText(h), "#FF0000;\r\n#1E90FF;\r\n");
    // An empty history gives no bytes at all, not even a line end.
    EXPECT_EQ(WriteHistoryText(History()), "");
}

// Six digits and ";" without "#" read, by the short-line rule, as a text holding
// its ";". Written with a second ";" it would come back as two entries and double
// at every close.
TEST(HistoryFile, ATextEndingInItsSemicolonStaysOneEntryThroughEveryClose)
{
    testsupport::TempFolder dir;
    const QString path = dir.filePath("tavlin.txt");
    ASSERT_TRUE(dir.write("tavlin.txt", QByteArray("123456;\r\n#1E90FF;\r\n")));
    // With a second ";" the line would be "123456;;". The first has six characters before it and
    // takes the line's first seven, "123456;"; the second has seven before it and takes the same
    // text, making two entries out of one.
    for (int close = 0; close < 3; ++close) {
        const HistoryLoad loaded = LoadHistoryFile(path);
        ASSERT_EQ(TextsOf(loaded.history), (std::vector<std::string>{"123456;", "#1E90FF"})) << close;
        EXPECT_EQ(ColoursOf(loaded.history), (std::vector<Colour>{0x00563412, kDodger}));
        ASSERT_TRUE(SaveHistoryFile(path, loaded.history));
        EXPECT_EQ(dir.read("tavlin.txt"), QByteArray("123456;\r\n#1E90FF;\r\n"));
    }
}

TEST(HistoryFile, LowerCaseEntriesSurviveTheRoundTrip)
{
    const std::string file = "#1e90ff;\r\n#FF0000;\r\n#00ff00;\r\n";
    const HistoryLoad read = ReadHistoryText(file);
    // The text is stored as read and not rebuilt from the colour, which would turn "#1e90ff" into
    // upper case.
    EXPECT_EQ(WriteHistoryText(read.history), file);
    EXPECT_EQ(ColoursOf(read.history), (std::vector<Colour>{kDodger, kRed, kGreen}));
    // A file with LF line ends comes back with CR LF.
    EXPECT_EQ(WriteHistoryText(ReadHistoryText("#1e90ff;\n#FF0000;\n#00ff00;").history), file);

    testsupport::TempFolder dir;
    const QString path = dir.filePath("tavlin.txt");
    ASSERT_TRUE(dir.write("tavlin.txt", Bytes(file)));
    const HistoryLoad loaded = LoadHistoryFile(path);
    EXPECT_EQ(loaded.history, read.history);
    ASSERT_TRUE(SaveHistoryFile(path, loaded.history));
    EXPECT_EQ(dir.read("tavlin.txt"), Bytes(file));
}

TEST(HistoryFile, RemovingEntry1OfFourSurvivesSaveAndLoad)
{
    testsupport::TempFolder dir;
    const QString path = dir.filePath("tavlin.txt");
    History h;
    h.add(0x000000AA, "#AA0000");
    h.add(0x000000BB, "#BB0000");
    h.add(0x000000CC, "#CC0000");
    h.add(0x000000DD, "#DD0000");
    // Indexes start at 0, so this removes #BB0000. Text and colour have to go together, or the
    // later colours would shift against their texts.
    ASSERT_TRUE(h.remove(1));
    ASSERT_TRUE(SaveHistoryFile(path, h));
    EXPECT_EQ(dir.read("tavlin.txt"), QByteArray("#AA0000;\r\n#CC0000;\r\n#DD0000;\r\n"));
    const HistoryLoad back = LoadHistoryFile(path);
    EXPECT_EQ(TextsOf(back.history), (std::vector<std::string>{"#AA0000", "#CC0000", "#DD0000"}));
    EXPECT_EQ(ColoursOf(back.history), (std::vector<Colour>{0xAA, 0xCC, 0xDD}));
}

TEST(HistoryFile, SaveReplacesTheWholeOldFile)
{
    testsupport::TempFolder dir;
    ASSERT_TRUE(dir.write("tavlin.txt", QByteArray("#000000;\r\n#111111;\r\n#222222;\r\n")));
    History one;
    one.add(kRed, "#FF0000");
    ASSERT_TRUE(SaveHistoryFile(dir.filePath("tavlin.txt"), one));
    EXPECT_EQ(dir.read("tavlin.txt"), QByteArray("#FF0000;\r\n"));
    // Saving an empty history must leave an empty file rather than delete it or keep the old
    // entry.
    ASSERT_TRUE(SaveHistoryFile(dir.filePath("tavlin.txt"), History()));
    EXPECT_TRUE(dir.exists("tavlin.txt"));
    EXPECT_EQ(dir.read("tavlin.txt"), QByteArray());
}

// ---------------------------------------------------------------- loading a file

TEST(HistoryFile, MissingFileIsCreatedEmpty)
{
    testsupport::TempFolder dir;
    const HistoryLoad got = LoadHistoryFile(dir.filePath("tavlin.txt"));
    EXPECT_EQ(got.history.HistoryCount(), 0);
    EXPECT_FALSE(got.accessError);
    EXPECT_FALSE(got.badInteger);
    ASSERT_TRUE(dir.exists("tavlin.txt"));
    // Size 0 shows that creating the file writes nothing into it, such as a line end.
    EXPECT_EQ(QFileInfo(dir.filePath("tavlin.txt")).size(), 0);
}

TEST(HistoryFile, MissingFolderGivesAnEmptyHistoryAndNoFile)
{
    testsupport::TempFolder dir;
    const HistoryLoad got = LoadHistoryFile(dir.filePath("gone/tavlin.txt"));
    EXPECT_EQ(got.history.HistoryCount(), 0);
    // A file that cannot be created because its folder is missing counts as no history, not as an
    // access error, and the folder is not made either.
    EXPECT_FALSE(got.accessError);
    EXPECT_FALSE(dir.exists("gone"));
}

TEST(HistoryFile, FileThatCannotBeReadIsAnAccessError)
{
    testsupport::TempFolder dir;
    // A folder at the path makes the read fail whatever rights the user running the test has; file
    // permissions would not stop an administrator.
    ASSERT_TRUE(QDir(dir.path()).mkdir("tavlin.txt"));  // a folder where the file should be
    const HistoryLoad got = LoadHistoryFile(dir.filePath("tavlin.txt"));
    EXPECT_TRUE(got.accessError);
    EXPECT_EQ(got.history.HistoryCount(), 0);
}

TEST(HistoryFile, LoadedFileGoesOnAfterABadEntry)
{
    testsupport::TempFolder dir;
    ASSERT_TRUE(dir.write("tavlin.txt", QByteArray("#FF0000;\r\n#FFF;\r\n#00FF00;\r\n")));
    const HistoryLoad got = LoadHistoryFile(dir.filePath("tavlin.txt"));
    EXPECT_EQ(TextsOf(got.history), (std::vector<std::string>{"#FF0000", "#00FF00"}));
    EXPECT_EQ(got.badInteger, "$00F;FF");
    // A bad entry and an unreadable file are reported through separate fields, so the caller can
    // show the right message for each.
    EXPECT_FALSE(got.accessError);
}

// ---------------------------------------------------------------- failed writes

using testsupport::FileSizeLimit;

// 500 entries of 10 bytes make 5000 bytes, far above the 64-byte limit that the failing write is
// given.
History ManyEntries()
{
    History h;
    for (int i = 0; i < 500; ++i)
        h.add(kDodger, "#1E90FF");
    return h;
}

TEST(HistoryFile, WriteThatFailsHalfwayLeavesTheOldFile)
{
    testsupport::TempFolder dir;
    const QByteArray old("#FF0000;\r\n#00FF00;\r\n");
    ASSERT_TRUE(dir.write("tavlin.txt", old));
    // Starts as true so that the later check passes only if the save itself returned false.
    bool saved = true;
    {
        // The inner block ends the limit's lifetime before the checks, which read files again.
        FileSizeLimit limit(64);
        ASSERT_TRUE(limit.ok());
        saved = SaveHistoryFile(dir.filePath("tavlin.txt"), ManyEntries());
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(dir.read("tavlin.txt"), old);
    // Hidden entries are listed too, so a leftover temporary file would be noticed whatever its
    // name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"tavlin.txt"});
}

TEST(HistoryFile, PathInsideAFileCannotBeWritten)
{
    testsupport::TempFolder dir;
    ASSERT_TRUE(dir.write("folder", QByteArray("not a folder")));
    // "folder" is a plain file here, so nothing can be created below it, and the save must fail
    // without touching that file.
    EXPECT_FALSE(SaveHistoryFile(dir.filePath("folder/tavlin.txt"), ManyEntries()));
    EXPECT_EQ(dir.read("folder"), QByteArray("not a folder"));
}

TEST(HistoryFile, PathThatIsAFolderCannotBeWritten)
{
    testsupport::TempFolder dir;
    // The folder is given a file so that the test can tell whether a failed save emptied or
    // replaced it.
    ASSERT_TRUE(dir.write("tavlin.txt/kept", QByteArray("x")));
    EXPECT_FALSE(SaveHistoryFile(dir.filePath("tavlin.txt"), ManyEntries()));
    EXPECT_EQ(dir.read("tavlin.txt/kept"), QByteArray("x"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"tavlin.txt"});
}

TEST(HistoryFile, AccessMessageNamesThePath)
{
    EXPECT_EQ(FileAccessMessage(QStringLiteral("/opt/tavlin/tavlin.txt")),
              QStringLiteral("Ошибка доступа к файлу /opt/tavlin/tavlin.txt"));
}

}  // namespace
}  // namespace tavlin
