# SPDX-License-Identifier: GPL-3.0-or-later
# A user without a home folder: no HOME, no XDG_CONFIG_HOME and no entry in the
# user database. Cindervale says once that settings cannot be saved, starts with
# its defaults where the form puts it, and writes no file anywhere.
# Runs the program as a user id that the user database does not know, which
# takes root (setpriv).
source "$E2E_LIB"
source "$(dirname "$0")/lib_cindervale.sh"

[[ $(id -u) -eq 0 ]] || skip "needs root to run the program as a user unknown to the user database"
uid=54321
while getent passwd "$uid" >/dev/null; do uid=$((uid + 1)); done
work="$E2E_TMP/nohome"
mkdir -p "$work"
chmod 777 "$work"
before_root=$(ls -A / | sort)

(cd "$work" && exec env -i DISPLAY="$DISPLAY" PATH="$PATH" ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
  LSAN_OPTIONS="${LSAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" QT_QPA_FONTDIR="${QT_QPA_FONTDIR:-}" \
  setpriv --reuid="$uid" --regid="$uid" --clear-groups "$BIN_DIR/cindervale") >"$E2E_TMP/cindervale.log" 2>&1 &
CV_PID=$!
E2E_PIDS+=("$CV_PID")

# The message comes during start-up, before the main window.
box=$(wait_window "Cindervale 2k =)")
[[ -z "$(xdotool search --onlyvisible --name "^$CV_MAIN\$" 2>/dev/null)" ]] || fail "main window shown before the message"
echo "ok: the message before the main window"
xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
xdotool key Return
CV_WIN=$(wait_window "$CV_MAIN")
settle "$CV_WIN"
cv_locate
expect_eq "client area after the message" "398,301" "$CX,$CY"
expect_eq "swatch with the defaults" "000000" "$(cv_swatch)"

# Changed settings, then the close box: nothing is written, no second message.
cv_type_code "#cc9966"
cv_toggle_on_top
cv_activate
xdotool key alt+F4
wait_gone "$CV_PID"
[[ -z "$(find "$work" -mindepth 1 | head -n1)" ]] || fail "files written in the working folder: $(find "$work" -mindepth 1)"
expect_eq "folders in /" "$before_root" "$(ls -A / | sort)"
[[ ! -e /.config/kvt/Cindervale2k.reg ]] || fail "settings written under /.config"
echo "ok: nothing written"
