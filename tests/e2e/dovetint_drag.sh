# SPDX-License-Identifier: GPL-3.0-or-later
# The palette dialog on a real X server, opened from the mini window: centred
# at its first showing, the hue frame and the colour frame dragged with the
# real pointer (confined to the square and put back on release), the arrows
# carrying the pointer, the title dragging the dialog, and OK returning the
# square's pixel to the mini window.
source "$E2E_LIB"
source "$(dirname "$0")/lib_dovetint.sh"

dv_start
expect_eq "dialog place" "406 297 467 429" "$DX $DY $WW $WH"
# Imported red 73, green 67, blue 112: hue 248, CUR_SAT 102, CUR_LIG 112.
expect_eq "code at start" "#494370" "$(dv_copied)"

# Hue frame: the press moves the pointer to the row of the current hue; the drag
# follows it down to hue 210.
xdotool mousemove --sync $((DX + 358)) $((DY + 150))
xdotool mousedown 1
expect_soon "pointer on the hue row" "$((DX + 358)) $((DY + 43 + 360 - 248))" pointer
xdotool mousemove $((DX + 358)) $((DY + 43 + 150))
xdotool mouseup 1
expect_eq "code at hue 210" "#435A70" "$(dv_copied)"
expect_soon "chosen colour shown" "435A70" pixel $((DX + 425)) $((DY + 259))

# Colour frame: pressed 20, 30 inside it, the pointer goes to the chosen pixel,
# stays inside the 257 x 257 square however far it is moved, and comes back to
# the pressed point of the frame on release.
sel_x=$((8 + 102)) sel_y=$((43 + 255 - 112))
xdotool mousemove --sync $((DX + sel_x + 20)) $((DY + sel_y + 30))
xdotool mousedown 1
expect_soon "pointer on the chosen pixel" "$((DX + sel_x)) $((DY + sel_y))" pointer
xdotool mousemove $((DX + 8 + 400)) $((DY + 43 + 400))
expect_soon "pointer kept at the square's far corner" "$((DX + 8 + 256)) $((DY + 43 + 256))" pointer
xdotool mousemove $((DX - 100)) $((DY + 43 + 64))
expect_soon "pointer kept at the square's left edge" "$((DX + 8)) $((DY + 43 + 64))" pointer
xdotool mousemove $((DX + 8 + 128)) $((DY + 43 + 64))
expect_soon "pointer free inside the square" "$((DX + 8 + 128)) $((DY + 43 + 64))" pointer
xdotool mouseup 1
expect_soon "pointer back on the pressed point" "$((DX + 8 + 128 + 20)) $((DY + 43 + 64 + 30))" pointer
expect_eq "code after the colour drag" "#5F8FBF" "$(dv_copied)"

# LIG_UP at (56, 1) of the selector's client: one step up, the pointer with it.
arrow_x=$((DX + 8 + 128 + 1 + 56 + 7)) arrow_y=$((DY + 43 + 64 + 1 + 1 + 7))
xdotool mousemove --sync "$arrow_x" "$arrow_y"
xdotool click 1
expect_soon "pointer carried by the arrow" "$arrow_x $((arrow_y - 1))" pointer
expect_eq "code one step lighter" "#6090C0" "$(dv_copied)"

# The title drags the dialog (one pixel right of and below the pressed point).
xdotool mousemove --sync $((DX + 200)) $((DY + 15))
old_x=$DX old_y=$DY
dialog_place() { window_geometry "$DV_WIN"; echo "$WX $WY"; }
xdotool mousedown 1
xdotool mousemove --sync $((DX + 150)) $((DY + 65))
soon_other "the dialog to follow its title" "$old_x $old_y" dialog_place >/dev/null
xdotool mousemove --sync $((DX + 100)) $((DY + 115))
expect_soon "dialog following the drag" "$((old_x - 99)) $((old_y + 101))" dialog_place
xdotool mouseup 1
dv_locate
expect_eq "dialog dragged by its title" "$((old_x - 99)) $((old_y + 101))" "$DX $DY"

# OK returns the square's pixel under the selector: typed grey 128 shows as 127.
dv_type_rgb 128 128 128
dv_click 44 400
expect_eq "result of OK" "#7F7F7F" "$(dv_result)"
dv_quit
