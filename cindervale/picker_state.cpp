// SPDX-License-Identifier: GPL-3.0-or-later
#include "picker_state.h"

namespace cindervale {

void PickerLabels::onPickerMove(int xTwips)
{
    if (xTwips > kWidth) {
        htmTop = 0;
        htmcTop = kHeight;
    }
}

void PickerLabels::onLabelMove()
{
    if (htmTop == kJump) {
        htmTop = 0;
        htmcTop = kHeight;
    } else {
        htmTop = kJump;
        // The first jump takes this label from 240 to 750; after a return to the top it goes from
        // 255 to 765.
        htmcTop += kJump;
    }
}

}  // namespace cindervale
