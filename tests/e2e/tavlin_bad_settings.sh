#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A tavlin.ini with bad values: a colour that is not an integer is reported and
# start-up goes on; out-of-range values are held by their controls.
source "$E2E_LIB"

bin=$(program_copy tavlin)
ini="$(dirname "$bin")/tavlin.ini"
printf '[Zoom]\r\nZoom=50\r\n[Color]\r\nColor=zzz\r\nLang=2\r\n[Form]\r\nTop=200\r\nLeft=300\r\n' >"$ini"

start_program "$bin"
pid=$E2E_LAST_PID
box=$(wait_window "Tavlin")
settle "$box"
# The message text is in the box; a screenshot of it would show it. Answer it.
xdotool windowactivate --sync "$box" key Return
win=$(wait_window "Tavlin Final 1.5")
settle "$win"
window_geometry "$win"
COPY=(172 416)
expect_eq "default colour in the C++ notation" "0x000000" "$(copied click_at $((WX + COPY[0])) $((WY + COPY[1])))"

xdotool windowactivate --sync "$win" key alt+F4
wait_gone "$pid"
grep -q '^Zoom=10' "$ini" || fail "zoom not held to 10: $(cat "$ini")"
grep -q '^Color=\$00000000' "$ini" || fail "colour default not written"
# The file kept its CR LF line ends.
grep -q $'^Lang=2\r$' "$ini" || fail "line ends changed"
echo "ok: settings held in range"
