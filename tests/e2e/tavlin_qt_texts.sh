#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's own texts in Tavlin speak Russian: the colour dialog's title, and the context
# menu of a component box, whose "&Копировать" answers to its Cyrillic access key.
source "$E2E_LIB"

bin=$(program_copy tavlin)
ini="$(dirname "$bin")/tavlin.ini"
printf '[Color]\nColor=$00FF901E\n' >"$ini"

start_program "$bin"
win=$(wait_window "Tavlin Final 1.5")
settle "$win"
window_geometry "$win"
at() { click_at $((WX + $1)) $((WY + $2)) "${3:-1}"; }

ER=(184 316)
PALETTE=(102 581)   # ToolButton4 "Стандартная палитра"

# The Cyrillic key is given a key code of its own before the program needs it, so
# the key press never races a change of the keyboard map.
spare=$(xmodmap -pke | awk 'NF == 3 { k = $2 } END { print k }')
xmodmap -e "keycode $spare = Cyrillic_ka"
at_exit 'xmodmap -e "keycode $spare =" 2>/dev/null'
keysym_mapped() { xmodmap -pke | grep -q "^keycode *$spare = Cyrillic_ka"; }
wait_until "Cyrillic_ka on key code $spare" keysym_mapped

# The context menu of the red box: "Выделить всё" (the last item), then, in the
# menu opened again, the copy item by the key of "К". The clipboard has no owner
# until the program copies.
copied=""
for attempt in 1 2 3; do
  at "${ER[@]}" 3
  wait_popup "$E2E_LAST_PID"
  xdotool key Up Return
  wait_no_popup "$E2E_LAST_PID"
  # Eight pixels off the first click: two clicks on one spot in quick
  # succession are a double click, which opens no menu.
  at $((ER[0] + 8)) "${ER[1]}" 3
  wait_popup "$E2E_LAST_PID"
  [[ -n "${E2E_SHOTS:-}" ]] && import -window root "$E2E_SHOTS/tavlin_box_menu.png"
  xdotool key Cyrillic_ka
  has_copy() { copied=$(clipboard); [[ -n "$copied" ]]; }
  E2E_TIMEOUT=2 try_until has_copy && break
  xdotool key Escape
done
expect_eq "red copied through the Russian menu" "30" "$copied"

at "${PALETTE[@]}"
dialog=$(wait_window "Выбор цвета")
settle "$dialog"
[[ -n "${E2E_SHOTS:-}" ]] && import -window root "$E2E_SHOTS/tavlin_colour_dialog.png"
xdotool windowactivate --sync "$dialog" key Escape
E2E_TIMEOUT=3 wait_no_window "Выбор цвета"

xdotool windowactivate --sync "$win" key alt+F4
wait_gone "$E2E_LAST_PID"
echo "ok: Qt's texts in Russian"
