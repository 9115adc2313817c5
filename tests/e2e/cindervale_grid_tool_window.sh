# SPDX-License-Identifier: GPL-3.0-or-later
# The grid window is a tool window without a minimise box: where the window
# manager minimises it all the same, it comes back, and "<< &Less" / "&More >>"
# hide and show it with one press each.
source "$E2E_LIB"
source "$(dirname "$0")/lib_cindervale.sh"


cv_start
cv_activate
xdotool key alt+m
grid=$(wait_window "$CV_GRID")
settle "$grid"

expect_eq "window type" "_NET_WM_WINDOW_TYPE_UTILITY" \
  "$(xprop -id "$grid" _NET_WM_WINDOW_TYPE | sed -n 's/.*= *\([A-Z_]*\).*/\1/p')"
# Motif hints: no minimise function (8) and no maximise function (16).
functions=$(xprop -id "$grid" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | cut -d, -f2)
(( (functions & 24) == 0 )) || fail "the grid offers minimise or maximise: functions $functions"
echo "ok: no minimise or maximise function ($functions)"

# Openbox minimises tool windows all the same; the grid does not stay so.
frame_geometry "$grid"; before="$FX,$FY"
xdotool windowminimize "$grid"
back_normal() { mapped "$1" && [[ "$(wm_state "$1")" == Normal ]]; }
wait_until "the grid back from a minimise (shown, WM_STATE Normal)" back_normal "$grid"
expect_eq "state after a minimise" "Normal" "$(wm_state "$grid")"
settle "$grid"
expect_eq "place after a minimise" "$before" "$FX,$FY"

# One press each: hidden, then shown and not minimised.
cv_command1   # "<< &Less"
mapped "$grid" && fail "\"<< &Less\" left the grid shown"
cv_command1   # "&More >>"
grid=$(wait_window "$CV_GRID" 5)
expect_eq "state after \"&More >>\"" "Normal" "$(wm_state "$grid")"
