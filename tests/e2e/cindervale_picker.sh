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
sleep 0.3
[[ -z "$(xdotool search --onlyvisible --name "^$CV_MAIN\$" 2>/dev/null)" ]] || fail "main window still shown"

# The screen changes under the picker; the picker still shows the frozen image.
xsetroot -solid '#FF0000'
sleep 0.2
xdotool mousemove 600 900
sleep 0.4
expect_eq "frozen image where the main window was" "3366CC" "$(pixel $((CX + 200)) $((CY + 100)))"
expect_eq "colour label" "3366CC" "$(pixel 20 24)"
xdotool mousemove 601 900
sleep 0.2
xdotool click 1
CV_WIN=$(wait_window "$CV_MAIN")
cv_locate
expect_eq "main swatch" "3366CC" "$(cv_swatch)"
expect_eq "clipboard" "#3366CC" "$(cv_copied)"
xsetroot -solid '#000000'
