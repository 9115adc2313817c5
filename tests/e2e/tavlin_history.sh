#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tavlin's history on the real program: two colours added (the button and the
# swatch's menu), kept in tavlin.txt over a restart, an entry picked from the open
# list and its code copied, then the list emptied through the real question box
# answered from the keyboard, first No, then Yes. The window stays on top of all
# others, and the question still opens above it.
source "$E2E_LIB"

bin=$(program_copy tavlin)
folder=$(dirname "$bin")
printf '[Color]\r\nColor=$00FF901E\r\nLang=0\r\n[Top]\r\nTop=1\r\n' >"$folder/tavlin.ini"

# Client coordinates of the controls.
SWATCH=(104 283)    # Panel1
LIGHTER=(76 416)    # ToolButton9
COPY=(172 416)      # ToolButton13
LIST=(104 467)      # ComboBox1, closed
LIST_SWATCH=(40 467)
DELETE_ALL=(101 495)  # ToolButton30
ADD=(179 495)         # ToolButton20

shot() { [[ -n "${E2E_SHOTS:-}" ]] && import -window root "$E2E_SHOTS/$1.png" || true; }

start_tavlin() {
  start_program "$bin"
  win=$(wait_window "Tavlin Final 1.5")
  settle "$win"
  window_geometry "$win"
}
at() { click_at $((WX + $1)) $((WY + $2)) "${3:-1}"; }
at_pixel() { pixel $((WX + $1)) $((WY + $2)); }
# above A B: window A stands above window B in the window manager's stacking order.
above() {
  local id i=0 a=-1 b=-1
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g'); do
    [[ $((id)) -eq $1 ]] && a=$i
    [[ $((id)) -eq $2 ]] && b=$i
    i=$((i + 1))
  done
  [[ $b -ge 0 && $a -gt $b ]]
}
copied_code() { copied at "${COPY[@]}"; }

# --- first run: add dodgerblue by the button, a lighter colour by the menu
start_tavlin
[[ -f "$folder/tavlin.txt" && ! -s "$folder/tavlin.txt" ]] || fail "no empty tavlin.txt created at start"
at "${ADD[@]}"
at "${LIGHTER[@]}"
lighter=$(copied_code)
[[ "$lighter" =~ ^#[0-9A-F]{6}$ && "$lighter" != "#1E90FF" ]] || fail "lighter colour's code: '$lighter'"
at "${SWATCH[@]}" 3
wait_popup "$E2E_LAST_PID"
xdotool key Up Up Return   # "Добавить в историю", above "Инвертировать цвет"
wait_no_popup "$E2E_LAST_PID"
xdotool windowactivate --sync "$win" key alt+F4
wait_gone "$E2E_LAST_PID"
expect_eq "tavlin.txt after the first run" "$(printf '#1E90FF;\r\n%s;\r\n' "$lighter" | od -c)" \
  "$(od -c <"$folder/tavlin.txt")"

# --- second run: the entries are back; pick entry 1 and copy its code
start_tavlin
empty=$(at_pixel "${LIST_SWATCH[@]}")   # the closed list with nothing selected
[[ "$empty" != "${lighter#\#}" && "$empty" != "1E90FF" ]] || fail "a swatch shows with nothing selected"
at "${LIST[@]}"
wait_popup "$E2E_LAST_PID"
shot tavlin_history_list
xdotool key Home Down Return
wait_no_popup "$E2E_LAST_PID"
expect_eq "code field after the pick" "$lighter" "$(copied_code)"
expect_soon "closed list shows entry 1's swatch" "${lighter#\#}" at_pixel "${LIST_SWATCH[@]}"
shot tavlin_history_picked

# --- delete all: No keeps the list, Yes empties it
at "${DELETE_ALL[@]}"
box=$(wait_window "Удаление списка")
settle "$box"
shot tavlin_history_question
above "$box" "$win" || fail "the question opened behind the window that stays on top"
xdotool windowactivate --sync "$box" key Escape
wait_no_window "Удаление списка"
# Nothing to wait for: the list must stay as it was; a time in which an
# emptied list would show.
hold_still 0.3
expect_eq "answered No: entry 1 still shown" "${lighter#\#}" "$(at_pixel "${LIST_SWATCH[@]}")"

at "${DELETE_ALL[@]}"
box=$(wait_window "Удаление списка")
settle "$box"
xdotool windowactivate --sync "$box" key Return
wait_no_window "Удаление списка"
expect_soon "answered Yes: the closed list is empty again" "$empty" at_pixel "${LIST_SWATCH[@]}"
xdotool windowactivate --sync "$win" key alt+F4
wait_gone "$E2E_LAST_PID"
expect_eq "tavlin.txt after delete all" "0" "$(stat -c %s "$folder/tavlin.txt")"
grep -q '^Color=\$00' "$folder/tavlin.ini" || fail "settings not written after the history"
echo "ok: history kept, picked, copied and deleted"
