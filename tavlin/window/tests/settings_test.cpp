// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/settings.h"

#include "test_files.h"
#include "test_rows.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using tavlin::Settings;
using tavlin::SettingsStore;

namespace {

using test_rows::operator<<;

// Gives every test a temporary folder and a store on it, so the tests can write tavlin.ini by hand
// and compare its bytes after a save.
class TavlinSettings : public ::testing::Test {
protected:
    testsupport::TempFolder dir;
    // Declared after dir because its initialiser reads dir.path(); members are built in
    // declaration order.
    SettingsStore store{dir.path()};
    // ASSERT_TRUE needs a function returning void, and on failure it leaves this helper, not the
    // test that called it.
    void writeIni(const QByteArray& text) { ASSERT_TRUE(dir.write("tavlin.ini", text)); }
    QByteArray readIni() const { return dir.read("tavlin.ini"); }
};

TEST_F(TavlinSettings, TheFileIsTavlinIniInTheGivenFolder)
{
    EXPECT_EQ(store.path(), dir.filePath("tavlin.ini"));
}

// A missing file is a normal first run, not an error, so the list of errors has to stay empty as
// well.
TEST_F(TavlinSettings, MissingFileGivesEveryDefault)
{
    std::vector<QString> errors;
    EXPECT_EQ(store.load(&errors), Settings{});
    EXPECT_EQ(store.loadRuler(), tavlin::RulerSettings{});
    EXPECT_TRUE(errors.empty());
}

TEST_F(TavlinSettings, SaveThenLoadGivesTheSameValues)
{
    Settings s;
    s.zoom = 7;
    s.color = 0x00FF901E;
    s.lang = 12;
    s.gradientLeft = 0x00123456;
    s.mixerColorFont = 0x000000FF;
    s.RL = 1;
    s.BR = 9;
    s.top = true;
    s.formTop = -5;
    s.formLeft = 1900;
    // The order is top, left, height, width, always, as the keys written by saveRuler show further
    // down.
    s.ruler = {10, 20, 300, 400, false};
    ASSERT_TRUE(store.save(s));
    std::vector<QString> errors;
    // A second store on the same folder does the loading, so the values have to come from the file
    // and not from anything the first store might remember.
    Settings back = SettingsStore(dir.path()).load(&errors);
    back.colorName = s.colorName;  // written, never read
    back.palette = s.palette;
    EXPECT_EQ(back, s);
    EXPECT_TRUE(errors.empty());
}

// The errors come in the order the loader asks for the values, Gradient, Mixer, Color, which is
// the reverse of their order in this file. A bad text gives 0 and loading goes on, so Second after
// the bad First still yields 0x0000FF00; the $ marks hexadecimal. A key present with an empty
// value counts as bad, unlike a missing key.
TEST_F(TavlinSettings, BadColourTextsAreReportedInReadingOrder)
{
    writeIni("[Color]\nColor=\n[Mixer]\nFirst=$GG\nSecond=$0000FF00\n[Gradient]\nLeft=1.5\n");
    std::vector<QString> errors;
    const Settings s = store.load(&errors);
    EXPECT_EQ(errors, (std::vector<QString>{"'1.5' is not a valid integer value", "'$GG' is not a valid integer value",
                                            "'' is not a valid integer value"}));
    EXPECT_EQ(s.color, 0u);
    EXPECT_EQ(s.gradientLeft, 0u);
    EXPECT_EQ(s.mixerFirst, 0u);
    EXPECT_EQ(s.mixerSecond, 0x0000FF00u);
}

// Any non-zero number would be too much to claim from one row, but 5 reads as true and 0 as false.
// Always=0 matters because that setting is true when the key is absent.
TEST_F(TavlinSettings, BooleansAreIntegers)
{
    writeIni("[Top]\nTop=5\n[Ruler]\nAlways=0\n");
    const Settings s = store.load();
    EXPECT_TRUE(s.top);
    EXPECT_FALSE(s.ruler.always);
}

// A save writes only what changed: a value the file already holds, in whatever
// spelling, stays as the file has it.
TEST_F(TavlinSettings, ValuesTheFileAlreadyHoldsKeepTheirSpelling)
{
    // Section and key names here differ in case from the ones the program writes, 05 equals 5, and
    // the colour has lower-case digits. Matching therefore ignores case and compares values, not
    // texts.
    writeIni("[zoom]\r\nZOOM=05\r\n[Color]\r\ncolor=$00ff901e\r\n[Top]\r\nTop=5\r\n");
    Settings s = store.load();
    ASSERT_EQ(s.zoom, 5);
    ASSERT_EQ(s.color, 0x00FF901Eu);
    ASSERT_TRUE(s.top);
    s.lang = 3;
    ASSERT_TRUE(store.save(s));
    const QByteArray ini = readIni();
    // Lang is new to the file, so it goes in at the end of the existing [Color] section, with the
    // file's own CRLF line ends. Top=5 survives because it already reads as true; rewriting it as
    // 1 would change nothing but the spelling.
    EXPECT_TRUE(ini.startsWith("[zoom]\r\nZOOM=05\r\n[Color]\r\ncolor=$00ff901e\r\nLang=3\r\n")) << ini.constData();
    EXPECT_TRUE(ini.contains("[Top]\r\nTop=5\r\n")) << ini.constData();
}

TEST_F(TavlinSettings, TheRulerIsLoadedAndSavedAlone)
{
    writeIni("[Zoom]\nZoom=9\n[Ruler]\nTop=7\n");
    // Only Top is in the file; the other four values are the defaults.
    EXPECT_EQ(store.loadRuler(), (tavlin::RulerSettings{7, 0, 200, 200, true}));
    ASSERT_TRUE(store.saveRuler({1, 2, 300, 400, false}));
    // Top is replaced where it stands, the missing keys follow it in a fixed order, and [Zoom] is
    // left alone, so saving the ruler cannot undo what the main window stored.
    EXPECT_EQ(readIni(), "[Zoom]\nZoom=9\n[Ruler]\nTop=1\nLeft=2\nHeight=300\nWidth=400\nAlways=0\n");
}

TEST_F(TavlinSettings, AFailedSaveSaysWhichFile)
{
    // The folder does not exist, and a save reports that instead of creating it.
    const SettingsStore nowhere(dir.filePath("gone"));
    QString failure;
    EXPECT_FALSE(nowhere.save(Settings{}, &failure));
    EXPECT_EQ(failure, "Unable to write to " + dir.filePath("gone/tavlin.ini"));
    // Cleared so that the second check sees the message of saveRuler and not the one left by save.
    failure.clear();
    EXPECT_FALSE(nowhere.saveRuler({}, &failure));
    EXPECT_EQ(failure, "Unable to write to " + dir.filePath("gone/tavlin.ini"));
}

// Where tavlin.ini and tavlin.txt live. The program folder's writability is given
// by the test (root, who runs CI, can write into any folder that permissions
// alone protect); CanCreateFileIn is checked on its own below.
bool writable(const QString&)
{
    return true;
}
bool readOnly(const QString&)
{
    return false;
}

// One start-up situation and its outcome. A null text means the file is absent, both in the set-up
// and in the expected contents. configHome picks a usable folder, an empty path, or a path that
// cannot be created.
struct FolderCase {
    const char* name;
    bool programWritable;
    const char* besideIni;  // the files beside the program (nullptr: none)
    const char* besideTxt;
    const char* configIni;  // the files already in <config>/tavlin
    const char* configTxt;
    enum { Normal, Empty, UnderAFile } configHome;
    bool expectBeside;  // else <config>/tavlin
    const char* expectIni;  // what <config>/tavlin then holds
    const char* expectTxt;
};

// The rows follow one decision. A writable program folder wins outright. Otherwise <config>/tavlin
// is used, and the program's files are copied there only if it holds neither of the two; a lone
// tavlin.txt there is enough to keep tavlin.ini from being copied. If no config folder can be had,
// the answer falls back to the program folder, read-only as it is.
const FolderCase kFolderCases[] = {
    {"WritableProgramFolder", true, nullptr, nullptr, nullptr, nullptr, FolderCase::Normal, true, nullptr, nullptr},
    {"WritableWithFilesThere", true, "[Zoom]\nZoom=3\n", "#FF0000;\r\n", nullptr, nullptr, FolderCase::Normal, true,
     nullptr, nullptr},
    // A writable copy keeps its own files even when the user's folder holds some.
    {"WritableBeatsFilesInConfig", true, nullptr, nullptr, "[Zoom]\nZoom=4\n", nullptr, FolderCase::Normal, true,
     nullptr, nullptr},
    {"ReadOnlyFirstRun", false, nullptr, nullptr, nullptr, nullptr, FolderCase::Normal, false, nullptr, nullptr},
    {"ReadOnlyWithFilesThereCopiesThem", false, "[Zoom]\nZoom=3\n", "#FF0000;\r\n", nullptr, nullptr,
     FolderCase::Normal, false, "[Zoom]\nZoom=3\n", "#FF0000;\r\n"},
    {"ReadOnlyWithTheHistoryAloneThere", false, nullptr, "#FF0000;\r\n", nullptr, nullptr, FolderCase::Normal, false,
     nullptr, "#FF0000;\r\n"},
    // Once the user's folder holds a file, it is what goes on: nothing is copied
    // over it or beside it.
    {"ReadOnlyKeepsWhatConfigHolds", false, "[Zoom]\nZoom=3\n", "#FF0000;\r\n", "[Zoom]\nZoom=4\n", nullptr,
     FolderCase::Normal, false, "[Zoom]\nZoom=4\n", nullptr},
    {"ReadOnlyKeepsTheHistoryConfigHolds", false, "[Zoom]\nZoom=3\n", "#FF0000;\r\n", nullptr, "#00FF00;\r\n",
     FolderCase::Normal, false, nullptr, "#00FF00;\r\n"},
    {"ReadOnlyWithoutAConfigFolder", false, "[Zoom]\nZoom=3\n", nullptr, nullptr, nullptr, FolderCase::Empty, true,
     nullptr, nullptr},
    {"ReadOnlyWhereNoConfigFolderCanBeMade", false, nullptr, nullptr, nullptr, nullptr, FolderCase::UnderAFile, true,
     nullptr, nullptr},
};

class TavlinFilesFolder : public ::testing::TestWithParam<FolderCase> {
protected:
    testsupport::TempFolder dir;
};

TEST_P(TavlinFilesFolder, IsBesideTheProgramWhereItCanBe)
{
    const FolderCase& c = GetParam();
    const QString program = dir.filePath("usr/bin");
    ASSERT_TRUE(QDir().mkpath(program));
    if (c.besideIni) {
        ASSERT_TRUE(dir.write("usr/bin/tavlin.ini", c.besideIni));
    }
    if (c.besideTxt) {
        ASSERT_TRUE(dir.write("usr/bin/tavlin.txt", c.besideTxt));
    }
    if (c.configIni) {
        ASSERT_TRUE(dir.write("home/.config/tavlin/tavlin.ini", c.configIni));
    }
    if (c.configTxt) {
        ASSERT_TRUE(dir.write("home/.config/tavlin/tavlin.txt", c.configTxt));
    }
    QString configHome = dir.filePath("home/.config");
    // An empty path is also what UserConfigHome gives when neither of its variables is set.
    if (c.configHome == FolderCase::Empty)
        configHome.clear();
    // No folder can be made beneath a regular file, not even by root, so this row fails the same
    // way for every user.
    if (c.configHome == FolderCase::UnderAFile) {
        ASSERT_TRUE(dir.write("a-file", "x"));
        configHome = dir.filePath("a-file/.config");
    }

    const QString folder = tavlin::FilesFolder(program, configHome, c.programWritable ? writable : readOnly);

    const QString config = dir.filePath("home/.config/tavlin");
    if (c.expectBeside) {
        EXPECT_EQ(folder, program);
        // Rows that put files in the config folder made it themselves, so its absence can be
        // checked only for the others.
        if (!c.configIni && !c.configTxt) {
            EXPECT_FALSE(QFileInfo::exists(config)) << "a config folder made for nothing";
        }
    } else {
        EXPECT_EQ(folder, config);
        EXPECT_TRUE(QFileInfo(config).isDir());
        // Existence is checked apart from the contents, because reading an absent file gives empty
        // bytes here and would look the same as an empty file.
        EXPECT_EQ(dir.exists("home/.config/tavlin/tavlin.ini"), c.expectIni != nullptr);
        EXPECT_EQ(dir.exists("home/.config/tavlin/tavlin.txt"), c.expectTxt != nullptr);
        if (c.expectIni) {
            EXPECT_EQ(dir.read("home/.config/tavlin/tavlin.ini"), QByteArray(c.expectIni));
        }
        if (c.expectTxt) {
            EXPECT_EQ(dir.read("home/.config/tavlin/tavlin.txt"), QByteArray(c.expectTxt));
        }
    }
    // What is beside the program stays as it was.
    EXPECT_EQ(dir.read("usr/bin/tavlin.ini"), QByteArray(c.besideIni ? c.besideIni : ""));
    EXPECT_EQ(dir.read("usr/bin/tavlin.txt"), QByteArray(c.besideTxt ? c.besideTxt : ""));
    // The store and the history go to the decided folder.
    EXPECT_EQ(SettingsStore(folder).path(), QDir(folder).filePath("tavlin.ini"));
    EXPECT_EQ(SettingsStore(folder).folder(), folder);
}

INSTANTIATE_TEST_SUITE_P(Cases, TavlinFilesFolder, ::testing::ValuesIn(kFolderCases), test_rows::rowName<FolderCase>);

// The check itself, as the real start-up makes it: by creating a file.
TEST(TavlinCanCreateFileIn, SaysYesForAWritableFolderAndLeavesNothingThere)
{
    testsupport::TempFolder dir;
    EXPECT_TRUE(tavlin::CanCreateFileIn(dir.path()));
    // Hidden entries are listed too, so a leftover probe file with a leading dot would also be
    // caught.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST(TavlinCanCreateFileIn, SaysNoWhereNoFileCanBeMadeEvenForRoot)
{
    testsupport::TempFolder dir;
    ASSERT_TRUE(dir.write("a-file", "x"));
    // Three different obstacles: a folder that does not exist, a path that is a regular file, and
    // an empty path, which must not be taken for the current folder.
    EXPECT_FALSE(tavlin::CanCreateFileIn(dir.filePath("missing")));
    EXPECT_FALSE(tavlin::CanCreateFileIn(dir.filePath("a-file")));
    EXPECT_FALSE(tavlin::CanCreateFileIn(QString()));
    // /proc takes no new files from anyone, root included: a read-only folder that
    // a permission check alone would call writable for root.
    if (QFileInfo(QStringLiteral("/proc/self")).exists()) {
        EXPECT_FALSE(tavlin::CanCreateFileIn(QStringLiteral("/proc")));
    }
}

TEST(TavlinUserConfigHome, IsXdgConfigHomeElseHomeDotConfig)
{
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME"), home = qgetenv("HOME");
    // qgetenv gives an empty array both for an unset variable and for one set to nothing, so
    // whether it was set is kept separately for the restore at the end.
    const bool hadXdg = qEnvironmentVariableIsSet("XDG_CONFIG_HOME"), hadHome = qEnvironmentVariableIsSet("HOME");
    // With both variables set, XDG_CONFIG_HOME wins and is used as it stands; .config is appended
    // only to HOME.
    qputenv("XDG_CONFIG_HOME", "/x/config");
    qputenv("HOME", "/x/home");
    EXPECT_EQ(tavlin::UserConfigHome(), "/x/config");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(tavlin::UserConfigHome(), "/x/home/.config");
    qunsetenv("HOME");
    EXPECT_EQ(tavlin::UserConfigHome(), QString());
    // The environment belongs to the whole process, so later tests would see the changes. The
    // checks above are EXPECT, which carry on after a failure, so the restore is still reached.
    if (hadXdg)
        qputenv("XDG_CONFIG_HOME", xdg);
    if (hadHome)
        qputenv("HOME", home);
}

}  // namespace
