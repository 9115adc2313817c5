# SPDX-License-Identifier: GPL-3.0-or-later
# The snapshot picker with Qt scaling the program by 2 and by 1.5 on a
# 2560x2048 screen, and by 2 from an Xft.dpi of 192: the frozen screen shown one image pixel to one device
# pixel, the code of the device pixel under the pointer (also inside a logical
# pixel, and after arrow-key nudges of one device pixel), the label stepping by
# its own height, the click handing the exact pixel to the mini window.
source "$E2E_LIB"
source "$(dirname "$0")/lib_dovetint.sh"

dv_own_server --screen 2560x2048
dv_stripes_root 2560 2048 1200 300 700 '#C00000' '#00C000' '#0000C0' '#C0C000'


# at X Y: the screen point of the mini window's form point X, Y at this scale.
at() { awk -v s="$SCALE" -v mx="$MX" -v my="$MY" -v x="$1" -v y="$2" 'BEGIN { printf "%d %d", mx + x * s, my + y * s }'; }

# QT_SCALE_FACTOR 2 and 1.5, then the X resource Xft.dpi 192 (scale 2 again).
for how in 2 1.5 dpi192; do
  if [[ "$how" == dpi192 ]]; then
    unset QT_SCALE_FACTOR
    echo 'Xft.dpi: 192' | xrdb -merge
    SCALE=2
  else
    export QT_SCALE_FACTOR=$how
    SCALE=$how
  fi
  display -window root "$E2E_TMP/stripes.png" || true
  dv_start_mini
  # Centred on the screen, 115 x 105 logical pixels.
  expect_eq "mini window size at $how" \
    "$(awk -v s="$SCALE" 'BEGIN { printf "%d %d", 115 * s + 0.5, 105 * s + 0.5 }')" "$WW $WH"
  (( ${MX} * 2 + WW - 2560 <= 2 && ${MX} * 2 + WW - 2560 >= -2 )) || fail "not centred across at $how: $MX"
  dv_click_at $(at 57 90)
  dv_wait_picker
  # Frozen: no event to wait for, a time in which a live picture would show red.
  xsetroot -solid '#FF0000'
  hold_still 0.2
  # Frozen and unscaled: the stripes stand where they stood, each one device pixel.
  for row in "1199 3366CC" "1200 C00000" "1201 00C000" "1202 0000C0" "1203 C0C000" "1204 3366CC"; do
    set -- $row
    expect_eq "frozen pixel at $1 at $how" "$2" "$(pixel "$1" 400)"
  done
  while read -r x code; do
    xdotool mousemove --sync "$x" 400
    expect_soon "code at device pixel $x at $how" "$code" dv_live_code
  done <<'ROWS'
1200 #C00000
1201 #00C000
1203 #C0C000
1202 #0000C0
ROWS
  while read -r keys where code; do
    xdotool key --delay 80 $keys
    expect_soon "pointer after $keys at $how" "$where" pointer_xy
    expect_soon "code after $keys at $how" "$code" dv_live_code
  done <<'ROWS'
Left 1201,400 #00C000
Right 1202,400 #0000C0
shift+Right 1212,400 #3366CC
shift+Left 1202,400 #0000C0
Left 1201,400 #00C000
ROWS

  # The label is 22 logical pixels high.
  high=$(awk -v s="$SCALE" 'BEGIN { printf "%d", 22 * s }')
  expect_eq "label at the top at $how" "000000" "$(pixel 1 1)"
  xdotool mousemove --sync 40 10
  expect_soon "label one step down at $how" "000000" pixel 1 $((high + 2))
  expect_eq "label gone from the top at $how" "3366CC" "$(pixel 1 1)"
  xdotool mousemove --sync 1201 400
  xdotool click 1
  wait_no_window "$DV_PICKER"
  expect_soon "swatch of the picked pixel at $how" "00C000" pixel $(at 87 46)
  dv_click_at $(at 30 46) 3
  wait_popup "$DV_PID"
  xdotool mousemove_relative --sync -- -8 -8
  copied xdotool key --delay 60 Down Down Return >/dev/null
  expect_eq "picked code at $how" "#00C000" "$(clipboard)"
  dv_click_at $(at 101 7)
  wait_gone "$DV_PID"
done
