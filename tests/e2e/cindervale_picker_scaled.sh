# SPDX-License-Identifier: GPL-3.0-or-later
# The screen picker on a 2560x2048 screen that Qt scales: by 2 (QT_SCALE_FACTOR),
# by 1.5, and by 2 from the X resources' "Xft.dpi: 192". Each time it shows the
# frozen screen one image pixel to one device pixel (a patch of one-pixel colours
# exact in a screenshot), and every pick reads the device pixel under the
# pointer, also those that no whole logical pixel can reach; the arrow keys move
# the pointer one device pixel (Shift: ten) and the colour label follows. Each
# pick is read back from the code box through the clipboard.
source "$E2E_LIB"
source "$(dirname "$0")/lib_cindervale.sh"
cv_own_server --screen 2560x2048

PX=1801
PY=1501
cv_root_patches 2560x2048 "$PX,$PY"
expect_eq "patch on the root" "$(cv_patch_code 3 5 | tr -d '#')" "$(pixel $((PX + 3)) $((PY + 5)))"

# run NAME RATIO: one round, the scaling already set up; RATIO is what it makes.
run() {
  local name=$1 ratio=$2 shot
  echo "--- $name"
  # The colour label: logical 20, 24 of the picker.
  label() { pixel "$(awk "BEGIN { print int(20 * $ratio) }")" "$(awk "BEGIN { print int(24 * $ratio) }")"; }
  cv_start

  cv_open_picker
  shot="$E2E_TMP/picker_$name.png"
  import -window root "$shot"
  [[ -n "${CV_SHOTS:-}" ]] && cp "$shot" "$CV_SHOTS/picker_$name.png"
  expect_eq "patch as the picker shows it (first wrong pixel)" "" "$(cv_patch_wrong "$shot" "$PX" "$PY")"
  window_geometry "$(wait_window Form2)"
  [[ "$WX,$WY" == "0,0" && $WW -ge 2560 && $WH -ge 2048 ]] || fail "the picker covers $WX,$WY ${WW}x$WH"
  for cell in "1 0" "0 1" "3 3"; do
    read -r i j <<<"$cell"
    xdotool mousemove $((PX + i)) $((PY + j))
    expect_soon "label over column $i row $j" "$(cv_patch_code "$i" "$j" | tr -d '#')" label
  done
  expect_eq "pick at column 3 row 3" "$(cv_patch_code 3 3)" "$(cv_pick_here)"

  cv_open_picker
  xdotool mousemove "$PX" "$PY"
  expect_soon "label over the patch's corner" "$(cv_patch_code 0 0 | tr -d '#')" label
  xdotool key Right
  expect_soon "pointer after Right" "$((PX + 1)),$PY" cv_pointer
  expect_soon "label after Right" "$(cv_patch_code 1 0 | tr -d '#')" label
  xdotool key Down Down Right
  expect_soon "pointer after Down Down Right" "$((PX + 2)),$((PY + 2))" cv_pointer
  expect_soon "label after Down Down Right" "$(cv_patch_code 2 2 | tr -d '#')" label
  xdotool key shift+Right
  expect_soon "pointer after Shift+Right" "$((PX + 12)),$((PY + 2))" cv_pointer
  expect_soon "label off the patch" "3366CC" label
  xdotool key shift+Left Up
  expect_soon "pointer after Shift+Left Up" "$((PX + 2)),$((PY + 1))" cv_pointer
  expect_soon "label back on the patch" "$(cv_patch_code 2 1 | tr -d '#')" label
  expect_eq "pick after the nudges" "$(cv_patch_code 2 1)" "$(cv_pick_here)"

  kill "$CV_PID"
  wait "$CV_PID" 2>/dev/null || true
}

QT_SCALE_FACTOR=2 run scale2 2
QT_SCALE_FACTOR=1.5 run scale1_5 1.5
echo "Xft.dpi: 192" | xrdb -merge
run xft_dpi_192 2
