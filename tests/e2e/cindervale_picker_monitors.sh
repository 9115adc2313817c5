# SPDX-License-Identifier: GPL-3.0-or-later
# The screen picker on two monitors: the primary B (1280x1024) on the right and
# A (1024x768) left of it and 128 pixels lower. The picker freezes and covers
# both, one image pixel to one device pixel (a patch of one-pixel colours on
# each, exact in a screenshot); a pick on either reads the device pixel under
# the pointer, the labels stand in the corner of the monitor that holds the
# pointer, and the arrow keys carry the pointer across the edge between the
# monitors. Unscaled, then with Qt scaling B by 2 and A by 1.5. Each pick is read
# back from the code box through the clipboard.
source "$E2E_LIB"
source "$(dirname "$0")/lib_cindervale.sh"
cv_own_server --monitors B=1280x1024+1024+0,A=1024x768+0+128

AX=301 AY=401    # a patch on A
BX=1801 BY=501   # one on B
EX=1019 EY=601   # one across the edge: columns 0-4 on A, 5-9 on B
cv_root_patches 2304x1024 "$AX,$AY" "$BX,$BY" "$EX,$EY"

# run A_RATIO B_RATIO: one round of picks, Qt scaling A and B by these.
run() {
  local ra=$1 rb=$2 shot
  if [[ "$ra$rb" == "11" ]]; then unset QT_SCREEN_SCALE_FACTORS; else export QT_SCREEN_SCALE_FACTORS="B=$rb;A=$ra"; fi
  echo "--- A at $ra, B at $rb"
  # The colour label (logical 20, 24 of a monitor's corner) on A and on B.
  label_a() { pixel "$(awk "BEGIN { print int(20 * $ra) }")" "$(awk "BEGIN { print 128 + int(24 * $ra) }")"; }
  label_b() { pixel "$(awk "BEGIN { print 1024 + int(20 * $rb) }")" "$(awk "BEGIN { print int(24 * $rb) }")"; }
  cv_start

  xdotool mousemove 1500 900  # on B
  cv_open_picker
  shot="$E2E_TMP/picker_$ra-$rb.png"
  import -window root "$shot"
  [[ -n "${CV_SHOTS:-}" ]] && cp "$shot" "$CV_SHOTS/picker_monitors_$ra-$rb.png"
  expect_eq "patch on A as the picker shows it (first wrong pixel)" "" "$(cv_patch_wrong "$shot" "$AX" "$AY")"
  expect_eq "patch on B as the picker shows it (first wrong pixel)" "" "$(cv_patch_wrong "$shot" "$BX" "$BY")"
  expect_eq "patch across the edge as the picker shows it (first wrong pixel)" "" "$(cv_patch_wrong "$shot" "$EX" "$EY")"

  xdotool mousemove $((AX + 3)) $((AY + 1))
  expect_soon "label on A" "$(cv_patch_code 3 1 | tr -d '#')" label_a
  expect_eq "nothing of the label left on B" "3366CC" "$(label_b)"
  expect_eq "pick on A" "$(cv_patch_code 3 1)" "$(cv_pick_here)"

  cv_open_picker
  xdotool mousemove $((BX + 1)) $((BY + 6))
  expect_soon "label on B" "$(cv_patch_code 1 6 | tr -d '#')" label_b
  expect_eq "pick on B" "$(cv_patch_code 1 6)" "$(cv_pick_here)"

  cv_open_picker
  xdotool mousemove $((EX + 3)) $((EY + 2))
  expect_soon "label on A, by the edge" "$(cv_patch_code 3 2 | tr -d '#')" label_a
  xdotool key Right Right
  expect_soon "pointer across the edge" "$((EX + 5)),$((EY + 2))" cv_pointer
  expect_soon "label on B, across the edge" "$(cv_patch_code 5 2 | tr -d '#')" label_b
  expect_eq "A's corner frozen again" "3366CC" "$(label_a)"
  xdotool key shift+Down Up Right
  expect_soon "pointer after Shift+Down Up Right" "$((EX + 6)),$((EY + 11))" cv_pointer
  expect_soon "label below the patch" "3366CC" label_b
  xdotool key Up Up Left Left Left
  expect_soon "label on A again" "$(cv_patch_code 3 9 | tr -d '#')" label_a
  expect_eq "pick after the nudges" "$(cv_patch_code 3 9)" "$(cv_pick_here)"

  kill "$CV_PID"
  wait "$CV_PID" 2>/dev/null || true
}

run 1 1
run 1.5 2
