// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the Wayland module (wayland_module.h): the program's own through its
// run path, and files that are no module, or a module of another version,
// refused with one line on stderr saying why.

#include "screen_native.h"
#include "wayland_module.h"

#include "test_rows.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <string>
#include <utility>

namespace {

using test_rows::operator<<;
using test_rows::rowName;

// The path of the loaded object whose file name is `name`, or "".
std::string loadedPath(const std::string& name)
{
    struct Look {
        std::string name;
        std::string path;
    } look{"/" + name, {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto* l = static_cast<Look*>(data);
            const std::string path = info->dlpi_name ? info->dlpi_name : "";
            if (path.size() >= l->name.size() &&
                path.compare(path.size() - l->name.size(), l->name.size(), l->name) == 0)
                l->path = path;
            return 0;
        },
        &look);
    return look.path;
}

// A Wayland display that is not there (in a runtime folder of its own): the
// module loads, its makers connect to nothing.
class NoCompositor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime_.isValid());
        for (auto& [name, value] : saved_)
            value = qgetenv(name);
        qputenv("WAYLAND_DISPLAY", "no-such-display");
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    }
    void TearDown() override
    {
        for (const auto& [name, value] : saved_)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }

private:
    QTemporaryDir runtime_;
    std::pair<const char*, QByteArray> saved_[2] = {{"WAYLAND_DISPLAY", {}}, {"XDG_RUNTIME_DIR", {}}};
};

TEST_F(NoCompositor, ProgramsModuleIsFoundByItsNameAndServesNothingWithoutADisplay)
{
    ASSERT_EQ(loadedPath(SUITE_WAYLAND_MODULE), "") << "loaded before it was asked for";
    ASSERT_EQ(loadedPath("libwayland-client.so.0"), "") << "the program links the Wayland client library";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(platform::makeScreenCopyScreen(), nullptr);
    EXPECT_FALSE(platform::makeWaylandMonitors());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    const std::string path = loadedPath(SUITE_WAYLAND_MODULE);
    ASSERT_NE(path, "") << "the makers came from the module";
    EXPECT_NE(loadedPath("libwayland-client.so.0"), "");
    // Its symbols stay its own: only the entry point is seen from outside.
    void* loaded = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(dlsym(loaded, platform::kWaylandModuleEntry), nullptr);
    EXPECT_EQ(dlsym(loaded, "_ZN8platform13makeWlrScreenEv"), nullptr);
    EXPECT_EQ(dlsym(loaded, "_ZN8platform6coords12liveMonitorsEv"), nullptr);
    dlclose(loaded);

    // Once more by hand: the same module, of this program's version.
    ::testing::internal::CaptureStderr();
    const platform::WaylandModule* module = platform::loadWaylandModule(SUITE_WAYLAND_MODULE);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->abi, platform::kWaylandModuleAbi);
    EXPECT_TRUE(module->makeScreenCopyScreen && module->makeWaylandMonitors);
}

struct Refused {
    const char* name;
    const char* file;
    const char* why;  // in the message
};

class RefusedModule : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedModule, GivesNothingAndSaysWhyOnOneLine)
{
    const Refused& c = GetParam();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(platform::loadWaylandModule(c.file), nullptr);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind("Wayland screen module ", 0), 0u) << said;
    EXPECT_NE(said.find(c.file), std::string::npos) << said;
    EXPECT_NE(said.find(c.why), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedModule,
                         ::testing::Values(Refused{"Missing", "libsuite-wayland-missing.so", "No such file"},
                                           Refused{"NoEntryPoint", "libm.so.6", "undefined symbol"},
                                           Refused{"OtherVersion", STALE_MODULE, "version"}),
                         rowName<Refused>);

}  // namespace
