# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for Dovetint's end-to-end scripts. Source after lib.sh.
#
# The program starts with its mini window (caption "Dovetint", 115 x 105,
# centred); its picture buttons open the palette dialog and the screen picker.
# Positions below are client pixels: MX MY the mini window's top-left, DX DY
# the palette dialog's.

DV_MINI="Dovetint"
DV_TITLE="Quorvale Palette"
DV_PICKER="Display"

# dv_start_mini: starts the program; sets DV_PID, DV_MINI_WIN and MX MY.
dv_start_mini() {
  start_program "$BIN_DIR/dovetint"
  DV_PID=$E2E_LAST_PID
  DV_MINI_WIN=$(wait_window "$DV_MINI")
  settle "$DV_MINI_WIN"
  dv_locate_mini
}

dv_locate_mini() {
  window_geometry "$DV_MINI_WIN"
  MX=$WX
  MY=$WY
}

# dv_start: starts the program and opens the palette dialog from the mini
# window; sets DV_WIN and DX DY (the dialog's top-left on the screen) too.
dv_start() {
  dv_start_mini
  dv_open_palette
}

# dv_open_palette: clicks the mini window's palette button and waits for the dialog.
dv_open_palette() {
  dv_click_at $((MX + 57)) $((MY + 67))
  DV_WIN=$(wait_window "$DV_TITLE")
  settle "$DV_WIN"
  dv_locate
}

dv_locate() {
  window_geometry "$DV_WIN"
  DX=$WX
  DY=$WY
}

# dv_click_at X Y [BUTTON]: a click at a screen point.
dv_click_at() {
  click_at "$@"
}

# dv_click X Y: a left click at a point of the dialog.
dv_click() {
  dv_click_at $((DX + $1)) $((DY + $2))
}

# dv_wait_picker: waits for the picker, and for its label painted (black) in
# the corner of the monitor holding the pointer.
pixel_is() { [[ "$(pixel "$1" "$2")" == "$3" ]]; }
dv_wait_picker() {
  local x y
  read -r x y < <(corner_of_pointer)
  wait_window "$DV_PICKER" >/dev/null
  wait_until "the picker's label at $((x + 1)),$((y + 1))" pixel_is $((x + 1)) $((y + 1)) 000000
}

# dv_live_code: the code the mini window shows while the picker runs, through
# "Копировать"'s Ctrl+C, which stays with the mini window, and the clipboard.
dv_live_code() { copied xdotool key ctrl+c; }

# dv_mini_click X Y [BUTTON]: a click at a point of the mini window.
dv_mini_click() {
  dv_click_at $((MX + $1)) $((MY + $2)) "${3:-1}"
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
}

dv_type_code() { dv_type 428 193 "$1"; }
dv_type_rgb() {
  dv_click 417 51; xdotool key ctrl+a BackSpace; xdotool type --delay 30 "$1"
  dv_click 417 73; xdotool key ctrl+a BackSpace; xdotool type --delay 30 "$2"
  dv_click 417 95; xdotool key ctrl+a BackSpace; xdotool type --delay 30 "$3"
  xdotool key Return
}

# dv_copied: clicks the dialog's copy picture and prints the clipboard.
dv_copied() {
  copied dv_click 404 212
}

# dv_mode N: picks item N (1..5) of the notation menu.
dv_mode() {
  dv_click 452 212
  wait_popup "$DV_PID"
  xdotool key --delay 60 $(printf 'Down %.0s' $(seq $(($1 + 1)))) Return
  wait_no_popup "$DV_PID"
}

# dv_close_box: closes a message box of the program (captioned like the mini
# window) with Enter, once it is there.
dv_close_box() {
  local box
  E2E_TIMEOUT=10 wait_until "the message box" dv_box_shown
  box=$(dv_box)
  xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
  xdotool key Return
  wait_until "the message box to close" not dv_box_shown
}
# dv_box: a shown window captioned like the mini window but not it.
dv_box() {
  local id
  for id in $(xdotool search --onlyvisible --name "^$DV_MINI\$" 2>/dev/null); do
    [[ "$id" != "$DV_MINI_WIN" ]] && { echo "$id"; return 0; }
  done
  return 0
}
dv_box_shown() { [[ -n "$(dv_box)" ]]; }

# dv_code_menu N: item N (1 "Отмена", 2 "Копировать", 3 "Вставить") of the
# mini window's code box menu, opened by a right click on the box.
dv_code_menu() {
  dv_mini_click 30 46 3
  wait_popup "$DV_PID"
  # Off the menu, which opens under the pointer: no item is hovered.
  xdotool mousemove_relative --sync -- -8 -8
  xdotool key --delay 60 $(printf 'Down %.0s' $(seq "$1")) Return
  wait_no_popup "$DV_PID"
}

# dv_mini_code: the mini window's code, read with "Копировать" and the clipboard.
dv_mini_code() {
  copied dv_code_menu 2
}

# dv_result: waits for the palette dialog to close and prints the code the
# mini window took from it.
dv_result() {
  E2E_TIMEOUT=5 wait_no_window "$DV_TITLE"
  dv_mini_code
}

# dv_swatch: the mini window's swatch as RRGGBB.
dv_swatch() { pixel $((MX + 87)) $((MY + 46)); }

# dv_quit: closes the mini window with its close button; the program must end well.
dv_quit() {
  dv_mini_click 101 7
  wait_gone "$DV_PID"
}

# dv_own_server XSERVER_ARGS...: runs the rest of the script on an X server of
# its own (with openbox), started with xserver.sh's options (--screen WxH,
# --monitors ...) and ended with the script.
dv_own_server() { own_x_server --wm "$@"; }

# dv_stripes_root W H X0 Y0 Y1 COLOUR...: the root window W x H blue
# (#3366CC), with one-pixel columns of the colours from X0 on, rows Y0..Y1.
dv_stripes_root() {
  local w=$1 h=$2 x=$3 y0=$4 y1=$5 draw=()
  shift 5
  for c in "$@"; do
    draw+=(-fill "$c" -draw "rectangle $x,$y0 $x,$y1")
    x=$((x + 1))
  done
  convert -size "${w}x${h}" xc:'#3366CC' "${draw[@]}" "$E2E_TMP/stripes.png"
  display -window root "$E2E_TMP/stripes.png" || true  # ends with 1 even when the root shows it
}
