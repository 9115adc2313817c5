#include "window/settings.h"

#include "test_files.h"

#include <gtest/gtest.h>

using tavlin::Settings;
using tavlin::SettingsStore;

namespace {

class TavlinSettings : public ::testing::Test {
protected:
    testsupport::TempFolder dir;
    SettingsStore store{dir.path()};
    void writeIni(const QByteArray& text) { ASSERT_TRUE(dir.write("tavlin.ini", text)); }
    QByteArray readIni() const { return dir.read("tavlin.ini"); }
};

TEST_F(TavlinSettings, TheFileIsTavlinIniInTheGivenFolder)
{
    EXPECT_EQ(store.path(), dir.filePath("tavlin.ini"));
}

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
    s.ruler = {10, 20, 300, 400, false};
    ASSERT_TRUE(store.save(s));
    std::vector<QString> errors;
    Settings back = SettingsStore(dir.path()).load(&errors);
    back.colorName = s.colorName;  // written, never read
    back.palette = s.palette;
    EXPECT_EQ(back, s);
    EXPECT_TRUE(errors.empty());
}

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
    writeIni("[zoom]\r\nZOOM=05\r\n[Color]\r\ncolor=$00ff901e\r\n[Top]\r\nTop=5\r\n");
    Settings s = store.load();
    ASSERT_EQ(s.zoom, 5);
    ASSERT_EQ(s.color, 0x00FF901Eu);
    ASSERT_TRUE(s.top);
    s.lang = 3;
    ASSERT_TRUE(store.save(s));
    const QByteArray ini = readIni();
    EXPECT_TRUE(ini.startsWith("[zoom]\r\nZOOM=05\r\n[Color]\r\ncolor=$00ff901e\r\nLang=3\r\n")) << ini.constData();
    EXPECT_TRUE(ini.contains("[Top]\r\nTop=5\r\n")) << ini.constData();
}

TEST_F(TavlinSettings, TheRulerIsLoadedAndSavedAlone)
{
    writeIni("[Zoom]\nZoom=9\n[Ruler]\nTop=7\n");
    EXPECT_EQ(store.loadRuler(), (tavlin::RulerSettings{7, 0, 200, 200, true}));
    ASSERT_TRUE(store.saveRuler({1, 2, 300, 400, false}));
    EXPECT_EQ(readIni(), "[Zoom]\nZoom=9\n[Ruler]\nTop=1\nLeft=2\nHeight=300\nWidth=400\nAlways=0\n");
}

TEST_F(TavlinSettings, AFailedSaveSaysWhichFile)
{
    const SettingsStore nowhere(dir.filePath("gone"));
    QString failure;
    EXPECT_FALSE(nowhere.save(Settings{}, &failure));
    EXPECT_EQ(failure, "Unable to write to " + dir.filePath("gone/tavlin.ini"));
    failure.clear();
    EXPECT_FALSE(nowhere.saveRuler({}, &failure));
    EXPECT_EQ(failure, "Unable to write to " + dir.filePath("gone/tavlin.ini"));
}

} // namespace
