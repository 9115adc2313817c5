// SPDX-License-Identifier: GPL-3.0-or-later
// Cindervale's close in a loop, for tests/e2e/cindervale_kill_save.sh: the three
// values through its Registry module into FOLDER/kvt/Cindervale2k.reg, as the
// main window's close writes them.
#include "save_loop.h"

#include "Registry.h"

namespace {

bool Save(const QString& folder, bool second)
{
    const QString path = folder + QStringLiteral("/kvt/Cindervale2k.reg");
    // Another key the file keeps line for line: a large file to write.
    if (!testsupport::Seed(path, "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\kvt\\Padding]\n" +
                                     testsupport::Padding("\"Note\"=\"", 64, "\"\n")))
        return false;
    platform::FileRegistry file(path);
    cindervale::Registry registry(file);
    cindervale::Settings s;
    if (second)
        s = {true, QStringLiteral("#CC9966"), true};
    else
        s = {false, QStringLiteral("#336699"), false};
    registry.save(s);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    return testsupport::SaveLoop(argc, argv, Save);
}
