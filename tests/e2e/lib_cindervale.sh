# Helpers for Cindervale's end-to-end scripts. Source after lib.sh.

CV_MAIN="Cindervale 2000 =)"
CV_GRID="Non-Dithering Colors"
export XDG_CONFIG_HOME="$E2E_TMP/config"
CV_REG="$XDG_CONFIG_HOME/kvt/Cindervale2k.reg"

# cv_start: starts the program; sets CV_PID, CV_WIN and CX CY (the client area
# below the menu bar, where the form's twips coordinates start).
cv_start() {
  start_program "$BIN_DIR/cindervale"
  CV_PID=$E2E_LAST_PID
  CV_WIN=$(wait_window "$CV_MAIN")
  cv_locate
}

cv_locate() {
  window_geometry "$CV_WIN"
  CX=$WX
  CY=$((WY + WH - 210))
}

cv_activate() {
  xdotool windowactivate --sync "$CV_WIN" >/dev/null 2>&1 || xdotool windowfocus --sync "$CV_WIN"
  sleep 0.2
}

# cv_file_menu KEY: picks an item of the File menu by its access key
# ("a" always on top, "x" exit).
cv_file_menu() {
  cv_activate
  xdotool key alt+f
  sleep 0.3
  xdotool key "$1"
}

# cv_toggle_on_top: "&Always on top"; the window may be re-created, so find it again.
cv_toggle_on_top() {
  cv_file_menu a
  sleep 0.5
  CV_WIN=$(wait_window "$CV_MAIN")
}

# cv_type_code TEXT: replaces the code box's text by typing.
cv_type_code() {
  cv_activate
  click_at $((CX + 200)) $((CY + 60))
  xdotool key ctrl+a
  xdotool type --delay 30 "$1"
  sleep 0.2
}

# cv_copied: presses Copy and prints the clipboard.
cv_copied() {
  cv_activate
  xdotool key alt+o
  sleep 0.3
  clipboard
}

# cv_swatch: the main window's swatch colour as RRGGBB.
cv_swatch() { pixel $((CX + 352)) $((CY + 88)); }

# value_of NAME: the string stored for NAME in the registry file.
value_of() {
  sed -n "s/^\"$1\"=\"\(.*\)\"\r\?$/\1/p" "$CV_REG" | head -n1
}
