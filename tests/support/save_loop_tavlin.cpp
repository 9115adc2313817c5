// SPDX-License-Identifier: GPL-3.0-or-later
// Tavlin's close in a loop, for tests/e2e/tavlin_kill_save.sh: tavlin.txt through
// SaveHistoryFile, then tavlin.ini through the settings store, as the main
// window's close writes them.
#include "save_loop.h"

#include "history/history_file.h"
#include "window/settings.h"

namespace {

bool Save(const QString& folder, bool second)
{
    // A foreign section the store keeps byte for byte: a large file to write.
    if (!testsupport::Seed(folder + QStringLiteral("/tavlin.ini"),
                           "[Notes]\r\n" + testsupport::Padding("; ", 64, "\r\n")))
        return false;
    tavlin::History history;
    for (int i = 0; i < tavlin::History::kCapacity; ++i)
        history.add(second ? 0x00BBBBBB : 0x00AAAAAA, second ? "#BBBBBB" : "#AAAAAA");
    if (!tavlin::SaveHistoryFile(folder + QStringLiteral("/tavlin.txt"), history))
        return false;
    tavlin::Settings s;
    if (second) {
        s.zoom = 7, s.color = 0x00FF901E, s.lang = 3, s.colorName = 12, s.palette = 2;
        s.gradientLeft = 0x00111111, s.gradientRight = 0x00222222, s.gradientStep = 77;
        s.mixerFirst = 0x00333333, s.mixerSecond = 0x00444444, s.mixerColorFont = 0x00555555;
        s.RL = 1, s.GL = 2, s.BL = 3, s.RR = 4, s.GR = 5, s.BR = 6;
        s.top = true, s.formTop = 321, s.formLeft = 123;
        s.ruler = {11, 22, 333, 444, false};
    }
    return tavlin::SettingsStore(folder).save(s);
}

}  // namespace

int main(int argc, char** argv)
{
    return testsupport::SaveLoop(argc, argv, Save);
}
