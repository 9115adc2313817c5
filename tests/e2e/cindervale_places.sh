# SPDX-License-Identifier: GPL-3.0-or-later
# Places under a window manager: the main window's client area stands where the
# form puts it with stay on top or not, and the grid window's frame stands beside
# the main window's frame, right or left, at start and after a reopen.
source "$E2E_LIB"
source "$(dirname "$0")/lib_cindervale.sh"

# The client area below the menu bar is at 5970, 4515 twips: 398, 301.
for ontop in F T; do
  cv_store "$ontop" "#000000" F
  cv_start
  settle "$CV_WIN"
  cv_locate
  expect_eq "client area with OnTop=$ontop" "398,301" "$CX,$CY"
  cv_activate
  xdotool key alt+F4
  wait_gone "$CV_PID"
done

# Shown at start, before the main window: its frame's top-left is the main
# frame's top-right, both framed by the window manager.
cv_store T "#000000" T
cv_start
grid=$(wait_window "$CV_GRID")
settle "$CV_WIN"
settle "$grid"
frame_geometry "$CV_WIN"; MX=$FX; MY=$FY; MW=$FW
frame_geometry "$grid"
expect_eq "grid frame at start" "$((MX + MW)),$MY" "$FX,$FY"
cv_locate
expect_eq "client area with the grid shown" "398,301" "$CX,$CY"

# Near the right edge: the grid goes left, its frame ending where the main
# window's begins; the same for a grid made anew after its close box.
xdotool windowmove "$CV_WIN" 800 300   # the grid no longer fits right of it
settle "$CV_WIN"
frame_geometry "$CV_WIN"; MX=$FX; MY=$FY
cv_locate
cv_command1   # "<< &Less": hidden
cv_command1   # "&More >>": shown again, placed anew
grid=$(wait_window "$CV_GRID")
settle "$grid"
frame_geometry "$grid"
expect_eq "grid frame left of the main window" "$MX,$MY" "$((FX + FW)),$FY"
xdotool windowactivate --sync "$grid" >/dev/null 2>&1 || true
xdotool key alt+F4
wait_no_window "$CV_GRID"
cv_activate
xdotool key alt+m
grid=$(wait_window "$CV_GRID")
settle "$grid"
frame_geometry "$grid"
expect_eq "new grid frame left of the main window" "$MX,$MY" "$((FX + FW)),$FY"
