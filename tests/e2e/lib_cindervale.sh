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

# cv_store ONTOP LASTCODE SHOWWINDOW: the registry file as the close box writes it.
cv_store() {
  mkdir -p "$(dirname "$CV_REG")"
  printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n"OnTop"="%s"\n"LastCode"="%s"\n"ShowWindow"="%s"\n' \
    "$1" "$2" "$3" >"$CV_REG"
}

# frame_geometry WIN: sets FX FY FW FH, the outer frame the window manager put
# round the window (its _NET_FRAME_EXTENTS round the client's rectangle).
frame_geometry() {
  local l r t b
  window_geometry "$1"
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,)
  FX=$((WX - ${l:-0})); FY=$((WY - ${t:-0}))
  FW=$((WW + ${l:-0} + ${r:-0})); FH=$((WH + ${t:-0} + ${b:-0}))
}

# settle WIN: waits until the window's frame stops moving (the window manager
# frames and places a new window a moment after it appears).
settle() {
  local last="" now
  for _ in $(seq 30); do
    frame_geometry "$1"
    now="$FX,$FY,$FW,$FH"
    [[ "$now" == "$last" ]] && return 0
    last=$now
    sleep 0.1
  done
}

# wm_state WIN: the window's WM_STATE ("Normal", "Iconic", or nothing).
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: *//p'; }

# cv_command1: clicks "&More >>" / "<< &Less" (Alt+L is also "Co&lor Name:").
# (The pointer leaves the button first: xdotool's --sync waits for a move.)
cv_command1() {
  cv_activate
  xdotool mousemove $((CX + 200)) $((CY + 200))
  click_at $((CX + 352)) $((CY + 132))
  sleep 0.3
}
