#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Dovetint on a Wayland desktop (a headless sway, HEADLESS-1 1280x1024 at
# scale 1 and HEADLESS-2 1024x768 at scale 2 to its right), natively and
# through XWayland, each in a session of its own: the mini window's rounded
# corners show the wallpaper (a translucent window: a window shape cuts
# nothing of what a Wayland window shows); the picker takes the exact
# one-pixel stripe under the pointer on the scale-2 output, and the mini
# window's swatch shows it. With no way to read the screen, the screen button
# says so and takes nothing.
set -euo pipefail
source "$E2E_WAYLAND"
wl_start
E2E_STATE=$WL_STATE source "$E2E_LIB"

# The layout point at the centre of device pixel DX,DY of HEADLESS-2.
at2() { awk -v x="$1" -v y="$2" 'BEGIN { printf "%.4f %.4f\n", 1280 + (x + 0.5) / 2, (y + 0.5) / 2 }'; }
mini_pixel() { wl_layout_pixel $((MX + $1)) $((MY + $2)); }

run() {
  local platform=$1 x y code
  echo "--- $platform"
  if [[ $platform == wayland ]]; then wl_spawn "$BIN_DIR/dovetint"; else wl_spawn_x "$BIN_DIR/dovetint"; fi
  local pid=$WL_LAST_PID
  wl_wait_window Dovetint
  MX=$WX MY=$WY
  expect_soon "top-left corner shows the wallpaper" "$(wl_stripe HEADLESS-1 "$MX" "$MY")" mini_pixel 0 0
  expect_eq "bottom-right corner shows the wallpaper" "$(wl_stripe HEADLESS-1 $((MX + 114)) $((MY + 104)))" \
    "$(mini_pixel 114 104)"
  expect_eq "the skin inside is not the wallpaper" "no" \
    "$([[ "$(mini_pixel 57 5)" == "$(wl_stripe HEADLESS-1 $((MX + 57)) $((MY + 5)))" ]] && echo yes || echo no)"

  # The picker; the swatch (Shower) on HEADLESS-2 stands right of the label.
  wl_click $((MX + 50)) $((MY + 90))
  if [[ $platform == wayland ]]; then read -r x y < <(at2 301 201); code=$(wl_stripe HEADLESS-2 301 201)
  else read -r x y < <(at2 300 200); code=$(wl_stripe HEADLESS-2 300 200); fi
  wait_until "the picker's swatch on HEADLESS-2" swatch_found "$x" "$y" "$code"
  wl_pointer click left
  expect_soon "the mini window's swatch" "$code" mini_pixel 80 46
  # The code the pick put in the code box, copied by "Копировать"'s Ctrl+C and
  # read back by a Wayland program (through XWayland from X's clipboard: sway
  # hands an X program's copy on only once an X window has had the focus).
  # A click on the code box first gives the mini window the keyboard.
  wl_click $((MX + 30)) $((MY + 46))
  if [[ $platform == wayland ]]; then
    wl_key -M ctrl -k c -m ctrl
    expect_soon "the code copied, read by wl-paste" "#$code" wl_paste
  else
    wl_xkey ctrl+c
    expect_soon "the code copied, read from X's clipboard" "#$code" wl_xpaste
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
# swatch_found X Y CODE: the pointer onto X,Y; the picker's label row on
# HEADLESS-2 holds the colour CODE somewhere right of the label's text.
swatch_found() {
  local shot="$WL_STATE/row.png" c
  wl_move "$(awk -v x="$1" 'BEGIN { printf "%.4f", x - 0.1 }')" "$2"
  wl_move "$1" "$2"
  wl_grim "$shot" -o HEADLESS-2
  c=$(convert "$shot" -crop 1024x1+0+20 -depth 8 txt:- 2>/dev/null | grep -ci "#$3" || true)
  [[ $c -ge 20 ]]
}

run wayland
wl_stop
wl_start
run xcb

echo "--- no way to read the screen"
wl_spawn SUITE_SCREEN=none "$BIN_DIR/dovetint"
wl_wait_window Dovetint
# The message box, titled as the program: a second window of that name.
dovetint_windows() {
  wl_swaymsg -r -t get_tree | jq '[recurse(.nodes[]?, .floating_nodes[]?) | select(.pid != null and .name == "Dovetint")] | length'
}
# sway lists a new window a little before it hands it the pointer, and a click
# in between is lost: the screen button is clicked again until the message
# shows (while it shows, the mini window takes no click).
message_after_click() {
  [[ "$(dovetint_windows)" == 2 ]] && return 0
  wl_click $((WX + 50)) $((WY + 90))
  E2E_TIMEOUT=1 try_until eval '[[ "$(dovetint_windows)" == 2 ]]'
}
wait_until "the mini window and its message" message_after_click
expect_eq "windows: the mini window and its message" 2 "$(dovetint_windows)"
