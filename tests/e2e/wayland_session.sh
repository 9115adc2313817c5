#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The headless Wayland session itself: two outputs side by side (scale 1 and 2)
# where they were asked for, the wallpaper's known pixels where wl_stripe says,
# read through the screen-copy protocol (grim), also under the pointer, Xwayland
# answering with the same layout, and nothing left running once the session is
# stopped.
set -euo pipefail
source "$E2E_WAYLAND"

start=${EPOCHREALTIME/./}
wl_start --outputs 1280x1024+0+0@1,1024x768+1280+0@2
echo "session up in $(((${EPOCHREALTIME/./} - start) / 1000)) ms"
E2E_STATE=$WL_STATE source "$E2E_LIB"

# The outputs as sway reports them: mode (device pixels), scale, and the place
# and logical size in the layout.
outputs=$(wl_swaymsg -r -t get_outputs | jq -r 'sort_by(.name)[] |
  "\(.name) \(.current_mode.width)x\(.current_mode.height) @\(.scale) \(.rect.x),\(.rect.y) \(.rect.width)x\(.rect.height)"')
expect_eq "outputs" "HEADLESS-1 1280x1024 @1 0,0 1280x1024
HEADLESS-2 1024x768 @2 1280,0 512x384" "$outputs"
expect_eq "layout box" "0,0,1792,1024" "$WL_LAYOUT"

# Device pixels of each output: corners, both sides of a stripe, both sides of
# the tile's edge (255/256), read one output at a time at its own resolution.
check_output() {
  local name=$1 w=$2 h=$3 shot="$WL_STATE/$1.png" p dx dy
  wl_grim "$shot" -o "$name"
  expect_eq "$name screenshot size" "${w}x${h}" "$(identify -format '%wx%h' "$shot")"
  for p in "0 0" "1 0" "0 1" "2 3" "255 7" "256 7" "257 300" "$((w - 1)) 0" "0 $((h - 1))" "$((w - 1)) $((h - 1))"; do
    read -r dx dy <<<"$p"
    expect_eq "$name device pixel $dx,$dy" "$(wl_stripe "$name" "$dx" "$dy")" "$(wl_image_pixel "$shot" "$dx" "$dy")"
  done
}
check_output HEADLESS-1 1280 1024
check_output HEADLESS-2 1024 768

# Layout points to device pixels: the scale-2 output's logical pixel 100,50
# holds device pixels 200..201, 100..101.
while read -r lx ly name dx dy; do
  wl_output_at "$lx" "$ly" || fail "no output at $lx,$ly"
  expect_eq "output at $lx,$ly" "$name $dx $dy" "$WL_AT_NAME $WL_AT_DX $WL_AT_DY"
  expect_eq "pixel at layout $lx,$ly" "$(wl_stripe "$name" "$dx" "$dy")" "$(wl_layout_pixel "$lx" "$ly")"
done <<'POINTS'
1279.5 1023.5 HEADLESS-1 1279 1023
1280 0 HEADLESS-2 0 0
1380.25 50.25 HEADLESS-2 200 100
1380.75 50.75 HEADLESS-2 201 101
1791.5 383.5 HEADLESS-2 1023 767
POINTS
if wl_output_at 1500 500; then fail "a point below the scale-2 output is on $WL_AT_NAME"; fi

# The pointer leaves no mark: headless outputs draw it into what screen copies
# read, and the session's cursors are transparent.
wl_move 100.5 100.5
expect_eq "pixel under the pointer" "$(wl_stripe HEADLESS-1 100 100)" "$(wl_layout_pixel 100.5 100.5)"
expect_eq "pixel by the pointer's tip" "$(wl_stripe HEADLESS-1 103 108)" "$(wl_layout_pixel 103.5 108.5)"
wl_move 1380.25 50.25
expect_eq "pixel under the pointer at scale 2" "$(wl_stripe HEADLESS-2 200 100)" "$(wl_layout_pixel 1380.25 50.25)"

# The whole layout in one screen copy comes at the highest scale.
wl_grim "$WL_STATE/layout.png"
expect_eq "layout screenshot size" "3584x2048" "$(identify -format '%wx%h' "$WL_STATE/layout.png")"

# Xwayland: root's X clients get in from outside the session (lib.sh's DISPLAY
# is Xwayland's), and see the outputs in logical pixels.
expect_eq "lib.sh display" "$WL_DISPLAY" "$DISPLAY"
monitors=$(xrandr --listmonitors | sed -n 's/^ *[0-9]*: [+*]*\([^ ]*\) \([0-9]*\)\/[0-9]*x\([0-9]*\)\/[0-9]*+\([0-9]*\)+\([0-9]*\).*/\2x\3+\4+\5/p' | sort)
expect_eq "Xwayland monitors" "1280x1024+0+0
512x384+1280+0" "$monitors"

# Stopping leaves nothing: no process of the session, no folder.
state=$WL_STATE
pid1=$WL_PID1
wl_spawn "$BIN_DIR/wayland_probe"
probe=$WL_LAST_PID
wl_wait_window wayland_probe
wl_stop
kill -0 "$pid1" 2>/dev/null && fail "the session's first process still runs"
kill -0 "$probe" 2>/dev/null && fail "a client of the session still runs"
left=$(pgrep -f -- "$state" || true)
expect_eq "processes left" "" "$left"
[[ ! -e "$state" ]] || fail "the session folder is still there"
echo "ok: session stopped"

# Fractional scales: the layout the harness works out (for the pointer's
# absolute motion and wl_output_at) is the one sway makes, which cuts logical
# sizes down to whole pixels.
wl_start --outputs 1000x700+0+0@1.5,800x600+667+0@1.25
rects=$(wl_swaymsg -r -t get_outputs | jq -r 'sort_by(.name)[] | "\(.rect.x),\(.rect.y) \(.rect.width)x\(.rect.height)"')
expect_eq "fractional outputs" "0,0 ${WL_OUTPUT_LW[0]}x${WL_OUTPUT_LH[0]}
667,0 ${WL_OUTPUT_LW[1]}x${WL_OUTPUT_LH[1]}" "$rects"
expect_eq "fractional layout box" "0,0,1307,480" "$WL_LAYOUT"
if wl_output_at 666.5 10; then fail "layout point 666.5,10 is past HEADLESS-1 but on $WL_AT_NAME"; fi
echo "ok: no output at 666.5,10"
