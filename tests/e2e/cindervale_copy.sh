# SPDX-License-Identifier: GPL-3.0-or-later
# Type a code, see the views follow, copy it and read the X clipboard from outside.
source "$E2E_LIB"
source "$(dirname "$0")/lib_cindervale.sh"

cv_start
expect_eq "swatch at start" "000000" "$(cv_swatch)"

cv_type_code "#1e90ff"
expect_soon "swatch after typing" "1E90FF" cv_swatch
expect_eq "clipboard" "#1E90FF" "$(cv_copied)"

# A component typed above 255 is clamped, and the code follows.
cv_activate
click_at $((CX + 36)) $((CY + 45))
xdotool key ctrl+a BackSpace
xdotool type --delay 30 "300"
expect_eq "clipboard after red 300" "#FF90FF" "$(cv_copied)"
expect_eq "swatch after red 300" "FF90FF" "$(cv_swatch)"
