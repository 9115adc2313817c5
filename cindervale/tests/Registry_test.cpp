// SPDX-License-Identifier: GPL-3.0-or-later
#include "Registry.h"

#include "test_files.h"
#include "test_rows.h"

#include <gtest/gtest.h>

using namespace cindervale;

namespace {

using test_rows::operator<<;

// Checks how Registry turns stored text into Settings and back. Load cases put registry text into
// a temporary folder and read it through a FileRegistry, while RecordingStore replaces the file
// where the exact calls to the store matter. A round trip then ties the saved bytes to the values
// loaded again, and the last table pins the flag rule of FlagIsSet by itself. kFile is a path
// inside the temporary folder, shared by the tests that use a real file.
const QString kFile = QStringLiteral("kvt/Cindervale2k.reg");

// What the stored texts load as.
struct LoadCase {
    const char* name;
    // An empty text means that no file is written at all.
    const char* file;  // the registry file's text
    bool onTop;
    const char* lastCode;
    bool showWindow;
};

class RegistryLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(RegistryLoad, GivesTheTypedValuesOrTheirDefaults)
{
    const LoadCase& c = GetParam();
    testsupport::TempFolder dir;
    // The write is asserted because a file that failed to appear would load as defaults, and the
    // rows that expect defaults would then pass for the wrong reason.
    if (*c.file) {
        ASSERT_TRUE(dir.write(kFile, c.file));
    }
    platform::FileRegistry store(dir.filePath(kFile));
    const Settings s = Registry(store).load();
    EXPECT_EQ(s.OnTop, c.onTop);
    EXPECT_EQ(s.LastCode.toStdString(), c.lastCode);
    EXPECT_EQ(s.ShowWindow, c.showWindow);
}

// A macro, because adjacent string literals join only at compile time; each row appends its own
// value lines to this header.
#define CV_KEY "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n"
// The stored code is not validated, so "zzz" comes back as it is. Flags ignore blanks around the T
// but not its case, and values of the dword or hex type count as not stored, which gives the
// defaults.
const LoadCase kLoadCases[] = {
    {"no_file", "", false, "#000000", false},
    {"all_set", CV_KEY "\"OnTop\"=\"T\"\n\"LastCode\"=\"#1E90FF\"\n\"ShowWindow\"=\"T\"\n", true, "#1E90FF", true},
    {"blanks_round_t", CV_KEY "\"OnTop\"=\"  T \"\n\"ShowWindow\"=\" T\"\n", true, "#000000", true},
    {"lower_t_is_not_set", CV_KEY "\"OnTop\"=\"t\"\n\"ShowWindow\"=\"t\"\n", false, "#000000", false},
    {"code_taken_as_stored", CV_KEY "\"LastCode\"=\"zzz\"\n", false, "zzz", false},
    {"not_strings_are_defaults", CV_KEY "\"OnTop\"=dword:00000054\n\"LastCode\"=hex:23,46,46\n", false, "#000000",
     false},
};
#undef CV_KEY

INSTANTIATE_TEST_SUITE_P(Files, RegistryLoad, ::testing::ValuesIn(kLoadCases), test_rows::rowName<LoadCase>);

// Records what reaches the store.
class RecordingStore final : public platform::IRegistry {
public:
    // One entry for each call, in call order, with the default or the written text included so
    // that a single list comparison checks them all.
    QStringList calls;
    bool saves = true;
    // Answers with the caller's default, as a store holding nothing would.
    QString RegReadText(platform::RegistryRoot, const QString& key, const QString& name, const QString& def) override
    {
        calls << QStringLiteral("read ") + key + u' ' + name + u' ' + def;
        return def;
    }
    void RegWriteText(platform::RegistryRoot, const QString& key, const QString& name, const QString& text) override
    {
        calls << QStringLiteral("write ") + key + u' ' + name + u'=' + text;
    }
    // Logs the whole batch as one entry joined by "|", so three separate writes would show up as
    // three entries and fail the comparison.
    void RegWriteTexts(platform::RegistryRoot, const QString& key, std::span<const platform::RegValue> values) override
    {
        QStringList parts;
        for (const platform::RegValue& v : values)
            parts << v.name + u'=' + v.text;
        calls << QStringLiteral("write ") + key + u' ' + parts.join(u'|');
    }
    bool canSave() const override { return saves; }
};

// Comparing whole lists also catches an extra, missing or reordered read.
TEST(Registry, ReadsTheThreeValuesInOrderWithTheirDefaults)
{
    RecordingStore store;
    Registry(store).load();
    EXPECT_EQ(store.calls, QStringList({QStringLiteral("read Software\\kvt\\Cindervale2k OnTop F"),
                                        QStringLiteral("read Software\\kvt\\Cindervale2k LastCode #000000"),
                                        QStringLiteral("read Software\\kvt\\Cindervale2k ShowWindow F")}));
}

TEST(Registry, SavesTheThreeValuesAsOneWrite)
{
    RecordingStore store;
    Registry reg(store);
    reg.save(Settings{true, QStringLiteral("#CC9966"), false});
    reg.save(Settings{false, QStringLiteral("zzz"), true});
    EXPECT_EQ(store.calls,
              QStringList({QStringLiteral("write Software\\kvt\\Cindervale2k OnTop=T|LastCode=#CC9966|ShowWindow=F"),
                           QStringLiteral("write Software\\kvt\\Cindervale2k OnTop=F|LastCode=zzz|ShowWindow=T")}));
    EXPECT_TRUE(reg.canSave());
    // Flipped after reg was built, so the next check fails if Registry keeps an earlier answer
    // instead of asking the store.
    store.saves = false;
    EXPECT_FALSE(reg.canSave());
}

TEST(Registry, SavedValuesLoadBack)
{
    testsupport::TempFolder dir;
    platform::FileRegistry store(dir.filePath(kFile));
    Registry reg(store);
    reg.save(Settings{true, QStringLiteral("#336699"), true});
    // Pins the file byte for byte: value order, line ends and the blank line after the signature.
    // The load cases above have no such blank line, so both layouts must be readable.
    EXPECT_EQ(dir.read(kFile), QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n"
                                          "\"OnTop\"=\"T\"\n\"LastCode\"=\"#336699\"\n\"ShowWindow\"=\"T\"\n"));
    const Settings s = reg.load();
    EXPECT_TRUE(s.OnTop);
    EXPECT_EQ(s.LastCode, QStringLiteral("#336699"));
    EXPECT_TRUE(s.ShowWindow);
}

struct FlagCase {
    const char* name;
    const char* stored;
    bool set;
};

class StoredFlag : public ::testing::TestWithParam<FlagCase> {};

TEST_P(StoredFlag, FirstCharacterAfterTrim)
{
    EXPECT_EQ(FlagIsSet(GetParam().stored), GetParam().set);
}

// After blanks are trimmed the first character decides: "True" is set because it begins with T,
// while "\tT" is not, since the tab stays and comes first.
const FlagCase kFlagCases[] = {
    {"upper_t", "T", true},
    {"blanks_around", "  T  ", true},
    {"word", "True", true},
    {"lower_t", "t", false},
    {"f", "F", false},
    {"empty", "", false},
    {"blanks_only", "   ", false},
    {"tab_is_not_a_blank", "\tT", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, StoredFlag, ::testing::ValuesIn(kFlagCases), test_rows::rowName<FlagCase>);

}  // namespace
