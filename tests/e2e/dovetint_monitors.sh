# SPDX-License-Identifier: GPL-3.0-or-later
# The snapshot picker on two monitors of different sizes side by side (gaps
# above and below the smaller one), unscaled and with Qt scaling them by 2 and
# 1.5: it freezes and covers both, one image pixel to one device pixel on each,
# reads exact one-pixel stripes on the second, and puts its label on the
# monitor that holds the pointer, stepping down that monitor's top tenth.
source "$E2E_LIB"
source "$(dirname "$0")/lib_dovetint.sh"

dv_own_server --monitors A=1280x1024+0+0,B=1024x768+1280+128
dv_stripes_root 2304 1024 1500 300 600 '#C00000' '#00C000' '#0000C0'

# at X Y: the screen point of the mini window's form point X, Y (on A).
at() { awk -v s="$SA" -v mx="$MX" -v my="$MY" -v x="$1" -v y="$2" 'BEGIN { printf "%d %d", mx + x * s, my + y * s }'; }
# px N S: N logical pixels at scale S, in device pixels.
px() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%d", n * s }'; }

# scales of A and B | the label's tops on B, logical (a tenth of B's height)
while read -r SA SB tops; do
  if [[ "$SA" == 1 && "$SB" == 1 ]]; then
    unset QT_SCREEN_SCALE_FACTORS
  else
    export QT_SCREEN_SCALE_FACTORS="A=$SA;B=$SB"
  fi
  display -window root "$E2E_TMP/stripes.png" || true
  dv_start_mini
  # Centred on the primary monitor.
  (( ${MX} * 2 + WW - 1280 <= 2 && ${MX} * 2 + WW - 1280 >= -2 )) || fail "not centred across A at $SA/$SB: $MX"
  (( ${MY} * 2 + WH - 1024 <= 2 && ${MY} * 2 + WH - 1024 >= -2 )) || fail "not centred down A at $SA/$SB: $MY"
  dv_click_at $(at 57 90)
  dv_wait_picker
  # Frozen: no event to wait for, a time in which a live picture would show red.
  xsetroot -solid '#FF0000'
  hold_still 0.2
  expect_eq "frozen on A at $SA/$SB" "3366CC" "$(pixel 5 1000)"
  expect_eq "frozen on B at $SA/$SB" "3366CC" "$(pixel 2000 800)"
  for row in "1499 3366CC" "1500 C00000" "1501 00C000" "1502 0000C0" "1503 3366CC"; do
    set -- $row
    expect_eq "frozen pixel at $1 on B at $SA/$SB" "$2" "$(pixel "$1" 400)"
  done
  expect_eq "label on A, opened there, at $SA/$SB" "000000" "$(pixel 1 1)"

  xdotool mousemove --sync 1500 400
  expect_soon "code on B at $SA/$SB" "#C00000" dv_live_code
  xdotool key Right
  expect_soon "code after a nudge on B at $SA/$SB" "#00C000" dv_live_code
  expect_soon "label on B at $SA/$SB" "000000" pixel 1281 129
  expect_eq "label gone from A at $SA/$SB" "3366CC" "$(pixel 1 1)"
  high=$(px 22 "$SB")
  last=0
  for top in $tops 0; do
    xdotool mousemove --sync 1300 $((128 + $(px "$last" "$SB") + high / 2))
    expect_soon "label at top $top of B at $SA/$SB" "000000" pixel 1281 $((128 + $(px "$top" "$SB") + 1))
    last=$top
  done
  # A nudge from B's top row into the gap above it reads black.
  xdotool mousemove --sync 1500 130
  xdotool key shift+Up
  expect_soon "code in the gap above B at $SA/$SB" "#000000" dv_live_code
  xdotool mousemove --sync 1502 400
  xdotool click 1
  wait_no_window "$DV_PICKER"
  expect_eq "swatch of the picked pixel at $SA/$SB" "0000C0" "$(pixel $(at 87 46))"
  dv_click_at $(at 30 46) 3
  wait_popup "$DV_PID"
  xdotool mousemove_relative --sync -- -8 -8
  copied xdotool key --delay 60 Down Down Return >/dev/null
  expect_eq "picked code at $SA/$SB" "#0000C0" "$(clipboard)"
  dv_click_at $(at 101 7)
  wait_gone "$DV_PID"
done <<'ROWS'
1 1 22 44 66 88
2 1.5 22 44 66
ROWS
