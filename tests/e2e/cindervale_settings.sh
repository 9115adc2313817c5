# SPDX-License-Identifier: GPL-3.0-or-later
# The close box writes the settings and the next start applies them; Exit writes nothing.
source "$E2E_LIB"
source "$(dirname "$0")/lib_cindervale.sh"

above() { xprop -id "$CV_WIN" _NET_WM_STATE | grep -c _NET_WM_STATE_ABOVE || true; }

cv_start
[[ ! -e "$CV_REG" ]] || fail "settings written at start"
cv_type_code "#cc9966"
cv_toggle_on_top
cv_activate
xdotool key alt+m
wait_window "$CV_GRID" >/dev/null
cv_activate
xdotool key alt+F4
wait_gone "$CV_PID"
[[ -f "$CV_REG" ]] || fail "no settings file at $CV_REG"
head -n1 "$CV_REG" | grep -q '^REGEDIT4' || fail "not a REGEDIT4 file"
grep -q '^\[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k\]' "$CV_REG" || fail "key missing"
expect_eq "OnTop" "T" "$(value_of OnTop)"
expect_eq "LastCode" "#CC9966" "$(value_of LastCode)"
expect_eq "ShowWindow" "T" "$(value_of ShowWindow)"

# The next start: on top, the code back, the grid shown.
cv_start
wait_window "$CV_GRID" >/dev/null
echo "ok: grid shown at start"
expect_eq "above at start" "1" "$(above)"
expect_eq "swatch at start" "CC9966" "$(cv_swatch)"

# Exit ends at once and leaves the file as the close box wrote it.
cp "$CV_REG" "$E2E_TMP/before.reg"
cv_type_code "#123456"
cv_file_menu x
wait_gone "$CV_PID"
cmp -s "$CV_REG" "$E2E_TMP/before.reg" || fail "Exit changed the settings file"
echo "ok: Exit left the settings as they were"
