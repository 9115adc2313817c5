#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Input in the headless Wayland session: the virtual pointer reaches the window
# under a layout point at the right place (fractions kept, on the scale-2
# output too), with the right button, held between commands for a drag; the
# wheel; keys typed with wtype; the same for a client through Xwayland.
set -euo pipefail
source "$E2E_WAYLAND"
wl_start --outputs 1280x1024+0+0@1,1024x768+1280+0@2
E2E_STATE=$WL_STATE source "$E2E_LIB"

# Native clients, one full screen on each output.
wl_spawn "$BIN_DIR/wayland_probe" --title left --screen HEADLESS-1
left=$WL_LAST_LOG
left_pid=$WL_LAST_PID
wl_spawn "$BIN_DIR/wayland_probe" --title right --screen HEADLESS-2
right=$WL_LAST_LOG
wl_wait_window left
expect_eq "left window" "0 0 1280 1024" "$WX $WY $WW $WH"
wl_wait_window right
expect_eq "right window" "1280 0 512 384" "$WX $WY $WW $WH"
wl_expect_line "$left" "size 1280 1024 1"
wl_expect_line "$right" "size 512 384 2"

# Layout point -> window point: the left window's edges, the right one's
# fractions (quarter pixels are device pixels and halves at scale 2).
while read -r lx ly button log want; do
  wl_click "$lx" "$ly" "$button"
  wl_expect_line "${!log}" "press $want"
  wl_expect_line "${!log}" "release $want"
done <<'CLICKS'
0.5 0.5 left left 0.5 0.5 1
1279.5 1023.5 left left 1279.5 1023.5 1
640 512 right left 640 512 3
1280.5 0.5 left right 0.5 0.5 1
1300.25 20.75 middle right 20.25 20.75 2
1791.5 383.5 right right 511.5 383.5 3
CLICKS

# A drag: the button stays held across separate commands.
wl_move 1300 40
wl_press
wl_move 1500 300
wl_release
wl_expect_line "$right" "press 20 40 1"
wl_expect_line "$right" "release 220 300 1"

# Relative motion, unaccelerated.
wl_move 1300 100
wl_pointer rmove 10.5 -20.25 click
wl_expect_line "$right" "press 30.5 79.75 1"

wl_move 1400 200
wl_scroll 3
wl_expect_line "$right" "wheel 3"
wl_scroll -1
wl_expect_line "$right" "wheel -1"

# Keys go to the window last clicked.
wl_click 1400 100
wl_key "qé"
wl_key -k Escape
wl_expect_line "$right" "key q"
wl_expect_line "$right" "key é"
wl_expect_line "$right" "key 16777216"
grep -q '^key' "$left" && fail "the left window got keys"

# Through Xwayland: an X client full screen on the left output, in place of the
# native one there. X reports whole pixels. sway puts an X window on the
# focused output, whatever screen it asks for.
kill "$left_pid"
wl_swaymsg focus output HEADLESS-1 >/dev/null
wl_spawn_x "$BIN_DIR/wayland_probe" --title xleft --screen XWAYLAND0
xleft=$WL_LAST_LOG
wl_wait_window xleft
expect_eq "X window" "0 0 1280 1024" "$WX $WY $WW $WH"
wl_expect_line "$xleft" "size 1280 1024 1"
wl_click 10.5 20.5
wl_expect_line "$xleft" "press 10 20 1"
wl_click 1000.5 700.5 right
wl_expect_line "$xleft" "release 1000 700 3"
wl_key "xz"
wl_expect_line "$xleft" "key x"
wl_expect_line "$xleft" "key z"
