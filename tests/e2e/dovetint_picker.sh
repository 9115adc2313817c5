# SPDX-License-Identifier: GPL-3.0-or-later
# The snapshot picker on a real X server: opened from the mini window, it
# freezes the screen; the mini window's code box follows the pointer live (read
# with "Копировать"'s Ctrl+C, which stays with the mini window, and the X
# clipboard), also when the arrow keys move the pointer one pixel (Shift: ten)
# across one-pixel stripes; the label steps out of the pointer's way down the
# top tenth of the screen with the swatch beside it; a click hands the colour
# over and the picker goes.
source "$E2E_LIB"
source "$(dirname "$0")/lib_dovetint.sh"

# The root window: blue, with one-pixel stripes at x 600, 601, 602 and 611.
dv_stripes_root 1280 1024 600 300 700 '#C00000' '#00C000' '#0000C0' '#3366CC' '#3366CC' '#3366CC' \
  '#3366CC' '#3366CC' '#3366CC' '#3366CC' '#3366CC' '#C0C000'
expect_eq "stripe at 601" "00C000" "$(pixel 601 350)"

dv_start_mini
dv_mini_click 57 90
dv_wait_picker

# Frozen: the root changes under the picker, the picker still shows it as it was
# (no event to wait for: a time in which a live picture would show red).
xsetroot -solid '#FF0000'
hold_still 0.2
expect_eq "frozen screen" "3366CC" "$(pixel 5 1000)"
expect_eq "frozen stripe" "00C000" "$(pixel 601 350)"
expect_eq "label in the top-left corner" "000000" "$(pixel 1 1)"

# ctrl+c: the mini window's "Копировать" on its code box.
xdotool mousemove --sync 600 350
expect_soon "code following the pointer" "#C00000" dv_live_code
# pressed keys: pointer and code after each
while read -r keys where code; do
  xdotool key --delay 80 $keys
  expect_soon "pointer after $keys" "$where" pointer_xy
  expect_soon "code after $keys" "$code" dv_live_code
done <<'ROWS'
Right 601,350 #00C000
Right 602,350 #0000C0
shift+Right 612,350 #3366CC
Left 611,350 #C0C000
shift+Down 611,360 #C0C000
shift+Up 611,350 #C0C000
ROWS
# The swatch beside the label shows the colour too.
row=$(import -window root -crop 800x1+0+11 -depth 8 txt:- 2>/dev/null)
[[ "$row" == *"#C0C000"* ]] || fail "swatch does not show the colour"

# The label steps down when the pointer reaches it, then goes back to the top.
for top in 22 44 66 88 110 0; do
  xdotool mousemove --sync 20 $(( (top == 0 ? 110 : top - 22) + 11 ))
  expect_soon "label at top $top" "000000" pixel 1 $((top + 1))
  [[ $top -eq 0 ]] || expect_eq "label gone from $((top - 22))" "3366CC" "$(pixel 1 $((top - 21)))"
done

# A click takes the colour under the pointer and the picker goes.
xdotool mousemove --sync 611 350
xdotool click 1
wait_no_window "$DV_PICKER"
expect_soon "swatch of the picked colour" "C0C000" dv_swatch
expect_eq "picked code" "#C0C000" "$(dv_mini_code)"
expect_eq "the live screen again" "FF0000" "$(pixel 5 1000)"
dv_quit
xsetroot -solid '#000000'
