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
sleep 0.5
window_geometry "$win"
at() { click_at $((WX + $1)) $((WY + $2)) "${3:-1}"; }

ER=(184 316)
PALETTE=(102 581)   # ToolButton4 "Стандартная палитра"

# The Cyrillic key is given a key code of its own before the program needs it, so
# the key press never races a change of the keyboard map.
spare=$(xmodmap -pke | awk 'NF == 3 { k = $2 } END { print k }')
xmodmap -e "keycode $spare = Cyrillic_ka"
at_exit 'xmodmap -e "keycode $spare =" 2>/dev/null'
sleep 0.5

# The context menu of the red box: "Выделить всё" (the last item), then, in the
# menu opened again, the copy item by the key of "К". The clipboard has no owner
# until the program copies.
copied=""
for attempt in 1 2 3; do
  at "${ER[@]}" 3
  sleep 0.7
  xdotool key Up Return
  sleep 0.3
  at "${ER[@]}" 3
  sleep 0.7
  [[ -n "${E2E_SHOTS:-}" ]] && import -window root "$E2E_SHOTS/tavlin_box_menu.png"
  xdotool key Cyrillic_ka
  for _ in $(seq 20); do
    copied=$(clipboard)
    [[ -n "$copied" ]] && break
    sleep 0.1
  done
  [[ -n "$copied" ]] && break
  xdotool key Escape
done
expect_eq "red copied through the Russian menu" "30" "$copied"

at "${PALETTE[@]}"
dialog=$(wait_window "Выбор цвета")
sleep 0.3
[[ -n "${E2E_SHOTS:-}" ]] && import -window root "$E2E_SHOTS/tavlin_colour_dialog.png"
xdotool windowactivate --sync "$dialog" key Escape
for _ in $(seq 30); do
  xdotool search --onlyvisible --name "^Выбор цвета\$" >/dev/null 2>&1 || break
  sleep 0.1
done

xdotool windowactivate --sync "$win" key alt+F4
wait_gone "$E2E_LAST_PID"
echo "ok: Qt's texts in Russian"
