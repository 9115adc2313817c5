// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen picker's own rule: where its two labels stand, in twips. (The
// frozen screen under them is platform/frozen_desktop.h.)

namespace cindervale {

// The code label HTM and the colour label HTMC under it. They sit in the top-left
// corner and jump 510 twips down when the pointer reaches them there, back up
// when it reaches them below, and back to the top once the pointer is to the right
// of their column.
struct PickerLabels {
    static constexpr int kWidth = 1035;  // both labels
    static constexpr int kHeight = 255;  // HTM's height
    static constexpr int kJump = 510;

    int htmTop = 0;
    int htmcTop = 240;

    // The pointer moved over the picker at `xTwips` (not over a label).
    void onPickerMove(int xTwips);
    // The pointer moved onto either label.
    void onLabelMove();
};

}  // namespace cindervale
