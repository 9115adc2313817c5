# SPDX-License-Identifier: GPL-3.0-or-later
# The grid window opens beside the main window; a swatch click hands its colour over.
source "$E2E_LIB"
source "$(dirname "$0")/lib_cindervale.sh"

cv_start
cv_activate
xdotool key alt+m
grid=$(wait_window "$CV_GRID")
settle "$grid"
window_geometry "$grid"
GX=$WX; GY=$WY
window_geometry "$CV_WIN"
[[ $GX -ge $((WX + WW)) ]] || fail "grid at $GX is not right of the main window ending at $((WX + WW))"

# The swatch at 1140, 60 twips is #663300: its middle is at 80, 8.
expect_soon "swatch pixel" "663300" pixel $((GX + 80)) $((GY + 8))
click_at $((GX + 80)) $((GY + 8))
expect_soon "main swatch" "663300" cv_swatch
expect_eq "clipboard" "#663300" "$(cv_copied)"

# White in the middle of the figure.
click_at $((GX + 84)) $((GY + 100))
expect_soon "main swatch after white" "FFFFFF" cv_swatch

# The grid's close box turns the button back; pressing it again shows a new grid.
xdotool windowactivate --sync "$grid" >/dev/null 2>&1 || true
xdotool key alt+F4
wait_no_window "$CV_GRID"
cv_activate
xdotool key alt+m
wait_window "$CV_GRID" >/dev/null
echo "ok: grid shown again"
