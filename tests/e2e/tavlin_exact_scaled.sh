#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tavlin where Qt scales the user interface, on a 2560x2048 screen of its own:
# QT_SCALE_FACTOR=2, then 1.5. One-pixel stripes of distinct colours on the root
# at odd device columns (inside a logical pixel); the eyedropper, the magnifier
# and a palette release each take the exact stripe, also after arrow-key nudges,
# read back through the code field and the clipboard; the magnifier's view shows
# the stripes as sharp blocks.
source "$E2E_LIB"
source "$(dirname "$E2E_LIB")/lib_tavlin_exact.sh"
exact_x_start --screen 2560x2048
X0=1801; Y0=900; YM=1000
stripes "$X0" "$Y0" 200

for scale in 2 1.5; do
  echo "== QT_SCALE_FACTOR=$scale"
  tavlin_up "$scale" QT_SCALE_FACTOR="$scale"

  # Eyedropper: a drag onto each of three stripes.
  for k in 3 4 11; do
    press_on "${EYEDROPPER[@]}"
    to $((X0 + k)) "$YM"
    release
    expect_eq "eyedropper on stripe $k" "#${STRIPES[$k]}" "$(copied_code)"
  done
  # ... and nudged by the arrow keys: two to the right, then ten and one back.
  press_on "${EYEDROPPER[@]}"
  to $((X0 + 3)) "$YM"
  xdotool key Right Right
  wait_pointer $((X0 + 5)) "$YM"
  release
  expect_eq "eyedropper nudged twice" "#${STRIPES[5]}" "$(copied_code)"
  press_on "${EYEDROPPER[@]}"
  to "$X0" "$YM"
  xdotool key shift+Right Left
  wait_pointer $((X0 + 9)) "$YM"
  release
  expect_eq "eyedropper nudged ten and back one" "#${STRIPES[9]}" "$(copied_code)"

  # Magnifier: held on stripe 7, the view's marked pixel is stripe 7, the view
  # shows all the stripes as sharp blocks; a nudge left moves both the view and
  # the colour onto stripe 6.
  press_on "${ZOOM[@]}"
  to $((X0 + 7)) "$YM"
  expect_soon "magnifier's marked pixel" "${STRIPES[7]}" view_cursor
  expect_sharp_stripes 40
  [[ "$scale" == 2 ]] && import -window root "$E2E_TMP/magnifier_scale2.png"
  xdotool key Left
  expect_soon "marked pixel after a nudge" "${STRIPES[6]}" view_cursor
  release
  expect_eq "magnifier nudged: the colour" "#${STRIPES[6]}" "$(copied_code)"

  # A press on the palette picture released on stripe 10.
  press_on "${PICTURE[@]}"
  to $((X0 + 10)) "$YM"
  release
  expect_eq "palette release on stripe 10" "#${STRIPES[10]}" "$(copied_code)"

  kill "$E2E_LAST_PID"
  wait "$E2E_LAST_PID" 2>/dev/null || true
done
[[ -n "${TAVLIN_EXACT_SHOTS:-}" ]] && cp "$E2E_TMP/magnifier_scale2.png" "$TAVLIN_EXACT_SHOTS/" || true
