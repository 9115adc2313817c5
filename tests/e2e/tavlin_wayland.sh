#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tavlin's eyedropper and magnifier in a Wayland session (the headless sway of
# wayland.sh), natively and through Xwayland: a click on the button freezes the
# desktop over both outputs, the click after it takes the stripe under the
# pointer, on the output at scale 1 and on the one at scale 2, exact to the
# device pixel (through Xwayland, where the pointer is read in X's pixels, to
# the top-left device pixel of the X pixel); an arrow key moves the pick one
# device pixel, and Escape brings back the colour held before. Read back
# through the copy button and the clipboard (natively wl-paste). The place
# kept in tavlin.ini is the same after each run (the compositor chose where the
# window stood). A click on the palette picture takes the window's own pixel.
# With no way to read the screen, each button says so and picks nothing. Exits 77 where the session cannot run.
set -euo pipefail
source "$E2E_WAYLAND"
wl_start --outputs 1280x1024+0+0@1,1024x768+1280+0@2
E2E_STATE=$WL_STATE source "$E2E_LIB"

# Qt's Wayland plugin leaks at exit (platform/tests/screen_wayland_lsan.supp),
# and with its data source the text last copied (QClipboard::setText's mime
# data, the plugin's own allocations left unnamed); its xdg-shell plugin the
# activation tokens a window asks for when it is activated. Naming them takes
# the full unwinder.
supp="$E2E_TMP/lsan.supp"
{
  cat "$(dirname "$(readlink -f "$0")")/../../platform/tests/screen_wayland_lsan.supp"
  echo "leak:QClipboard::setText"
  echo "leak:libxdg-shell.so"
} >"$supp"
shared=$(sed -n 's/.*suppressions=\([^:]*\).*/\1/p' <<<"${LSAN_OPTIONS:-}")
if [[ -n "$shared" && -r "$shared" ]]; then cat "$shared" >>"$supp"; fi
native_env=(LSAN_OPTIONS="suppressions=$supp:print_suppressions=0"
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0")

TITLE="Tavlin Final 1.5"
FROZEN="$TITLE — снимок экрана"
# The buttons, in the window's logical pixels (the first two named to freeze).
# shellcheck disable=SC2034
ZOOM=(33 581)
# shellcheck disable=SC2034
EYEDROPPER=(169 581)
COPY=(172 416)
PICTURE=(314 147)  # on the palette picture

# at_window LX LY: the layout point at the centre of the window's logical pixel.
at_window() { awk -v x="$1" -v y="$2" -v wx="$WX" -v wy="$WY" 'BEGIN { printf "%.2f %.2f\n", wx + x + 0.5, wy + y + 0.5 }'; }
# at_device NAME DX DY: the layout point at the centre of device pixel DX,DY of output NAME.
at_device() {
  local k=$((${1#HEADLESS-} - 1))
  awk -v dx="$2" -v dy="$3" -v ox="${WL_OUTPUT_X[$k]}" -v oy="${WL_OUTPUT_Y[$k]}" -v s="${WL_OUTPUT_S[$k]}" \
    'BEGIN { printf "%.4f %.4f\n", ox + (dx + 0.5) / s, oy + (dy + 0.5) / s }'
}
click_window() {
  # shellcheck disable=SC2046
  wl_click $(at_window "$1" "$2")
}
# The windows of the frozen desktop on show, as "X,Y,W,H" (layout), sorted:
# natively as sway lists them; through Xwayland as X has them (windows that
# bypass the window manager, which sway does not list), X's pixels being the
# layout's.
frozen_rects() {
  if [[ $MODE == native ]]; then
    _wl_enter swaymsg -r -t get_tree 2>/dev/null | jq -r --arg n "$FROZEN" \
      'recurse(.nodes[]?, .floating_nodes[]?) | select(.name == $n and .visible == true)
       | "\(.rect.x),\(.rect.y),\(.rect.width),\(.rect.height)"' | sort | tr '\n' ' '
    return
  fi
  local id
  for id in $(xdotool search --onlyvisible --name "^$FROZEN\$" 2>/dev/null); do
    window_geometry "$id"
    echo "$WX,$WY,$WW,$WH"
  done | sort | tr '\n' ' '
}
# Shown: a window over each whole output (a window that has come up but does
# not cover its output yet takes no pointer there).
OUTPUT_RECTS=$(for k in "${!WL_OUTPUT_NAMES[@]}"; do
  echo "${WL_OUTPUT_X[$k]},${WL_OUTPUT_Y[$k]},${WL_OUTPUT_LW[$k]},${WL_OUTPUT_LH[$k]}"; done | sort | tr '\n' ' ')
frozen_shown() { [[ "$(frozen_rects)" == "$OUTPUT_RECTS" ]]; }
frozen_gone() { [[ -z "$(frozen_rects)" ]]; }
# The frozen desktop gone. Through Xwayland the pointer is left alone a second
# more: a click at the moment its windows go (X has unmapped them, sway may not
# have let their surfaces go) leaves Xwayland handing the program no pointer
# events from then on, and nothing outside tells when that moment has passed.
unfrozen() {
  wait_until "the frozen desktop to go" frozen_gone
  if [[ $MODE == x ]]; then sleep 1; fi
}
# The code field's text, through the copy button and the clipboard: natively
# the Wayland one; through Xwayland the X one (sway hands an X program's copy
# on to Wayland only where an X window had the focus before, so wl-paste would
# test sway).
copied_code() {
  if [[ $MODE == x ]]; then
    copied click_window "${COPY[@]}"
    return
  fi
  wl_copy "-"
  click_window "${COPY[@]}"
  wait_until "the code copied" not clipboard_is_mark
  wl_paste
}
clipboard_is_mark() { [[ "$(wl_paste)" == "-" ]]; }
# point_at NAME DX DY: the pointer onto device pixel DX,DY of output NAME, from
# the pixel beside it (so that a window that has just come up under the pointer
# sees it move there).
point_at() {
  # shellcheck disable=SC2046
  wl_move $(at_device "$1" $(($2 + 1)) "$3")
  # shellcheck disable=SC2046
  wl_move $(at_device "$1" "$2" "$3")
}
# freeze BUTTON: a click on the button, and the frozen desktop over every output.
freeze() {
  local -n button=$1
  click_window "${button[@]}"
  wait_until "the frozen desktop" frozen_shown
}
# A click where the pointer is; the frozen desktop goes with it. sway lists the
# new windows over their outputs a moment before it hands them the pointer
# (until then a click reaches no window and changes nothing): the pointer moves
# in again and clicks until one is taken.
take_at() {
  for _ in $(seq 40); do
    point_at "$@"
    wl_pointer click left
    if E2E_TIMEOUT=1 try_until frozen_gone; then
      unfrozen
      return 0
    fi
  done
  fail "no click reached the frozen desktop"
}
# pick BUTTON NAME DX DY: the button clicked, the pixel taken.
pick() {
  freeze "$1"
  shift
  take_at "$@"
}
# Before keys: the pointer moved onto the pixel a few times over a moment, by
# when sway hands the new windows the pointer (nothing outside tells when).
settle_at() {
  for _ in 1 2 3 4; do
    point_at "$@"
    sleep 0.2
  done
}
# stripe_x NAME D: the device coordinate a pick at D on output NAME reads.
# Through Xwayland the pointer is read in X's pixels, the layout's, each of
# which covers SCALE x SCALE device pixels of a scaled output: the pick there
# is the top-left one of them.
stripe_x() {
  local k=$((${1#HEADLESS-} - 1)) d=$2 s
  if [[ $MODE == x ]]; then
    s=${WL_OUTPUT_S[$k]%.*}
    d=$((d - d % s))
  fi
  echo "$d"
}
# stripe NAME DX DY: the code of the wallpaper's pixel a pick at device pixel
# DX,DY of output NAME takes.
stripe() { echo "#$(wl_stripe "$1" "$(stripe_x "$1" "$2")" "$(stripe_x "$1" "$3")")"; }

# key NAME: a key for Tavlin (through Xwayland by XTEST, as wl_xkey tells why).
key() { if [[ $MODE == x ]]; then wl_xkey "$1"; else wl_key -k "$1"; fi; }

# keys: an arrow key moves the pick by one device pixel and the click takes it
# there; Escape gives up and the colour held before comes back.
keys() {
  freeze EYEDROPPER
  settle_at HEADLESS-2 501 301
  key Right
  key Down
  wl_pointer click left
  unfrozen
  # From the pixel the pointer picks (through Xwayland its X pixel's top-left
  # one), one device pixel right and down: natively 502,302, through Xwayland
  # 501,301, both off the X pixels' corners.
  nudged="#$(wl_stripe HEADLESS-2 $(($(stripe_x HEADLESS-2 501) + 1)) $(($(stripe_x HEADLESS-2 301) + 1)))"
  expect_eq "$spawn: arrows, scale 2" "$nudged" "$(copied_code)"

  # Escape gives up: the colour held before comes back.
  freeze ZOOM
  settle_at HEADLESS-1 1101 901
  key Escape
  unfrozen
  expect_eq "$spawn: Escape" "$nudged" "$(copied_code)"
}

# run_tavlin MODE: Tavlin natively (wl_spawn) or through Xwayland (wl_spawn_x).
run_tavlin() {
  local spawn=$1 bin ini
  bin=$(program_copy tavlin)
  ini="$(dirname "$bin")/tavlin.ini"
  printf '[Form]\nTop=123\nLeft=234\n' >"$ini"
  if [[ $spawn == wl_spawn ]]; then
    MODE=native
    wl_spawn "${native_env[@]}" "$bin"
  else
    MODE=x
    wl_spawn_x "$bin"
  fi
  local pid=$WL_LAST_PID log=$WL_LAST_LOG
  wl_wait_window "$TITLE"
  echo "window at $WX,$WY ${WW}x$WH"

  # The eyedropper: the stripe under the pointer on the scale-1 output, then on
  # the scale-2 one, an odd column and the even one beside it.
  pick EYEDROPPER HEADLESS-1 901 707
  expect_eq "$spawn: eyedropper, scale 1" "$(stripe HEADLESS-1 901 707)" "$(copied_code)"
  pick EYEDROPPER HEADLESS-2 301 201
  expect_eq "$spawn: eyedropper, scale 2" "$(stripe HEADLESS-2 301 201)" "$(copied_code)"
  pick EYEDROPPER HEADLESS-2 300 201
  expect_eq "$spawn: eyedropper, scale 2, the next column" "$(stripe HEADLESS-2 300 201)" "$(copied_code)"

  # The magnifier takes the same way.
  pick ZOOM HEADLESS-1 1001 33
  expect_eq "$spawn: magnifier, scale 1" "$(stripe HEADLESS-1 1001 33)" "$(copied_code)"
  pick ZOOM HEADLESS-2 777 555
  expect_eq "$spawn: magnifier, scale 2" "$(stripe HEADLESS-2 777 555)" "$(copied_code)"

  keys

  # A click on the palette picture takes the pixel the window shows there, read
  # from the window itself (the screen is not read live here).
  local shown
  shown="#$(wl_output_pixel HEADLESS-1 $((WX + PICTURE[0])) $((WY + PICTURE[1])))"
  click_window "${PICTURE[@]}"
  expect_eq "$spawn: palette picture" "$shown" "$(copied_code)"

  # Closed by the compositor: the settings are written, the place kept.
  wl_swaymsg "[title=\"^$TITLE\$\"] kill" >/dev/null
  wait_until "Tavlin to end" not alive "$pid"
  local rc=0
  wait "$pid" || rc=$?
  if ((rc != 0)); then
    grep -v '^DBG' "$log" | tail -n 40 >&2
    fail "$spawn: Tavlin ended with status $rc"
  fi
  expect_eq "$spawn: the place kept" "Top=123 Left=234 " \
    "$(sed -n '/^\[Form\]/,/^\[/p' "$ini" | grep -E '^(Top|Left)=' | tr '\n' ' ')"
}

# titled N: how many windows titled N sway shows.
titled() { _wl_enter swaymsg -r -t get_tree 2>/dev/null | jq --arg n "$1" \
  '[recurse(.nodes[]?, .floating_nodes[]?) | select(.name == $n and .visible == true)] | length'; }
message_shown() { [[ "$(titled "$TITLE")" == 2 ]]; }  # the main window and its message box

# unreadable: with no way to read the screen, each picking button says so in a
# message box over the main window and freezes nothing; the colour stays.
unreadable() {
  local bin b
  MODE=native
  bin=$(program_copy tavlin)
  wl_spawn "${native_env[@]}" SUITE_SCREEN=none "$bin"
  wl_wait_window "$TITLE"
  local wx=$WX wy=$WY
  for b in EYEDROPPER ZOOM; do
    WX=$wx WY=$wy freeze_or_message "$b"
    wait_until "the message" message_shown
    frozen_gone || fail "a frozen desktop with no screen to read"
    wl_key -k Return
    wait_until "the message to go" not message_shown
  done
  WX=$wx WY=$wy
  expect_eq "no screen: nothing picked" "#000000" "$(copied_code)"
  TAVLIN_PID=$WL_LAST_PID
}
# stop_tavlin: closed by the compositor, and ended (its copy is used again).
stop_tavlin() {
  wl_swaymsg "[title=\"^$TITLE\$\"] kill" >/dev/null
  wait_until "Tavlin to end" not alive "$TAVLIN_PID"
  wait "$TAVLIN_PID" 2>/dev/null || true
}
freeze_or_message() {
  local -n button=$1
  click_window "${button[@]}"
}

# Natively first: the X runs' copies come back on the Wayland clipboard later.
unreadable
stop_tavlin
run_tavlin wl_spawn
run_tavlin wl_spawn_x
