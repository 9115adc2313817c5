# The snapshot picker with Qt scaling the program by 2 on a 2560x2048 screen:
# the frozen screen shown one image pixel to one device pixel, the code of the
# device pixel under the pointer (also between two logical pixels, and after
# arrow-key nudges of one device pixel), the label stepping by its own height
# down the top tenth, the click handing the exact pixel to the mini window.
source "$E2E_LIB"
source "$(dirname "$0")/lib_dovetint.sh"

dv_own_server --screen 2560x2048
export QT_SCALE_FACTOR=2
dv_stripes_root 2560 2048 1200 300 700 '#C00000' '#00C000' '#0000C0' '#C0C000'

dv_start_mini
# 115 x 105 logical pixels, centred on the 1280 x 1024 logical screen.
expect_eq "mini window place" "1164 918 230 210" "$MX $MY $WW $WH"
# Its pixels are twice as big: (x, y) of the form is (MX + 2x, MY + 2y).
dv_click_at $((MX + 114)) $((MY + 180))
wait_window "$DV_PICKER" >/dev/null
sleep 0.5
xsetroot -solid '#FF0000'
sleep 0.2
# Frozen and unscaled: the stripes stand where they stood, each one device pixel.
for row in "1199 3366CC" "1200 C00000" "1201 00C000" "1202 0000C0" "1203 C0C000" "1204 3366CC"; do
  set -- $row
  expect_eq "frozen pixel at $1" "$2" "$(pixel "$1" 400)"
done

live_code() {
  xdotool key ctrl+c
  sleep 0.2
  clipboard
}
# 1201 is the right half of logical pixel 600.
while read -r x code; do
  xdotool mousemove --sync "$x" 400
  sleep 0.2
  expect_eq "code at device pixel $x" "$code" "$(live_code)"
done <<'ROWS'
1200 #C00000
1201 #00C000
1203 #C0C000
ROWS
while read -r keys where code; do
  xdotool key --delay 80 $keys
  sleep 0.3
  expect_eq "pointer after $keys" "$where" "$(pointer | tr ' ' ,)"
  expect_eq "code after $keys" "$code" "$(live_code)"
done <<'ROWS'
Left 1202,400 #0000C0
Left 1201,400 #00C000
shift+Right 1211,400 #3366CC
shift+Left 1201,400 #00C000
ROWS

# The label is 22 logical pixels high: 44 device pixels.
expect_eq "label at the top" "000000" "$(pixel 1 1)"
xdotool mousemove --sync 40 20
sleep 0.3
expect_eq "label one step down" "000000" "$(pixel 1 45)"
expect_eq "label gone from the top" "3366CC" "$(pixel 1 1)"
xdotool mousemove --sync 1201 400
sleep 0.2
xdotool click 1
sleep 0.5
[[ -z "$(xdotool search --onlyvisible --name "^$DV_PICKER\$" 2>/dev/null)" ]] || fail "picker still shown"
expect_eq "swatch of the picked pixel" "00C000" "$(pixel $((MX + 174)) $((MY + 92)))"
dv_click_at $((MX + 60)) $((MY + 92)) 3
sleep 0.3
xdotool key --delay 60 Down Down Return
sleep 0.3
expect_eq "picked code" "#00C000" "$(clipboard)"
dv_click_at $((MX + 202)) $((MY + 14))
wait_gone "$DV_PID"
