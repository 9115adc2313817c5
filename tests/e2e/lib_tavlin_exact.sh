# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for Tavlin's exact-pick scripts (tavlin_exact_*.sh), sourced after
# lib.sh: an X server of the script's own (the size or the monitors the script
# needs, openbox on it), one-pixel stripes of distinct colours on the root, and
# Tavlin's controls at whatever scale Qt gives the window.

# The stripes, left to right, one device pixel each; the root around them is BACK.
STRIPES=(FF0000 00FF00 0000FF FFFF00 00FFFF FF00FF 800000 008000 000080 808000 008080 800080)
BACK=202020

# exact_x_start XVFB_OPTIONS...: a fresh Xvfb with openbox for this script,
# stopped when it exits (after the programs).
exact_x_start() { own_x_server --wm "$@"; }

# stripes X Y H: the root BACK, with the stripes at device columns X.. and rows
# Y..Y+H-1; checked back from the screen.
stripes() {
  local x=$1 y=$2 h=$3 size i args
  size=$(xdpyinfo | sed -n 's/.*dimensions: *\([0-9]*x[0-9]*\) pixels.*/\1/p')
  args=(-size "$size" "xc:#$BACK" +antialias)
  for i in "${!STRIPES[@]}"; do
    args+=(-fill "#${STRIPES[$i]}" -draw "rectangle $((x + i)),$y $((x + i)),$((y + h - 1))")
  done
  /usr/bin/convert "${args[@]}" -depth 8 "$E2E_TMP/root.ppm"
  display -window root "$E2E_TMP/root.ppm" || true  # sets the background; exits non-zero
  for i in "${!STRIPES[@]}"; do
    [[ "$(pixel $((x + i)) $((y + h / 2)))" == "${STRIPES[$i]}" ]] || fail "stripe $i is not on the root"
  done
  [[ "$(pixel $((x - 1)) $((y + h / 2)))" == "$BACK" ]] || fail "the root around the stripes"
}

# tavlin_up SCALE [ENV=VALUE...]: starts a fresh copy of Tavlin with the
# environment given; SCALE is the window's device pixels per logical pixel.
tavlin_up() {
  SCALE=$1
  shift
  local bin
  bin=$(program_copy tavlin)
  env "$@" "$bin" >"$E2E_TMP/tavlin.log" 2>&1 &
  E2E_LAST_PID=$!
  E2E_PIDS+=("$E2E_LAST_PID")
  TAVLIN_WIN=$(wait_window "Tavlin Final 1.5")
  settle "$TAVLIN_WIN"
  window_geometry "$TAVLIN_WIN"
}

# dev LX LY: the device pixel of the window's logical point (LX, LY), as "X Y".
dev() { awk -v x="$1" -v y="$2" -v s="$SCALE" -v wx="$WX" -v wy="$WY" \
  'BEGIN { printf "%d %d\n", wx + int(x * s + 0.5), wy + int(y * s + 0.5) }'; }

ZOOM=(33 581); EYEDROPPER=(169 581); COPY=(172 416); PICTURE=(314 147)

# The code field's text (HTML in a fresh folder) through the copy button.
copied_code() {
  # shellcheck disable=SC2046
  copied click_at $(dev "${COPY[@]}")
}
# press_on LX LY: the pointer onto the window's logical point, button 1 down.
press_on() {
  # shellcheck disable=SC2046
  xdotool mousemove --sync $(dev "$1" "$2")
  xdotool mousedown 1
}
release() { xdotool mouseup 1; }
# to X Y: the pointer to device pixel (X, Y).
to() { xdotool mousemove --sync "$1" "$2"; }

# The device rectangle of the magnifier's view (Image1: logical 9,20, 191 x 191):
# sets VX VY VW VH, one device pixel inside each edge (a fractional edge is drawn
# on either side of it).
view_rect() {
  read -r VX VY < <(dev 9 20)
  local ex ey
  read -r ex ey < <(dev 200 211)
  VX=$((VX + 1)); VY=$((VY + 1)); VW=$((ex - VX - 1)); VH=$((ey - VY - 1))
}

# The colour the view shows for the screen pixel under the pointer: inside the
# marker, on the enlarged pixel it frames.
view_cursor() {
  local x y
  read -r x y < <(dev 105 116)
  pixel "$x" "$y"
}

# view_row_runs LY: the colours along the view's row at logical height LY (in
# the view), as "RRGGBB:RUN" for each run of one colour, left to right.
view_row_runs() {
  local y
  view_rect
  read -r _ y < <(dev 0 $((20 + $1)))
  import -window root -crop "${VW}x1+${VX}+${y}" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'a-f' 'A-F' |
    awk '{ if ($1 == c) n++; else { if (n) printf "%s:%d ", c, n; c = $1; n = 1 } } END { printf "%s:%d\n", c, n }'
}

# expect_sharp_stripes LY: at zoom 2, the view's row at LY shows every stripe,
# in order, as one block each as wide as nearest-neighbour enlargement of 96
# pixels over the view's device width makes it (one of the two whole numbers
# round the quotient), and nothing but the stripes and the root: no blend of
# neighbours, no smoothing.
expect_sharp_stripes() {
  local runs lo
  view_rect
  runs=$(view_row_runs "$1")
  lo=$(((VW + 2) / 96))
  awk -v runs="$runs" -v stripes="${STRIPES[*]}" -v back="$BACK" -v lo="$lo" 'BEGIN {
    n = split(runs, r, " "); m = split(stripes, st, " ");
    k = 0; bad = "";
    for (i = 1; i <= n; i++) {
      split(r[i], cr, ":");
      if (cr[1] == back) continue;
      k++;
      if (cr[1] != st[k]) bad = bad " run " i " is " cr[1] " (stripe " k " is " st[k] ")";
      else if (cr[2] < lo || cr[2] > lo + 1) bad = bad " stripe " k " is " cr[2] " wide (" lo " or " lo + 1 ")";
    }
    if (k != m) bad = bad " " k " blocks for " m " stripes";
    if (bad != "") { print "view row: " runs; print bad; exit 1 }
  }' || fail "the magnifier's view is not the stripes as sharp blocks"
  echo "ok: the view shows ${#STRIPES[@]} sharp blocks of $lo or $((lo + 1)) device pixels"
}
