#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tavlin's group "Градиент" on a real X server: the count set by its up key, a
# decomposition into five, items chosen by the keyboard and from the open list,
# and releases on the strip (on the strip itself, and over the root window), each
# read back through the copy button and the clipboard. A fresh folder: black to
# white, two colours, the "HTML" notation.
source "$E2E_LIB"

bin=$(program_copy tavlin)
start_program "$bin"
win=$(wait_window "Tavlin Final 1.5")
settle "$win"
window_geometry "$win"

COPY=(172 416)
SPIN=(256 366)      # SpinEdit (6,108; 90 x 22 in the group at 210,247)
DECOMPOSE=(357 366) # Button3 (102,108)
LIST=(310 392)      # ComboBox3 (6,134; 188 x 22)
LIST_BOTTOM=403
SWATCH_X=266        # inside an item's swatch (x 36..75 of the list)
STRIP=(216 311)     # Image5's top-left (6,64)
FAR=(900 700)

at() { click_at $((WX + $1)) $((WY + $2)); }
copied_code() { copied at "${COPY[@]}"; }

# Pressed on the strip, released over the root: the root's colour.
xsetroot -solid '#2A6B3C'
xdotool mousemove --sync $((WX + STRIP[0] + 20)) $((WY + STRIP[1] + 20))
xdotool mousedown 1
xdotool mousemove --sync "${FAR[@]}"
xdotool mouseup 1
expect_eq "released over the root" "#2A6B3C" "$(copied_code)"

# The count: 2 and three steps up; the decomposition hands no colour over.
at "${SPIN[@]}"
xdotool key Up Up Up
at "${DECOMPOSE[@]}"
expect_eq "nothing chosen by the decomposition" "#2A6B3C" "$(copied_code)"

# The third item by the keyboard: Разложить has the focus, Tab reaches the list.
xdotool key Tab Down Down Down
expect_eq "third of five" "#7E7E7E" "$(copied_code)"
[[ -n "${E2E_SHOTS:-}" ]] && import -window root "$E2E_SHOTS/tavlin_gradient_chosen.png"

# The list drops down below the box, 16 pixels an item: the fifth item's middle.
FIFTH=$((LIST_BOTTOM + 4 * 16 + 8))
at "${LIST[@]}"
wait_popup "$E2E_LAST_PID"
expect_soon "the fifth item's swatch" "FCFCFC" pixel $((WX + SWATCH_X)) $((WY + FIFTH))
[[ -n "${E2E_SHOTS:-}" ]] && import -window root "$E2E_SHOTS/tavlin_gradient_list.png"
at "${LIST[0]}" "$FIFTH"
wait_no_popup "$E2E_LAST_PID"
expect_eq "fifth of five" "#FCFCFC" "$(copied_code)"

# A release on the strip at column 111: black to white gives 152 there.
xdotool mousemove --sync $((WX + STRIP[0] + 111)) $((WY + STRIP[1] + 20))
xdotool mousedown 1
xdotool mouseup 1
expect_eq "strip column 111" "#989898" "$(copied_code)"

# The count is saved at close.
xdotool windowactivate --sync "$win" key alt+F4
wait_gone "$E2E_LAST_PID"
ini="$(dirname "$bin")/tavlin.ini"
expect_eq "saved count" "Step=5" "$(grep '^Step=' "$ini")"
