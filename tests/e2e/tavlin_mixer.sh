#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tavlin's group "Color Mixer" on a real X server: a start slider moved by its
# keys makes its colour current without showing it until the next refresh, and a
# click on the preview takes the mix; read back through the copy button and the
# clipboard, and the preview's pixels. A fresh folder: black to white, mix #7F7F7F.
source "$E2E_LIB"

bin=$(program_copy tavlin)
start_program "$bin"
win=$(wait_window "Tavlin Final 1.5")
settle "$win"
window_geometry "$win"

COPY=(172 416)
NOTATION=(52 387)   # ComboBox of the group "Цвет"
RED_START=(232 479) # TrackBar5's handle at 0 (17,62; 92 x 12 in the group at 210,411)
PREVIEW=(309 547)   # StaticText15 (6,122; 186 x 28)
PREVIEW_CORNER=(218 535)

at() { click_at $((WX + $1)) $((WY + $2)); }
copied_code() { copied at "${COPY[@]}"; }

expect_soon "the factory mix" "7F7F7F" pixel $((WX + PREVIEW_CORNER[0])) $((WY + PREVIEW_CORNER[1]))

# The start colour's red slider to its end: the start colour is red, the mix
# #FF7F7F, the current colour red; the views still show black.
at "${RED_START[@]}"
xdotool key End
expect_soon "the mix follows the slider" "FF7F7F" pixel $((WX + PREVIEW_CORNER[0])) $((WY + PREVIEW_CORNER[1]))
expect_eq "no refresh after a mixer slider" "#000000" "$(copied_code)"
[[ -n "${E2E_SHOTS:-}" ]] && import -window root "$E2E_SHOTS/tavlin_mixer_slider.png"

# Choosing the notation again refreshes: the slider's colour shows.
at "${NOTATION[@]}"
wait_popup "$E2E_LAST_PID"
xdotool key Return
wait_no_popup "$E2E_LAST_PID"
expect_eq "the next refresh shows the slider colour" "#FF0000" "$(copied_code)"

at "${PREVIEW[@]}"
expect_eq "the preview's mix" "#FF7F7F" "$(copied_code)"

# The sliders are saved at close.
xdotool windowactivate --sync "$win" key alt+F4
wait_gone "$E2E_LAST_PID"
ini="$(dirname "$bin")/tavlin.ini"
expect_eq "saved start colour" "First=\$000000FF" "$(grep '^First=' "$ini")"
expect_eq "saved red slider" "RL=255" "$(grep '^RL=' "$ini")"
