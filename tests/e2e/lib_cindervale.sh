# SPDX-License-Identifier: GPL-3.0-or-later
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
  wait_focus "$CV_WIN"
}

# cv_file_menu KEY: picks an item of the File menu by its access key
# ("a" always on top, "x" exit).
cv_file_menu() {
  cv_activate
  xdotool key alt+f
  wait_popup "$CV_PID"
  xdotool key "$1"
  wait_no_popup "$CV_PID"
}

# cv_above: 1 when the main window is above others (the window manager's
# state), else 0.
cv_above() { xprop -id "$CV_WIN" _NET_WM_STATE 2>/dev/null | grep -c _NET_WM_STATE_ABOVE || true; }
# cv_above_not WAS: the main window, found again, is shown and its above state is not WAS.
cv_above_not() {
  CV_WIN=$(window_named "$CV_MAIN")
  [[ -n "$CV_WIN" && "$(cv_above)" != "$1" ]]
}

# cv_toggle_on_top: "&Always on top"; waits until the window manager has the
# window's new state (the window may be re-created: CV_WIN is found again).
cv_toggle_on_top() {
  local was
  was=$(cv_above)
  cv_file_menu a
  wait_until "stay on top to change from $was" cv_above_not "$was"
}

# cv_type_code TEXT: replaces the code box's text by typing.
cv_type_code() {
  cv_activate
  click_at $((CX + 200)) $((CY + 60))
  xdotool key ctrl+a
  xdotool type --delay 30 "$1"
}

# cv_copied: presses Copy and prints the clipboard.
cv_copied() {
  cv_activate
  copied xdotool key alt+o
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

# wm_state WIN: the window's WM_STATE ("Normal", "Iconic", or nothing).
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: *//p'; }

# cv_command1: clicks "&More >>" / "<< &Less" (Alt+L is also "Co&lor Name:")
# and waits for the grid window to be shown or hidden by it.
# (The pointer leaves the button first: xdotool's --sync waits for a move.)
cv_command1() {
  local shown=""
  window_shown "$CV_GRID" && shown=1
  cv_activate
  xdotool mousemove $((CX + 200)) $((CY + 200))
  click_at $((CX + 352)) $((CY + 132))
  if [[ -n "$shown" ]]; then wait_no_window "$CV_GRID"; else wait_window "$CV_GRID" >/dev/null; fi
}

# cv_own_server ARGS...: an X server of this test's own with openbox
# (xserver.sh start ARGS: --screen WxH, --monitors ...) in place of the group's,
# stopped when the test ends.
cv_own_server() { own_x_server --wm "$@"; }

# A patch of 10 x 10 device pixels, each of a colour of its own: column I, row J
# is #RRGGBB with RR = 20 + 10 I, GG = 20 + 10 J (hexadecimal) and BB = 80.
# cv_patch_code I J prints that colour's code.
cv_patch_code() { printf '#%02X%02X80' $((0x20 + 16 * $1)) $((0x20 + 16 * $2)); }

# cv_root_patches WxH X,Y...: the root window blue (#3366CC) with a patch whose
# top-left pixel is X,Y for each X,Y given.
cv_root_patches() {
  local size=$1 at x y i j
  shift
  local args=(-size "$size" xc:'#3366CC')
  for at in "$@"; do
    x=${at%,*}
    y=${at#*,}
    for i in $(seq 0 9); do
      for j in $(seq 0 9); do
        args+=(-fill "$(cv_patch_code "$i" "$j")" -draw "point $((x + i)),$((y + j))")
      done
    done
  done
  convert "${args[@]}" "$E2E_TMP/root.png"
  display -window root "$E2E_TMP/root.png" || true  # ends with 1 even when the root shows it
}

# cv_patch_wrong SHOT X Y: the first pixel of the patch at X,Y that the
# screenshot SHOT does not show exactly ("I,J is #RRGGBB"); nothing when all
# hundred are right.
cv_patch_wrong() {
  local i j c
  convert "$1" -crop "10x10+$2+$3" +repage -depth 8 txt:- |
    sed -n 's/^\([0-9]*\),\([0-9]*\):.*#\([0-9A-Fa-f]\{6\}\).*/\1 \2 \3/p' |
    while read -r i j c; do
      if [[ "#${c^^}" != "$(cv_patch_code "$i" "$j")" ]]; then
        echo "$i,$j is #$c"
        break
      fi
    done
}

# cv_open_picker: "&Screen" from the keyboard; waits for the picker and for its
# code label painted in the corner of the monitor holding the pointer (the
# label's face where the screen showed another colour).
cv_open_picker() {
  local x y was
  read -r x y < <(corner_of_pointer)
  was=$(pixel $((x + 1)) $((y + 1)))
  cv_activate
  xdotool key alt+s
  wait_window "Form2" >/dev/null
  soon_other "the picker's code label at $((x + 1)),$((y + 1))" "$was" pixel $((x + 1)) $((y + 1)) >/dev/null
}

# cv_pick_here: clicks the picker where the pointer is, waits for the main
# window and prints the code it copies.
cv_pick_here() {
  xdotool click 1
  CV_WIN=$(wait_window "$CV_MAIN")
  cv_copied
}

# cv_pointer: where the pointer is, as X,Y.
cv_pointer() { xdotool getmouselocation | sed -n 's/^x:\([0-9]*\) y:\([0-9]*\) .*/\1,\2/p'; }
