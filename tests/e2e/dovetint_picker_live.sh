# SPDX-License-Identifier: GPL-3.0-or-later
# While the snapshot picker is up, the mini window stays in sight over it and
# follows every move (its swatch read off the screen where the mini window is);
# the frozen screen is not repainted with it. Alt+F4 then (the window manager
# closes the focused window, the mini window) ends the pick, not the program,
# and the colour shown before the pick comes back.
source "$E2E_LIB"
source "$(dirname "$0")/lib_dovetint.sh"

# The root window: blue, with one-pixel stripes at x 600, 601 and 602.
dv_stripes_root 1280 1024 600 300 700 '#C00000' '#00C000' '#0000C0'

dv_start_mini
before=$(dv_swatch)
dv_mini_click 57 90
dv_wait_picker

# ctrl+c: the mini window's "Копировать" on its code box.
for x in 600 601 602 700; do
  case $x in
  600) want=C00000 ;; 601) want=00C000 ;; 602) want=0000C0 ;; *) want=3366CC ;;
  esac
  xdotool mousemove --sync "$x" 350
  expect_soon "the mini window's swatch over the picker after a move to $x" "$want" dv_swatch
  expect_eq "its code after a move to $x" "#$want" "$(dv_live_code)"
done
# Beside the mini window the picker shows the frozen screen.
expect_eq "frozen screen beside the mini window" "3366CC" "$(pixel $((MX - 5)) $((MY + 46)))"

# Alt+F4: the pick ends, the program stays, the colour before the pick is back.
xdotool key alt+F4
wait_no_window "$DV_PICKER"
alive "$DV_PID" || fail "Alt+F4 while picking ended the program"
expect_soon "the swatch from before the pick" "$before" dv_swatch
window_shown "$DV_MINI" && alive "$DV_PID" || fail "the program went after Alt+F4 while picking"
dv_quit
xsetroot -solid '#000000'
