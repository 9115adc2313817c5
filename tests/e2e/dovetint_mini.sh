# SPDX-License-Identifier: GPL-3.0-or-later
# The mini window on a real X server over a coloured root window: centred,
# frameless, not above other windows, see-through outside its rounded corners
# and wherever its swatch is fuchsia (clicks there reach the root window); the
# code box read and written through its menu; the palette dialog's fuchsia
# shown as 254, 0, 255; "Отмена"; dragged by its background; the hover picture;
# minimised and closed by its own buttons.
source "$E2E_LIB"
source "$(dirname "$0")/lib_dovetint.sh"

ROOT=2E8B57
xsetroot -solid "#$ROOT"
dv_start_mini
expect_eq "mini window place" "582 459 115 105" "$MX $MY $WW $WH"
expect_eq "no frame" "" "$(xprop -id "$DV_MINI_WIN" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d '0, ')"
[[ "$(xprop -id "$DV_MINI_WIN" _NET_WM_STATE)" != *ABOVE* ]] || fail "mini window is above other windows"

# Start: empty code box, the first swatch.
expect_eq "code at start" "" "$(dv_mini_code)"
expect_eq "swatch at start" "494370" "$(dv_swatch)"
# The rounded corners show the root window; the skin's inside does not.
expect_eq "top-left corner" "$ROOT" "$(pixel "$MX" "$MY")"
expect_eq "bottom-right corner" "$ROOT" "$(pixel $((MX + 114)) $((MY + 104)))"
[[ "$(pixel $((MX + 57)) $((MY + 5)))" != "$ROOT" ]] || fail "title strip is see-through"

# A typed code shows at once.
dv_mini_click 30 46
xdotool key ctrl+a BackSpace
xdotool type --delay 30 '#ff8800'
expect_soon "swatch after typing #ff8800" "FF8800" dv_swatch
expect_eq "code read back" "#ff8800" "$(dv_mini_code)"

# Fuchsia chosen in the palette dialog: #FF00FF, painted 254, 0, 255.
dv_open_palette
dv_click 406 304 # the fuchsia quick colour
dv_click 44 400  # OK
expect_eq "code of the palette's fuchsia" "#FF00FF" "$(dv_result)"
expect_soon "palette's fuchsia painted" "FE00FF" dv_swatch
# "Отмена" brings back the swatch as the dialog opened.
dv_code_menu 1
expect_eq "code after Отмена" "#FF8800" "$(dv_mini_code)"
expect_soon "swatch after Отмена" "FF8800" dv_swatch

# Fuchsia pasted through "Вставить": the swatch shows the root window inside
# its pen, and a click there lands on what lies behind the window.
set_clipboard '#FF00FF'
dv_code_menu 3
expect_soon "see-through swatch" "$ROOT" dv_swatch
expect_eq "swatch pen" "000000" "$(pixel $((MX + 64)) $((MY + 37)))"
# (The window under the pointer, as X reports it: the root window or the
# window manager's frame of the mini window.)
under_pointer() {
  xdotool mousemove --sync "$1" "$2"
  eval "$(xdotool getmouselocation --shell)"
  echo "$WINDOW"
}
root_id=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
expect_eq "root window under the see-through swatch" "$((root_id))" "$(under_pointer $((MX + 87)) $((MY + 46)))"
[[ "$(under_pointer $((MX + 30)) $((MY + 46)))" != "$((root_id))" ]] || fail "the code box lets the mouse through"
expect_eq "root window under a corner" "$((root_id))" "$(under_pointer "$MX" "$MY")"
set_clipboard '#123456'
dv_code_menu 3
expect_eq "pasted code" "#123456" "$(dv_mini_code)"
expect_soon "swatch after the paste" "123456" dv_swatch

# The picker button lights up under the pointer.
# (The pointer is off the button: the menu above was opened on the code box.)
xdotool mousemove --sync $((MX + 57)) $((MY + 30))
plain=$(pixel $((MX + 100)) $((MY + 90)))
xdotool mousemove --sync $((MX + 57)) $((MY + 90))
soon_other "the hover picture" "$plain" pixel $((MX + 100)) $((MY + 90)) >/dev/null
xdotool mousemove --sync $((MX + 57)) $((MY + 30))
expect_soon "hover picture gone" "$plain" pixel $((MX + 100)) $((MY + 90))

# Dragged by the background: pressed on the title strip, moved by 100, 50.
xdotool mousemove --sync $((MX + 40)) $((MY + 8))
xdotool mousedown 1
# The press hands the move to the window manager; a busy machine can take a
# while to get there, and motion before it starts is not the window's: small
# moves until the window follows, then the whole move.
old_x=$MX old_y=$MY
mini_place() { window_geometry "$DV_MINI_WIN"; echo "$WX $WY"; }
follows() {
  _step=$((${_step:-0} + 1))
  xdotool mousemove --sync $((old_x + 70 + _step % 2)) $((old_y + 28))
  [[ "$(mini_place)" != "$old_x $old_y" ]]
}
wait_until "the window manager to move the mini window" follows
xdotool mousemove --sync $((old_x + 140)) $((old_y + 58))
expect_soon "mini window following the drag" "$((old_x + 100)) $((old_y + 50))" mini_place
xdotool mouseup 1
dv_locate_mini
expect_eq "dragged by the background" "$((old_x + 100)) $((old_y + 50))" "$MX $MY"
expect_eq "corner see-through after the move" "$ROOT" "$(pixel "$MX" "$MY")"
# The program knows where it is now: its swatch still answers to the menu.
expect_eq "code after the move" "#123456" "$(dv_mini_code)"

# Minimise, then back; close ends the program.
dv_mini_click 85 7
in_state() { [[ "$(xprop -id "$DV_MINI_WIN" WM_STATE 2>/dev/null)" == *"$1"* ]]; }
E2E_TIMEOUT=5 wait_until "the mini window minimised" in_state Iconic
xdotool windowactivate --sync "$DV_MINI_WIN" >/dev/null 2>&1 || xdotool windowmap --sync "$DV_MINI_WIN"
E2E_TIMEOUT=5 wait_until "the mini window shown again" in_state Normal
dv_locate_mini
dv_quit
xsetroot -solid '#000000'
