#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tavlin on a desktop of two monitors side by side, on a screen of its own: A
# 1280x1024 at 0,0 (the primary, where the window is) and B 1024x768 at 1280,128,
# which leaves the desktop without a monitor above and below B. Unscaled, then
# with Qt scaling B by 1.5: one-pixel stripes of distinct colours on B, taken
# exactly by the eyedropper, the magnifier and a palette release, also after
# arrow-key nudges, read back through the code field and the clipboard; the
# magnifier shows the stripes as sharp blocks, and black where its square
# leaves the monitors.
source "$E2E_LIB"
source "$(dirname "$E2E_LIB")/lib_tavlin_exact.sh"
exact_x_start --monitors A=1280x1024+0+0,B=1024x768+1280+128
X0=1601; Y0=400; YM=500
stripes "$X0" "$Y0" 200

for layout in "" "A=1;B=1.5"; do
  echo "== QT_SCREEN_SCALE_FACTORS='$layout'"
  tavlin_up 1 QT_SCREEN_SCALE_FACTORS="$layout"

  press_on "${EYEDROPPER[@]}"
  to $((X0 + 2)) "$YM"
  release
  expect_eq "eyedropper on stripe 2 of monitor B" "#${STRIPES[2]}" "$(copied_code)"
  press_on "${EYEDROPPER[@]}"
  to $((X0 + 2)) "$YM"
  xdotool key shift+Right Up Down Left
  wait_pointer $((X0 + 11)) "$YM"
  release
  expect_eq "eyedropper nudged ten right, one up and down, one left" "#${STRIPES[11]}" "$(copied_code)"

  press_on "${ZOOM[@]}"
  to $((X0 + 8)) "$YM"
  expect_soon "magnifier's marked pixel on monitor B" "${STRIPES[8]}" view_cursor
  expect_sharp_stripes 40
  xdotool key Right
  expect_soon "marked pixel after a nudge" "${STRIPES[9]}" view_cursor
  release
  expect_eq "magnifier nudged: the colour" "#${STRIPES[9]}" "$(copied_code)"

  # Two pixels below B's top edge: the view's upper part lies above B, on no
  # monitor, and is black; its lower part is B's root.
  press_on "${ZOOM[@]}"
  to 1500 130
  # shellcheck disable=SC2046
  expect_soon "above B: black" "000000" pixel $(dev 105 107)
  expect_eq "magnifier on B's top edge: the marked pixel" "$BACK" "$(view_cursor)"
  expect_eq "below the edge: B" "$BACK" "$(pixel $(dev 105 125))"
  release

  press_on "${PICTURE[@]}"
  to $((X0 + 1)) "$YM"
  release
  expect_eq "palette release on stripe 1 of monitor B" "#${STRIPES[1]}" "$(copied_code)"

  kill "$E2E_LAST_PID"
  wait "$E2E_LAST_PID" 2>/dev/null || true
done
