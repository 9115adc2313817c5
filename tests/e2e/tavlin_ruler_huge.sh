#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tavlin's ruler with sizes in tavlin.ini far beyond the screen's: shown by the
# main window's button at the screen's size, on the screen (both scales and the
# size handles in reach), and the size shown is what the button writes back.
source "$E2E_LIB"

bin=$(program_copy tavlin)
ini="$(dirname "$bin")/tavlin.ini"
printf '[Ruler]\nTop=-3000\nLeft=40000\nHeight=99999\nWidth=99999\nAlways=1\n' >"$ini"
read -r SW SH < <(xdpyinfo | sed -n 's/.*dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')

start_program "$bin"
main=$(wait_window "Tavlin Final 1.5")
window_geometry "$main"
MX=$WX MY=$WY
ruler_button() { click_at $((MX + 238)) $((MY + 581)); }   # ToolButton28 "Линейка"

ruler_button
rid=$(wait_window "Линейка" 10)
for _ in $(seq 50); do
  window_geometry "$rid"
  [[ "$WX $WY $WW $WH" == "0 0 $SW $SH" ]] && break
  sleep 0.1
done
[[ -n "${E2E_SHOTS:-}" ]] && import -window root "$E2E_SHOTS/tavlin_ruler_huge.png"
expect_eq "the ruler" "0 0 $SW $SH" "$WX $WY $WW $WH"

# Hidden by the button: what was shown is written.
window_geometry "$main"
MX=$WX MY=$WY
ruler_button
for _ in $(seq 50); do
  grep -q "^Width=$SW" "$ini" && break
  sleep 0.1
done
expect_eq "the ruler written" "Top=0 Left=0 Height=$SH Width=$SW" \
  "$(sed -n '/^\[Ruler\]/,/^\[/{/^\(Top\|Left\|Height\|Width\)=/p}' "$ini" | tr -d '\r' | tr '\n' ' ' | sed 's/ $//')"
xdotool windowactivate --sync "$main" key alt+F4
wait_gone "$E2E_LAST_PID" 20
echo "ok: a huge stored ruler opens at the screen's size on the screen"
