#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop portal of the headless Wayland session answers a non-interactive
# Screenshot with the whole layout: at the highest output scale, the scale-2
# output one image pixel to one device pixel; a layout of one scale-1 output
# comes back exactly as the screen copy (grim) reads it.
set -euo pipefail
source "$E2E_WAYLAND"
wl_start --outputs 1280x1024+0+0@1,1024x768+1280+0@2
E2E_STATE=$WL_STATE source "$E2E_LIB"

start=${EPOCHREALTIME/./}
wl_portal_shot "$WL_STATE/portal.png"
echo "portal answered in $(((${EPOCHREALTIME/./} - start) / 1000)) ms (portal started on demand)"
# The wlroots back end writes to a fixed path in the session's own /tmp.
[[ "$WL_PORTAL_URI" == file:///tmp/* ]] || fail "portal URI $WL_PORTAL_URI"
expect_eq "portal screenshot size" "3584x2048" "$(identify -format '%wx%h' "$WL_STATE/portal.png")"
for p in "0 0" "1 0" "255 9" "256 9" "1023 767"; do
  read -r dx dy <<<"$p"
  expect_eq "scale-2 output's device pixel $dx,$dy in the portal's picture" \
    "$(wl_stripe HEADLESS-2 "$dx" "$dy")" "$(wl_image_pixel "$WL_STATE/portal.png" $((2560 + dx)) "$dy")"
done

# Again, now that the portal runs.
start=${EPOCHREALTIME/./}
wl_portal_shot "$WL_STATE/portal2.png"
echo "portal answered again in $(((${EPOCHREALTIME/./} - start) / 1000)) ms"
wl_stop

wl_start --outputs 800x600+0+0@1
wl_portal_shot "$WL_STATE/portal.png"
wl_grim "$WL_STATE/grim.png"
expect_eq "portal screenshot size" "800x600" "$(identify -format '%wx%h' "$WL_STATE/portal.png")"
expect_eq "portal and screen copy differ in" "0" \
  "$(compare -metric AE "$WL_STATE/portal.png" "$WL_STATE/grim.png" null: 2>&1 || true)"
expect_eq "device pixel 799,599 in the portal's picture" "$(wl_stripe HEADLESS-1 799 599)" \
  "$(wl_image_pixel "$WL_STATE/portal.png" 799 599)"
