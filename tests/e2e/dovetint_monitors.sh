# The snapshot picker on two monitors of different sizes side by side (gaps
# above and below the smaller one): it freezes and covers both, reads exact
# one-pixel stripes on the second, black in the gap, and puts its label on the
# monitor that holds the pointer, stepping down that monitor's top tenth.
source "$E2E_LIB"
source "$(dirname "$0")/lib_dovetint.sh"

dv_own_server --monitors A=1280x1024+0+0,B=1024x768+1280+128
dv_stripes_root 2304 1024 1500 300 600 '#C00000' '#00C000' '#0000C0'

dv_start_mini
expect_eq "mini window on the primary monitor" "582 459" "$MX $MY"
dv_mini_click 57 90
wait_window "$DV_PICKER" >/dev/null
sleep 0.5
xsetroot -solid '#FF0000'
sleep 0.2
expect_eq "frozen on the first monitor" "3366CC" "$(pixel 5 1000)"
expect_eq "frozen on the second monitor" "3366CC" "$(pixel 2000 800)"
expect_eq "frozen stripe on the second monitor" "00C000" "$(pixel 1501 400)"
expect_eq "label on the first monitor (opened there)" "000000" "$(pixel 1 1)"

live_code() {
  xdotool key ctrl+c
  sleep 0.2
  clipboard
}
xdotool mousemove --sync 1500 400
sleep 0.2
expect_eq "code on the second monitor" "#C00000" "$(live_code)"
xdotool key Right
sleep 0.2
expect_eq "code after a nudge" "#00C000" "$(live_code)"
expect_eq "label on the second monitor" "000000" "$(pixel 1281 129)"
expect_eq "label gone from the first" "3366CC" "$(pixel 1 1)"
# The second monitor is 768 high: a tenth is 76, so the label steps to 22,
# 44, 66, 88 and back to its top.
for top in 22 44 66 88 0; do
  xdotool mousemove --sync 1300 $((128 + (top == 0 ? 88 : top - 22) + 11))
  sleep 0.3
  expect_eq "label at top $top of the second monitor" "000000" "$(pixel 1281 $((128 + top + 1)))"
done
xdotool mousemove --sync 1500 50
sleep 0.2
expect_eq "code in the gap above the second monitor" "#000000" "$(live_code)"
xdotool mousemove --sync 1502 400
sleep 0.2
xdotool click 1
sleep 0.5
[[ -z "$(xdotool search --onlyvisible --name "^$DV_PICKER\$" 2>/dev/null)" ]] || fail "picker still shown"
expect_eq "swatch of the picked pixel" "0000C0" "$(dv_swatch)"
expect_eq "picked code" "#0000C0" "$(dv_mini_code)"
dv_quit
