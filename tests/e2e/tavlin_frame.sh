#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tavlin's colour group and frame on a real X server: typing, notation, copy to the
# X clipboard, lighter, stay on top, the about box, close, and what the next start
# restores from tavlin.ini.
source "$E2E_LIB"

bin=$(program_copy tavlin)
ini="$(dirname "$bin")/tavlin.ini"

# Client coordinates of the controls (group "Цвет" at 4,247).
ER=(184 316); EG=(184 338); EB=(184 360)
NOTATION=(52 387)
COPY=(172 416); LIGHTER=(76 416)
ONTOP=(306 581); ABOUT=(374 581)

at() { click_at $((WX + $1)) $((WY + $2)); }
set_box() {
  at "$1" "$2"
  xdotool key End BackSpace BackSpace BackSpace
  xdotool type --delay 30 "$3"
}
copied_code() { copied at "${COPY[@]}"; }
above() { xprop -id "$1" _NET_WM_STATE | grep -c _NET_WM_STATE_ABOVE || true; }

start_program "$bin"
pid=$E2E_LAST_PID
win=$(wait_window "Tavlin Final 1.5")
settle "$win"
window_geometry "$win"
expect_eq "client size" "410x597" "${WW}x${WH}"

set_box "${ER[@]}" 30
set_box "${EG[@]}" 144
set_box "${EB[@]}" 255
expect_eq "HTML code" "#1E90FF" "$(copied_code)"

at "${NOTATION[@]}"
wait_popup "$pid"
xdotool key Down Return
wait_no_popup "$pid"
expect_eq "Delphi code" '$00FF901E' "$(copied_code)"

at "${LIGHTER[@]}"
expect_eq "lighter" '$00FFA432' "$(copied_code)"

at "${ONTOP[@]}"
on_top_now() { win=$(window_named "Tavlin Final 1.5"); [[ -n "$win" && "$(above "$win")" == 1 ]]; }
wait_until "the window to stay on top" on_top_now
expect_eq "stays on top" 1 "$(above "$win")"
window_geometry "$win"

at "${ABOUT[@]}"
about=$(wait_window "About Tavlin Final 1.5")
settle "$about"
window_geometry "$about"
expect_eq "about box size" "278x230" "${WW}x${WH}"
click_at $((WX + 251)) $((WY + 212))
E2E_TIMEOUT=3 wait_no_window "About Tavlin Final 1.5"

window_geometry "$win"
left=$WX; top=$WY
xdotool windowactivate --sync "$win"
xdotool key alt+F4
wait_gone "$pid"
[[ -f "$ini" ]] || fail "tavlin.ini not written"
grep -q '^Color=\$00FFA432' "$ini" || fail "colour not saved: $(cat "$ini")"
grep -q '^Lang=1' "$ini" || fail "notation not saved"
sed -n '/^\[Top\]/,/^\[/p' "$ini" | grep -q '^Top=1' || fail "stay on top not saved"
echo "ok: tavlin.ini written"

# The next start restores colour, notation, position and stay on top.
start_program "$bin"
win=$(wait_window "Tavlin Final 1.5")
# The window manager frames the window a moment after it appears.
client_at() { window_geometry "$1"; [[ "$WX,$WY" == "$2,$3" ]]; }
E2E_TIMEOUT=5 try_until client_at "$win" "$left" "$top" || { grep -A2 '^\[Form\]' "$ini" >&2; xwininfo -id "$win" -frame >&2 || true; xprop -id "$win" _NET_FRAME_EXTENTS >&2; }
expect_eq "position restored" "$left,$top" "$WX,$WY"
expect_eq "stays on top again" 1 "$(above "$win")"
expect_eq "colour and notation restored" '$00FFA432' "$(copied_code)"
