#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs screen_wayland_test (the Wayland screen backends) in the headless Wayland
# session of tests/e2e/wayland.sh ($E2E_WAYLAND), with the outputs the program
# names: natively, under XWayland, and natively with the first output turned
# each way (against grim's picture of the layout); then the scaled output moved
# to the left of the other, natively and under XWayland. Exits 77 (skipped)
# where the session cannot run.
#   screen_wayland.sh TEST_PROGRAM
set -euo pipefail

test_bin=$(readlink -f "${1:?usage: screen_wayland.sh TEST_PROGRAM}")
[[ -x "$test_bin" ]] || { echo "SKIP: $test_bin is not built"; exit 77; }
source "${E2E_WAYLAND:?the session library, tests/e2e/wayland.sh}"

# SCREEN_WAYLAND_OUTPUTS: other outputs (wl_start's form), for SCREEN_WAYLAND_RUN.
wl_start --outputs "${SCREEN_WAYLAND_OUTPUTS:-$("$test_bin" --outputs)}"

# Qt's Wayland plugin leaks at exit (screen_wayland_lsan.supp); naming it takes
# the full unwinder. The suppressions go in the session's folder, which the
# session's programs see (write them again for each session).
lib_supp="$(dirname "$(readlink -f "$0")")/screen_wayland_lsan.supp"
shared=$(sed -n 's/.*suppressions=\([^:]*\).*/\1/p' <<< "${LSAN_OPTIONS:-}")
native_env=()
write_suppressions() {
  local supp="$WL_STATE/lsan.supp"
  cat "$lib_supp" > "$supp"
  if [[ -n "$shared" && -r "$shared" ]]; then cat "$shared" >> "$supp"; fi
  native_env=(LSAN_OPTIONS="suppressions=$supp:print_suppressions=0"
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0")
}
write_suppressions

if [[ -n "${SCREEN_WAYLAND_RUN:-}" ]]; then
  # For looking round the session by hand (benchmarks too): a command of its
  # own in the session, in place of the tests.
  wl_run "${native_env[@]}" bash -c "$SCREEN_WAYLAND_RUN"
  exit $?
fi

rc=0
echo "== native Wayland"
wl_run "${native_env[@]}" "$test_bin" || rc=1
echo "== XWayland"
wl_run_x "$test_bin" || rc=1

# Every output at scale 1: device pixels are then the layout's, as grim's
# picture has them.
wl_swaymsg output HEADLESS-2 scale 1 > /dev/null
for turn in 90 180 270 flipped flipped-90 flipped-180 flipped-270; do
  echo "== first output turned: $turn"
  wl_swaymsg output HEADLESS-1 transform "$turn" > /dev/null
  # The wallpaper is drawn anew for the turned output: wait until two pictures
  # in a row agree.
  wl_grim "$WL_STATE/grim.png"
  for _ in $(seq 30); do
    sleep 0.1
    wl_grim "$WL_STATE/again.png"
    cmp -s "$WL_STATE/grim.png" "$WL_STATE/again.png" && break
    mv "$WL_STATE/again.png" "$WL_STATE/grim.png"
  done
  wl_run "${native_env[@]}" SCREEN_WAYLAND_GRIM="$WL_STATE/grim.png" \
    "$test_bin" --gtest_filter='WaylandScreenCopy.TurnedOutputMatchesGrim' || rc=1
done

# The scaled output left of the other: their device rectangles moved apart.
wl_stop
export SCREEN_WAYLAND_LAYOUT=apart
wl_start --outputs "$("$test_bin" --outputs)"
write_suppressions
echo "== native Wayland, the scaled output on the left"
wl_run "${native_env[@]}" "$test_bin" || rc=1
echo "== XWayland, the scaled output on the left"
wl_run_x "$test_bin" || rc=1
exit $rc
