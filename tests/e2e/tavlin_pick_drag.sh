#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tavlin's eyedropper and magnifier on a real X server: drags from the tool bar
# over the root window, whose colour the test sets, read back through the copy
# button and the clipboard (a fresh folder: the "HTML" notation).
source "$E2E_LIB"

bin=$(program_copy tavlin)
start_program "$bin"
win=$(wait_window "Tavlin Final 1.5")
settle "$win"
window_geometry "$win"

ZOOM=(33 581); EYEDROPPER=(169 581); COPY=(172 416)
VIEW_CURSOR=(105 116)  # the enlarged cursor pixel inside the marker (Image1 at 9,20)
FAR=(900 600)          # root window, away from Tavlin

copied_code() { copied click_at $((WX + COPY[0])) $((WY + COPY[1])); }
press_on() { xdotool mousemove --sync $((WX + $1)) $((WY + $2)); xdotool mousedown 1; }
view() { pixel $((WX + VIEW_CURSOR[0])) $((WY + VIEW_CURSOR[1])); }

# Eyedropper: press, drag over the root, release there.
xsetroot -solid '#123456'
press_on "${EYEDROPPER[@]}"
xdotool mousemove --sync "${FAR[@]}"
xdotool mouseup 1
expect_eq "eyedropper over the root" "#123456" "$(copied_code)"

# Magnifier: the view follows the screen while held still; the colour only on a move.
xsetroot -solid '#2468AC'
press_on "${ZOOM[@]}"
xdotool mousemove --sync "${FAR[@]}"
expect_soon "view while held" "2468AC" view
xsetroot -solid '#FEDCBA'
expect_soon "view follows the screen" "FEDCBA" view
xdotool mouseup 1
expect_eq "held still: the colour of the last move" "#2468AC" "$(copied_code)"

press_on "${ZOOM[@]}"
xdotool mousemove --sync "${FAR[@]}"
xdotool mousemove --sync $((FAR[0] + 1)) "${FAR[1]}"
xdotool mouseup 1
expect_eq "magnifier moved" "#FEDCBA" "$(copied_code)"
expect_soon "view keeps the last picture" "FEDCBA" view
