#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tavlin's ruler on a real X server with a window manager: shown by the main
# window's button where tavlin.ini keeps it, shaped like an L (the coloured root
# window shows through the cut-out on a screenshot, and the pointer there is over
# the root window, not the ruler), its width handle dragged with the pointer, moved
# by dragging a scale, the arrow and Page Down keys, "Закрыть" from its menu (the
# button released, nothing written), and shown again where the button last hid it.
source "$E2E_LIB"

bin=$(program_copy tavlin)
ini="$(dirname "$bin")/tavlin.ini"
printf '[Ruler]\nTop=300\nLeft=500\nHeight=300\nWidth=400\nAlways=1\n' >"$ini"

ROOT=20B2AA
xsetroot -solid "#$ROOT"
at_exit 'xsetroot -solid black 2>/dev/null'
root_id=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')

start_program "$bin"
pid=$E2E_LAST_PID
main=$(wait_window "Tavlin Final 1.5")
settle "$main"
window_geometry "$main"
MX=$WX MY=$WY
ruler_button() { click_at $((MX + 238)) $((MY + 581)); }   # ToolButton28 "Линейка"
ruler_shown() { xdotool search --onlyvisible --name '^Линейка$' >/dev/null 2>&1; }

# ruler_at X Y W H: waits for the ruler's window there; sets WX WY WW WH.
ruler_place() { window_geometry "$RID"; echo "$WX $WY $WW $WH"; }
ruler_at() {
  expect_soon "ruler at" "$1 $2 $3 $4" ruler_place
  window_geometry "$RID"
}
shot() { SHOT="$E2E_TMP/shot.png"; import -window root "$SHOT"; [[ -n "${E2E_SHOTS:-}" ]] && cp "$SHOT" "$E2E_SHOTS/$1.png"; true; }
# shot_pixel X Y: RRGGBB of the last screenshot.
shot_pixel() {
  convert "$SHOT" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | head -n1 | tr 'a-f' 'A-F'
}
# window_under X Y: the top-level window the pointer is over there.
window_under() {
  xdotool mousemove --sync "$1" "$2"
  printf '0x%x' "$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')"
}
# drag FROM_X FROM_Y TO_X TO_Y: the left button held from one point to the other,
# through a first step of one pixel to the right. A move handed to the window
# manager follows only the motion after the manager took it: halfway, the
# pointer moves (to and fro by a pixel) until the ruler follows, and at the end
# the ruler must follow again before the button goes up.
drag() {
  local was mx=$((($1 + $3) / 2)) my=$((($2 + $4) / 2))
  was=$(ruler_place)
  xdotool mousemove --sync "$1" "$2" mousedown 1
  xdotool mousemove --sync $(($1 + 1)) "$2"
  _half=0
  halfway() {
    _half=$((1 - _half))
    xdotool mousemove --sync $((mx + _half)) "$my"
    [[ "$(ruler_place)" != "$was" ]]
  }
  wait_until "the ruler to follow the drag" halfway
  was=$(ruler_place)
  xdotool mousemove --sync "$3" "$4"
  soon_other "the ruler to follow the drag to its end" "$was" ruler_place >/dev/null
  xdotool mouseup 1
}

ruler_button
RID=$(wait_window "Линейка")
ruler_at 500 300 400 300

# The L: the scales are painted (white, a black long tick at 100, the black edge),
# the cut-out shows the root window and the pointer there is over the root window.
shot ruler_shown
expect_eq "top scale background" FFFFFF "$(shot_pixel $((WX + 151)) $((WY + 46)))"
expect_eq "tick at 100" 000000 "$(shot_pixel $((WX + 100)) $((WY + 5)))"
expect_eq "no tick at 101" FFFFFF "$(shot_pixel $((WX + 101)) $((WY + 5)))"
expect_eq "left scale's edge" 000000 "$(shot_pixel "$WX" $((WY + 150)))"
expect_eq "root window in the cut-out" "$ROOT" "$(shot_pixel $((WX + 200)) $((WY + 150)))"
expect_eq "root window next to the scales" "$ROOT" "$(shot_pixel $((WX + 61)) $((WY + 61)))"
expect_eq "pointer in the cut-out is over the root window" "$root_id" "$(window_under $((WX + 200)) $((WY + 150)))"
[[ "$(window_under $((WX + 200)) $((WY + 30)))" != "$root_id" ]] || fail "pointer on the top scale is over the root window"

# The width handle (10 x 28 at width - 14, 16): the right edge follows the pointer.
drag $((WX + WW - 9)) $((WY + 30)) $((WX + 650)) $((WY + 40))
ruler_at 500 300 650 300
shot ruler_widened
expect_eq "right end of the widened top scale" 000000 "$(shot_pixel $((WX + 649)) $((WY + 30)))"
expect_eq "root window right of it" "$ROOT" "$(shot_pixel $((WX + 650)) $((WY + 30)))"
expect_eq "root window in the wider cut-out" "$ROOT" "$(shot_pixel $((WX + 600)) $((WY + 200)))"
expect_eq "root window below the top scale" "$ROOT" "$(shot_pixel $((WX + 600)) $((WY + 60)))"

# Dragged by the left scale: the window manager moves it with the pointer, from
# the first step on.
drag $((WX + 30)) $((WY + 200)) $((WX + 30 - 150)) $((WY + 200 + 80))
ruler_at $((500 - 151)) 380 650 300

# Keys: the drag left the ruler with the focus.
xdotool key --delay 30 Right Right Right Right Right Right Right Right Right Right
ruler_at $((349 + 10)) 380 650 300
xdotool key --delay 30 Next Next Next Next Next Next Next Next Next Next
ruler_at 359 380 660 300

# "Закрыть", the last item of the right-click menu: hidden, nothing written.
cp "$ini" "$E2E_TMP/before.ini"
for attempt in 1 2 3; do
  click_at $((WX + 300)) $((WY + 30)) 3
  wait_popup "$pid"
  [[ $attempt == 1 ]] && shot ruler_menu
  xdotool key Up Return
  E2E_TIMEOUT=2 try_until not ruler_shown && break
  xdotool key Escape
done
ruler_shown && fail "the ruler is still shown after \"Закрыть\""
echo "ok: hidden by \"Закрыть\""
cmp -s "$ini" "$E2E_TMP/before.ini" || fail "\"Закрыть\" wrote tavlin.ini"
echo "ok: nothing written"

# One press of the button (released by "Закрыть") shows it again, where the file
# has it: the last hide by the button, not where "Закрыть" left it.
ruler_button
RID=$(wait_window "Линейка")
ruler_at 500 300 400 300

# Shown, it has the focus. Hidden by the button: written.
xdotool key --delay 30 Down Down End
ruler_at 500 302 400 301
ruler_button
E2E_TIMEOUT=2 try_until not ruler_shown || fail "the button did not hide the ruler"
expect_eq "written at the hide" "Top=302 Left=500 Height=301 Width=400 Always=1 " \
  "$(sed -n '/^\[Ruler\]/,/^\[/p' "$ini" | grep -E '^(Top|Left|Height|Width|Always)=' | tr '\n' ' ')"

xdotool windowactivate --sync "$main" key alt+F4
wait_gone "$pid"
expect_eq "written at the close" "Top=302 Left=500 Height=301 Width=400 Always=1 " \
  "$(sed -n '/^\[Ruler\]/,/^\[/p' "$ini" | grep -E '^(Top|Left|Height|Width|Always)=' | tr '\n' ' ')"
