// SPDX-License-Identifier: GPL-3.0-or-later
// Where the registry file goes on a system without a registry of its own.
#include "platform/registry.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <tuple>
#include <unistd.h>
#include <vector>

using platform::FileRegistry;

namespace {

// The process's own environment: restored after each test.
class RegistryPath : public ::testing::Test {
protected:
    // Must run before a test changes anything. The separate flag is needed because qgetenv gives
    // an empty array both for an unset variable and for an empty one.
    void SetUp() override
    {
        for (const char* n : {"XDG_CONFIG_HOME", "HOME"})
            saved_.emplace_back(n, qgetenv(n), qEnvironmentVariableIsSet(n));
    }
    // gtest calls this even when an ASSERT ended the test early, so changed variables do not leak
    // into later tests of the same process. A variable that was unset before is removed again, not
    // set to empty.
    void TearDown() override
    {
        for (const auto& [name, value, set] : saved_)
            set ? qputenv(name, value) : qunsetenv(name);
    }

private:
    std::vector<std::tuple<const char*, QByteArray, bool>> saved_;
};

TEST_F(RegistryPath, LivesUnderTheConfigFolder)
{
    qputenv("XDG_CONFIG_HOME", "/tmp/xdg-test-config");
    EXPECT_EQ(FileRegistry::defaultPath(QStringLiteral("Cindervale2k.reg")),
              QStringLiteral("/tmp/xdg-test-config/kvt/Cindervale2k.reg"));
    // Has to go before HOME is tried, since the config variable would win over it.
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("HOME", "/tmp/home-test");
    EXPECT_EQ(FileRegistry::defaultPath(QStringLiteral("Cindervale2k.reg")),
              QStringLiteral("/tmp/home-test/.config/kvt/Cindervale2k.reg"));
}

TEST_F(RegistryPath, WithoutHomeTheUserDatabaseGivesTheFolder)
{
    // Both are removed because either one would be used ahead of the user database.
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("HOME");
    const passwd* pw = getpwuid(getuid());
    ASSERT_NE(pw, nullptr) << "this user has no entry in the user database";
    ASSERT_NE(QByteArray(pw->pw_dir), QByteArray());
    EXPECT_EQ(FileRegistry::defaultPath(QStringLiteral("Cindervale2k.reg")),
              QString::fromLocal8Bit(pw->pw_dir) + QStringLiteral("/.config/kvt/Cindervale2k.reg"));
}

}  // namespace
