// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cindervale's settings, the one place that knows them: three string values under
// HKEY_CURRENT_USER\Software\kvt\Cindervale2k, read once when the main window
// loads and written once when it is closed by its close box.
//
//   "OnTop"       "T" or "F": the main window stays above other windows
//   "LastCode"    the text of the HTML code box
//   "ShowWindow"  "T" or "F": the grid window was open
//
// A missing value, or one that is not a string, reads as its default ("F",
// "#000000", "F"). A flag is set as FlagIsSet says. Any stored code is taken as
// it is; the code box parses it.

#include "platform/registry.h"

#include <QString>
#include <memory>
#include <string_view>

namespace cindervale {

struct Settings {
    bool OnTop = false;
    QString LastCode = QStringLiteral("#000000");
    bool ShowWindow = false;
};

class Registry {
public:
    // The key and the names of its values.
    static constexpr const char* kKey = "Software\\kvt\\Cindervale2k";
    static constexpr const char* kOnTop = "OnTop";
    static constexpr const char* kLastCode = "LastCode";
    static constexpr const char* kShowWindow = "ShowWindow";

    // `store` must outlive this object.
    explicit Registry(platform::IRegistry& store);

    // Reads "OnTop", "LastCode" and "ShowWindow", in that order.
    Settings load() const;
    // Writes the three, in that order, as one change of the store; flags as "T"
    // or "F". Failures are silent.
    void save(const Settings& s);
    // False where the store has no place to keep them (no home folder): load()
    // then gives the defaults and save() keeps nothing.
    bool canSave() const;

    // The current user's store of this platform (the registry file on Linux).
    static std::unique_ptr<platform::IRegistry> userStore();

private:
    platform::IRegistry& store_;
};

// A stored "T"/"F" flag: true when its first character, after removing the
// spaces at both ends, is an upper-case "T" ("True" counts, "t" and "\tT" do not).
bool FlagIsSet(std::string_view stored);

}  // namespace cindervale
