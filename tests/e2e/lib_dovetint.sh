# Helpers for Dovetint's end-to-end scripts. Source after lib.sh.
#
# Until the mini window exists the program opens the palette dialog by itself on
# red 73, green 67, blue 112 and prints the chosen colour's web code when the
# dialog closes. Positions below are the dialog's client pixels.

DV_TITLE="Quorvale Palette"

# dv_start: starts the program; sets DV_PID, DV_WIN and DX DY (the dialog's
# top-left on the screen).
dv_start() {
  start_program "$BIN_DIR/dovetint"
  DV_PID=$E2E_LAST_PID
  DV_WIN=$(wait_window "$DV_TITLE")
  sleep 0.3
  dv_locate
}

dv_locate() {
  window_geometry "$DV_WIN"
  DX=$WX
  DY=$WY
}

# dv_click X Y: a left click at a point of the dialog.
dv_click() {
  click_at $((DX + $1)) $((DY + $2))
  sleep 0.2
}

# pointer: prints the pointer's position as "X Y".
pointer() {
  eval "$(xdotool getmouselocation --shell)"
  echo "$X $Y"
}

# dv_type X Y TEXT: replaces the text of the box at X Y and presses Enter.
dv_type() {
  dv_click "$1" "$2"
  xdotool key ctrl+a BackSpace
  xdotool type --delay 30 "$3"
  xdotool key Return
  sleep 0.3
}

dv_type_code() { dv_type 428 193 "$1"; }
dv_type_rgb() {
  dv_click 417 51; xdotool key ctrl+a BackSpace; xdotool type --delay 30 "$1"
  dv_click 417 73; xdotool key ctrl+a BackSpace; xdotool type --delay 30 "$2"
  dv_click 417 95; xdotool key ctrl+a BackSpace; xdotool type --delay 30 "$3"
  xdotool key Return
  sleep 0.3
}

# dv_copied: clicks the copy picture and prints the clipboard.
dv_copied() {
  dv_click 404 212
  clipboard
}

# dv_mode N: picks item N (1..5) of the notation menu.
dv_mode() {
  dv_click 452 212
  sleep 0.3
  xdotool key --delay 60 $(printf 'Down %.0s' $(seq $(($1 + 1)))) Return
  sleep 0.3
}

# dv_close_box: closes a message box of the program with Enter, once it is there.
dv_close_box() {
  local box
  box=$(wait_window "Dovetint" 10)
  xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
  xdotool key Return
  sleep 0.4
  [[ -z "$(xdotool search --onlyvisible --name '^Dovetint$' 2>/dev/null)" ]] || fail "message box still open"
}

# dv_result: waits for the program to end and prints the code it printed.
dv_result() {
  wait_gone "$DV_PID"
  grep '^#' "$E2E_TMP/dovetint.log" | tail -n1
}
