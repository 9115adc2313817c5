#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where Tavlin's windows open under a window manager: the stored place is the outer
# frame's, a message box during start-up does not move it, a place off every screen
# comes back with its title bar on the screen, and the about box opens in the middle
# of the main window.
source "$E2E_LIB"

bin=$(program_copy tavlin)
ini="$(dirname "$bin")/tavlin.ini"
read -r SW SH < <(xdpyinfo | sed -n 's/.*dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')

# start_with INI: starts Tavlin on that settings file and prints nothing; sets WIN.
start_with() {
  printf '%b' "$1" >"$ini"
  start_program "$bin"
  PID=$E2E_LAST_PID
}
close_main() {
  xdotool windowactivate --sync "$WIN" key alt+F4
  wait_gone "$PID"
}
form_keys() { sed -n '/^\[Form\]/,/^\[/p' "$ini" | grep -E '^(Top|Left)=' | tr '\n' ' '; }

# A bad colour key: its message comes first; the window then opens where it was
# stored, and the close writes the same place back.
start_with '[Color]\nColor=zzz\n[Form]\nTop=200\nLeft=300\n'
box=$(wait_window "Tavlin")
settle "$box"
xdotool windowactivate --sync "$box" key Return
WIN=$(wait_window "Tavlin Final 1.5")
wait_frame "$WIN" 300 200
expect_eq "frame after a start-up message" "300,200" "$FX,$FY"
[[ -n "${E2E_SHOTS:-}" ]] && import -window root "$E2E_SHOTS/tavlin_after_message.png"
close_main
expect_eq "place saved after a start-up message" "Top=200 Left=300 " "$(form_keys)"

# Stored far off the screen: back in the top-left corner, title bar and all.
start_with '[Form]\nTop=-3000\nLeft=-3000\n'
WIN=$(wait_window "Tavlin Final 1.5")
wait_frame "$WIN" 0 0
expect_eq "frame stored at -3000,-3000" "0,0" "$FX,$FY"
[[ -n "${E2E_SHOTS:-}" ]] && import -window root "$E2E_SHOTS/tavlin_far_off.png"
close_main

# Stored on a monitor to the right that is gone: against the right edge, same height.
start_with "[Form]\nTop=300\nLeft=$((SW + 400))\n"
WIN=$(wait_window "Tavlin Final 1.5")
frame_geometry "$WIN"
wait_frame "$WIN" $((SW - FW)) 300
expect_eq "frame stored on a monitor unplugged since" "$((SW - FW)),300" "$FX,$FY"
close_main

# On the screen, the about box in the middle of the main window, frames counted.
start_with '[Form]\nTop=150\nLeft=400\n'
WIN=$(wait_window "Tavlin Final 1.5")
wait_frame "$WIN" 400 150
expect_eq "frame stored on the screen" "400,150" "$FX,$FY"
mx=$((FX + FW / 2)); my=$((FY + FH / 2))
click_at $((WX + 374)) $((WY + 581))
about=$(wait_window "About Tavlin Final 1.5")
centred_across() { frame_geometry "$1"; [[ $((FX + FW / 2)) == "$mx" ]]; }
E2E_TIMEOUT=3 try_until centred_across "$about" || true
[[ -n "${E2E_SHOTS:-}" ]] && import -window root "$E2E_SHOTS/tavlin_about.png"
dx=$((FX + FW / 2 - mx)); dy=$((FY + FH / 2 - my))
(( ${dx#-} <= 1 && ${dy#-} <= 1 )) || fail "about box centre is off the main window's by $dx,$dy"
echo "ok: about box centred ($dx,$dy)"
xdotool windowactivate --sync "$about" key Return
close_main
