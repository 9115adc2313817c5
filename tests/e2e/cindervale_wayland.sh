#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cindervale's "&Screen" picker on a Wayland desktop (a headless sway with two
# outputs: HEADLESS-1 1280x1024 at scale 1, HEADLESS-2 1024x768 at scale 2 to
# its right), natively and through XWayland, through the compositor's screen
# copies and through the desktop portal (HEADLESS-2 alone there: the portal's
# shot of the layout has HEADLESS-1 enlarged and filtered): the frozen view covers both outputs,
# the pick is the exact wallpaper stripe under the pointer on each (one-pixel
# stripes: a column off shows in the blue), the arrow keys move a cross-hair
# one device pixel where the pointer cannot be warped, and the code copied is
# read back with wl-paste. With no way to read the screen, the button says so
# and picks nothing.
set -euo pipefail
source "$E2E_WAYLAND"
wl_start
E2E_STATE=$WL_STATE source "$E2E_LIB"

MAIN="Cindervale 2000 =)"
export XDG_CONFIG_HOME="$E2E_TMP/config"

# The colour label (HTMC, logical 0,16 69x17 of the pointer's output's corner),
# read at one of its device pixels.
label_1() { wl_output_pixel HEADLESS-1 20 24; }
label_2() { wl_output_pixel HEADLESS-2 40 48; }

# start PLATFORM [VAR=VALUE...]: Cindervale on PLATFORM (wayland or xcb).
start() {
  local platform=$1
  shift
  if [[ $platform == wayland ]]; then wl_spawn "$@" "$BIN_DIR/cindervale"; else wl_spawn_x "$@" "$BIN_DIR/cindervale"; fi
  PID=$WL_LAST_PID
}
# screen_button: "&Screen" clicked where the main window is now (the
# compositor shows it again on the output it likes). Its client area starts
# below the menu bar; the button is at 312,152 81x25 of it.
screen_button() {
  wl_wait_window "$MAIN"
  wl_click $((WX + 352)) $((WY + WH - 210 + 164))
}
stop() {
  kill "$PID" 2>/dev/null || true
  wait "$PID" 2>/dev/null || true
}

# open_picker: "&Screen" clicked; waits for the frozen view to take the
# pointer on HEADLESS-1, where its labels then stand.
open_picker() {
  screen_button
  wait_until "the picker's labels on HEADLESS-1" label_on_1
}
label_on_1() {
  point 100.5 900.5
  [[ "$(wl_output_pixel HEADLESS-1 60 3)" != "$(wl_stripe HEADLESS-1 60 3)" ]]
}

# pick_copied: clicks where the pick is, waits for the main window and prints
# the code its Copy button puts on the clipboard (clicked: an X window shown
# again need not have the keyboard).
pick_copied() {
  local before
  wl_pointer click left
  wl_wait_window "$MAIN"
  before=$(wl_paste)
  wl_click $((WX + 352)) $((WY + WH - 210 + 44))  # "C&opy", at 312,32 81x25
  soon_other "clipboard after Copy" "$before" wl_paste
}

# at DX DY S OX: the layout point at the centre of device pixel DX,DY of an
# output at scale S whose corner is OX,0.
at() { awk -v x="$1" -v y="$2" -v s="$3" -v o="$4" 'BEGIN { printf "%.4f %.4f\n", o + (x + 0.5) / s, (y + 0.5) / s }'; }

# point X Y: the pointer onto layout point X,Y. A jump onto another window is
# told by the entering alone; a move inside the same device pixel follows.
point() {
  wl_move "$(awk -v x="$1" 'BEGIN { printf "%.4f", x - 0.1 }')" "$2"
  wl_move "$1" "$2"
}

# label_at N X Y: the pointer onto layout point X,Y, then output HEADLESS-N's
# colour label; waiting on it also waits for the picker's window there to take
# the pointer (a window that comes under a still pointer hears of no move).
label_at() {
  point "$2" "$3"
  "label_$1"
}

run() {
  local platform=$1 path=$2 x y code
  echo "--- $platform through $path"
  start "$platform" SUITE_SCREEN="$path"
  open_picker

  # HEADLESS-2 at scale 2: natively an odd device pixel (inside a logical
  # one); through XWayland the pointer holds whole logical pixels, so even
  # device ones alone, and Right moves the cross-hair onto the odd column.
  if [[ $platform == wayland ]]; then
    code="#$(wl_stripe HEADLESS-2 301 201)"
    read -r x y < <(at 301 201 2 1280)
    expect_soon "label on HEADLESS-2" "${code#\#}" label_at 2 "$x" "$y"
  else
    code="#$(wl_stripe HEADLESS-2 301 200)"
    read -r x y < <(at 300 200 2 1280)
    expect_soon "label on HEADLESS-2 under the pointer" "$(wl_stripe HEADLESS-2 300 200)" label_at 2 "$x" "$y"
    wl_xkey Right
    expect_soon "label on HEADLESS-2 after Right" "${code#\#}" label_2
  fi
  expect_eq "pick on HEADLESS-2, copied" "$code" "$(pick_copied)"

  # The portal shoots the whole layout at its highest scale, HEADLESS-1 enlarged
  # and filtered by the compositor: its one-pixel stripes do not come back.
  if [[ $path == portal ]]; then
    stop
    return 0
  fi

  # HEADLESS-1: the pointer's pixel, then Shift+Right and Down by the cross-hair.
  open_picker
  read -r x y < <(at 601 401 1 0)
  expect_soon "label on HEADLESS-1" "$(wl_stripe HEADLESS-1 601 401)" label_at 1 "$x" "$y"
  if [[ $platform == wayland ]]; then wl_key -M shift -k Right -m shift -k Down; else wl_xkey shift+Right Down; fi
  code="#$(wl_stripe HEADLESS-1 611 402)"
  expect_soon "label after Shift+Right, Down" "${code#\#}" label_1
  expect_eq "pick on HEADLESS-1 after the nudges, copied" "$code" "$(pick_copied)"
  if [[ $platform == wayland ]]; then
    # sway hands the clipboard to X programs once an X window has the focus.
    wl_spawn_x "$BIN_DIR/wayland_probe" --title xprobe
    local probe=$WL_LAST_PID
    wl_wait_window xprobe
    wl_click $((WX + 10)) $((WY + 10))
    expect_soon "read by X programs" "$code" wl_xpaste
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
  else
    expect_soon "read by X programs" "$code" wl_xpaste
  fi
  stop
}

# Each in a session of its own.
first=1
for platform in wayland xcb; do
  for path in screencopy portal; do
    [[ -n $first ]] || { wl_stop; wl_start; }
    first=""
    run "$platform" "$path"
  done
done

# No way to read the screen: "&Screen" says so in a message box and picks
# nothing; the main window stays.
echo "--- no way to read the screen"
start wayland SUITE_SCREEN=none
has_window() {
  wl_swaymsg -r -t get_tree | jq -e --arg n "$1" '[recurse(.nodes[]?, .floating_nodes[]?) | select(.name == $n)] | length > 0' >/dev/null
}
# sway lists a new window a little before it hands it the pointer, and a click
# in between is lost: "&Screen" is clicked again until the message shows
# (while it shows, the main window takes no click).
message_after_click() {
  has_window "Cindervale 2k =)" && return 0
  screen_button
  E2E_TIMEOUT=1 try_until has_window "Cindervale 2k =)"
}
wait_until "the message box" message_after_click
echo "ok: the message box is shown"
wl_wait_window "$MAIN"
echo "ok: the main window stays"
stop
