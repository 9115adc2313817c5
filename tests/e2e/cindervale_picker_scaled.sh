# The screen picker with Qt scaling by 2 on a 2560x2048 screen: it shows the
# frozen screen one image pixel to one device pixel (a patch of one-pixel colours
# exact in a screenshot), and every pick reads the device pixel under the
# pointer, odd ones too, which no whole logical pixel can reach; the arrow keys
# move the pointer one device pixel (Shift: ten) and the colour label follows.
# Each pick is read back from the code box through the clipboard.
source "$E2E_LIB"
source "$(dirname "$0")/lib_cindervale.sh"
cv_own_server --screen 2560x2048
export QT_SCALE_FACTOR=2

PX=1801
PY=1501
cv_root_patches 2560x2048 "$PX,$PY"
expect_eq "patch on the root" "$(cv_patch_code 3 5 | tr -d '#')" "$(pixel $((PX + 3)) $((PY + 5)))"
cv_start

# The colour label: logical 20, 24 of the picker is device 40, 48.
label() { pixel 40 48; }

cv_open_picker
import -window root "$E2E_TMP/picker.png"
[[ -n "${CV_SHOTS:-}" ]] && cp "$E2E_TMP/picker.png" "$CV_SHOTS/picker_scale2.png"
expect_eq "patch as the picker shows it (first wrong pixel)" "" "$(cv_patch_wrong "$E2E_TMP/picker.png" "$PX" "$PY")"
expect_eq "picker's window" "0,0 2560x2048" "$(window_geometry "$(wait_window Form2)"; echo "$WX,$WY ${WW}x$WH")"
for cell in "1 0" "0 1" "3 3"; do
  read -r i j <<<"$cell"
  xdotool mousemove $((PX + i)) $((PY + j))
  sleep 0.3
  expect_eq "label over column $i row $j" "$(cv_patch_code "$i" "$j" | tr -d '#')" "$(label)"
done
expect_eq "pick at an odd device pixel" "$(cv_patch_code 3 3)" "$(cv_pick_here)"

cv_open_picker
xdotool mousemove "$PX" "$PY"
sleep 0.3
expect_eq "label over the patch's corner" "$(cv_patch_code 0 0 | tr -d '#')" "$(label)"
xdotool key Right
sleep 0.2
expect_eq "pointer after Right" "$((PX + 1)),$PY" "$(cv_pointer)"
expect_eq "label after Right" "$(cv_patch_code 1 0 | tr -d '#')" "$(label)"
xdotool key Down Down Right
sleep 0.3
expect_eq "pointer after Down Down Right" "$((PX + 2)),$((PY + 2))" "$(cv_pointer)"
expect_eq "label after Down Down Right" "$(cv_patch_code 2 2 | tr -d '#')" "$(label)"
xdotool key shift+Right
sleep 0.3
expect_eq "pointer after Shift+Right" "$((PX + 12)),$((PY + 2))" "$(cv_pointer)"
expect_eq "label off the patch" "3366CC" "$(label)"
xdotool key shift+Left Up
sleep 0.3
expect_eq "pointer after Shift+Left Up" "$((PX + 2)),$((PY + 1))" "$(cv_pointer)"
expect_eq "label back on the patch" "$(cv_patch_code 2 1 | tr -d '#')" "$(label)"
expect_eq "pick after the nudges" "$(cv_patch_code 2 1)" "$(cv_pick_here)"
kill -0 "$CV_PID" 2>/dev/null || fail "the program ended"
