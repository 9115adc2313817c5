// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// All fakes together, for building a form in a test.

#include "platform/services.h"
#include "fake_dialogs.h"
#include "fake_placement.h"
#include "fake_pointer.h"
#include "fake_screen.h"

namespace platform {

struct FakeServices {
    FakeScreen screen;
    FakePointer pointer;
    FakePlacement placement;
    FakeDialogs dialogs;
    QString programDir;

    Services services() { return Services{screen, pointer, placement, dialogs, programDir}; }
};

}  // namespace platform
