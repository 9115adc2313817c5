#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tavlin's palette panel on a real X server: a click on a web-safe cell, and a press
# on the palette released over the root window, read back through the copy button.
source "$E2E_LIB"

bin=$(program_copy tavlin)
start_program "$bin"
win=$(wait_window "Tavlin Final 1.5")
settle "$win"
window_geometry "$win"

COPY=(172 416)
LIST=(309 29)        # ComboBox2 (4,16 in the group at 210,3)
PICTURE=(214 47)     # the pictures' top-left (4,44 in the group)
FAR=(900 600)

at() { click_at $((WX + $1)) $((WY + $2)); }
copied_code() { copied at "${COPY[@]}"; }

# "WebSafe (216)" is the third item.
at "${LIST[@]}"
wait_popup "$E2E_LAST_PID"
xdotool key Down Down Return
wait_no_popup "$E2E_LAST_PID"
# Row 5, column 5: x 60..67, y 81..94 in the picture.
at $((PICTURE[0] + 64)) $((PICTURE[1] + 87))
expect_eq "web-safe row 5 column 5" "#FF00FF" "$(copied_code)"
at $((PICTURE[0] + 183)) $((PICTURE[1] + 100))
expect_eq "silver margin" "#C0C0C0" "$(copied_code)"

# Press on the picture, release over the root: the root's colour.
xsetroot -solid '#13579B'
xdotool mousemove --sync $((WX + PICTURE[0] + 64)) $((WY + PICTURE[1] + 87))
xdotool mousedown 1
xdotool mousemove --sync "${FAR[@]}"
xdotool mouseup 1
expect_eq "released over the root" "#13579B" "$(copied_code)"
