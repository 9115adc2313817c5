#include "window/settings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::IniFile;
using tavlin::ReadSettings;
using tavlin::Settings;

namespace {

IniFile fileWith(QTemporaryDir& dir, const QByteArray& text)
{
    const QString path = dir.filePath("tavlin.ini");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    f.close();
    return IniFile(path);
}

TEST(TavlinSettings, EmptyFileGivesEveryDefault)
{
    QTemporaryDir dir;
    std::vector<QString> errors;
    EXPECT_EQ(ReadSettings(IniFile(dir.filePath("none.ini")), &errors), Settings{});
    EXPECT_TRUE(errors.empty());
}

TEST(TavlinSettings, WriteThenReadGivesTheSameValues)
{
    QTemporaryDir dir;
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
    IniFile out(dir.filePath("tavlin.ini"));
    tavlin::WriteSettings(out, s);
    ASSERT_TRUE(out.save());
    std::vector<QString> errors;
    Settings back = ReadSettings(IniFile(dir.filePath("tavlin.ini")), &errors);
    back.colorName = s.colorName;  // written, never read
    back.palette = s.palette;
    EXPECT_EQ(back, s);
    EXPECT_TRUE(errors.empty());
}

TEST(TavlinSettings, BadColourTextsAreReportedInReadingOrder)
{
    QTemporaryDir dir;
    std::vector<QString> errors;
    const Settings s = ReadSettings(
        fileWith(dir, "[Color]\nColor=\n[Mixer]\nFirst=$GG\nSecond=$0000FF00\n[Gradient]\nLeft=1.5\n"), &errors);
    EXPECT_EQ(errors, (std::vector<QString>{"'1.5' is not a valid integer value", "'$GG' is not a valid integer value",
                                            "'' is not a valid integer value"}));
    EXPECT_EQ(s.color, 0u);
    EXPECT_EQ(s.gradientLeft, 0u);
    EXPECT_EQ(s.mixerFirst, 0u);
    EXPECT_EQ(s.mixerSecond, 0x0000FF00u);
}

TEST(TavlinSettings, BooleansAreIntegers)
{
    QTemporaryDir dir;
    const Settings s = ReadSettings(fileWith(dir, "[Top]\nTop=5\n[Ruler]\nAlways=0\n"), nullptr);
    EXPECT_TRUE(s.top);
    EXPECT_FALSE(s.ruler.always);
}

} // namespace
