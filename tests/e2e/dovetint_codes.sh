# SPDX-License-Identifier: GPL-3.0-or-later
# A code typed in each notation and read back through copy and the X clipboard;
# red, green and blue typed; the message boxes of bad input; the close button
# returns the colour as imported, which the mini window takes.
source "$E2E_LIB"
source "$(dirname "$0")/lib_dovetint.sh"

dv_start

# mode typed shown-and-copied
while read -r mode typed shown; do
  dv_mode "$mode"
  dv_type_code "$typed"
  expect_eq "notation $mode, typed $typed" "$shown" "$(dv_copied)"
done <<'ROWS'
1 #123456 #123456
2 #ffaa00 #FA0
3 0x123 0x112233
4 $00563412 $00563412
5 clred clRed
5 16711680 clBlue
1 #f80 #FF8800
ROWS

# A text that is no system number: the error in a message box, nothing changed.
dv_mode 4
dv_type_code "12z"
dv_close_box
dv_mode 1
expect_eq "colour kept after the error" "#FF8800" "$(dv_copied)"

# Red, green and blue: 200, 100, 50 shows the square's 198, 99, 50.
dv_type_rgb 200 100 50
expect_eq "code after typing 200, 100, 50" "#C66332" "$(dv_copied)"
# A letter: message B, the colour stays.
dv_type_rgb 25a 0 0
dv_close_box
expect_eq "colour kept after a bad box" "#C66332" "$(dv_copied)"

# Grey 128 shows as 127 in the boxes; the close button right away gives back
# the value imported, 128.
dv_type_rgb 128 128 128
expect_eq "grey 128 shown" "#7F7F7F" "$(dv_copied)"
dv_click 456 11
expect_eq "result of the close button" "#808080" "$(dv_result)"
dv_quit
