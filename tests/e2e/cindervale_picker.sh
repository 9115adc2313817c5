# SPDX-License-Identifier: GPL-3.0-or-later
# The screen picker freezes the screen, covers it, and hands over the frozen pixel.
source "$E2E_LIB"
source "$(dirname "$0")/lib_cindervale.sh"

xsetroot -solid '#3366CC'
cv_start
cv_activate
xdotool key alt+s
# The picker's own caption, never seen on the screen.
wait_window "Form2" >/dev/null
wait_no_window "$CV_MAIN"
# The picker's code label in the corner: the picker has painted its picture.
soon_other "the picker's code label" "3366CC" pixel 1 1 >/dev/null

# The screen changes under the picker; the picker still shows the frozen image.
xsetroot -solid '#FF0000'
xdotool mousemove 600 900
# Nothing to wait for: the picture must not follow the root; a time in which
# a live picture would show red.
hold_still 0.4
expect_eq "frozen image where the main window was" "3366CC" "$(pixel $((CX + 200)) $((CY + 100)))"
expect_eq "colour label" "3366CC" "$(pixel 20 24)"
xdotool mousemove 601 900
xdotool click 1
CV_WIN=$(wait_window "$CV_MAIN")
cv_locate
expect_eq "main swatch" "3366CC" "$(cv_swatch)"
expect_eq "clipboard" "#3366CC" "$(cv_copied)"
xsetroot -solid '#000000'
