# SPDX-License-Identifier: GPL-3.0-or-later
# "Always on top" sets and clears the window manager's above state.
source "$E2E_LIB"
source "$(dirname "$0")/lib_cindervale.sh"

above() { xprop -id "$CV_WIN" _NET_WM_STATE | grep -c _NET_WM_STATE_ABOVE || true; }

cv_start
expect_eq "above at start" "0" "$(above)"
cv_toggle_on_top
expect_eq "above after the menu item" "1" "$(above)"
cv_toggle_on_top
expect_eq "above after the second click" "0" "$(above)"
