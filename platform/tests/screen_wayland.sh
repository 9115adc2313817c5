#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs screen_wayland_test (the Wayland screen backends) in a headless sway with
# its own D-Bus session and desktop portal, natively and under XWayland.
#
# As root it runs in a private mount namespace with its own /tmp (the portal
# writes its screenshots there), as an unprivileged user (sway refuses root);
# otherwise as the calling user. Exits 77 (skipped) where sway, the namespace or
# the test program are missing.
#   screen_wayland.sh TEST_PROGRAM
set -euo pipefail

test_bin=$(readlink -f "${1:?usage: screen_wayland.sh TEST_PROGRAM}")
[[ -x "$test_bin" ]] || { echo "SKIP: $test_bin is not built"; exit 77; }
for tool in sway swaybg dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

if [[ "${SCREEN_WAYLAND_INNER:-}" != 1 ]]; then
  self=$(readlink -f "$0")
  if [[ $(id -u) -eq 0 ]]; then
    user=${SCREEN_WAYLAND_USER:-nobody}
    id "$user" >/dev/null 2>&1 || { echo "SKIP: no user $user to run sway as"; exit 77; }
    unshare --mount --propagation private true 2>/dev/null || { echo "SKIP: no mount namespaces"; exit 77; }
    exec unshare --mount --propagation private bash -c '
      mount -t tmpfs -o mode=1777 tmpfs /tmp || exit 77
      exec setpriv --reuid "$1" --regid "$(id -g "$1")" --clear-groups \
        env SCREEN_WAYLAND_INNER=1 HOME=/tmp dbus-run-session -- bash "$2" "$3"' \
      bash "$user" "$self" "$test_bin"
  fi
  exec env SCREEN_WAYLAND_INNER=1 dbus-run-session -- bash "$self" "$test_bin"
fi

# Inside: a session of our own.
work=$(mktemp -d)
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1
export WLR_HEADLESS_OUTPUTS=${SCREEN_WAYLAND_OUTPUTS:-2}  # fewer for a benchmark of its own
export XDG_CURRENT_DESKTOP=sway XDG_SESSION_TYPE=wayland
unset DISPLAY WAYLAND_DISPLAY
QT_QPA_PLATFORM=offscreen "$test_bin" --session-files "$work/session"
echo "exec sh -c 'echo \"\$DISPLAY\" > $work/display'" >> "$work/session/sway.cfg"

sway -c "$work/session/sway.cfg" > "$work/sway.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  sock=$(cd "$XDG_RUNTIME_DIR" && ls wayland-* 2>/dev/null | grep -v lock | head -n1 || true)
  [[ -n "$sock" && -s "$work/display" ]] && break
  sleep 0.1
done
if [[ -z "${sock:-}" ]]; then
  cat "$work/sway.log" >&2
  echo "SKIP: sway did not start"
  exit 77
fi
export WAYLAND_DISPLAY=$sock
x_display=$(cat "$work/display")

# The portal: started by D-Bus on the first request, with this session's
# compositor; wlroots' portal needs PipeWire running (for its screen casts).
# Without them the portal's test is skipped.
if [[ -x /usr/libexec/xdg-desktop-portal && -x /usr/libexec/xdg-desktop-portal-wlr ]] &&
   command -v grim >/dev/null && command -v pipewire >/dev/null; then
  pipewire > "$work/pipewire.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do [[ -S "$XDG_RUNTIME_DIR/pipewire-0" ]] && break; sleep 0.1; done
  dbus-update-activation-environment WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE XDG_RUNTIME_DIR
else
  export SCREEN_WAYLAND_NO_PORTAL=1
fi

if [[ -n "${SCREEN_WAYLAND_RUN:-}" ]]; then
  # For looking round the session by hand: a command in place of the tests.
  export SCREEN_WAYLAND_X_DISPLAY=$x_display
  bash -c "$SCREEN_WAYLAND_RUN"
  exit $?
fi

rc=0
echo "== native Wayland"
# Qt's Wayland plugin leaks at exit; naming it takes the full unwinder.
supp="$work/lsan.supp"
cat "$(dirname "$(readlink -f "$0")")/screen_wayland_lsan.supp" > "$supp"
shared=$(sed -n 's/.*suppressions=\([^:]*\).*/\1/p' <<< "${LSAN_OPTIONS:-}")
if [[ -n "$shared" && -r "$shared" ]]; then cat "$shared" >> "$supp"; fi
LSAN_OPTIONS="suppressions=$supp:print_suppressions=0" \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0" \
  QT_QPA_PLATFORM=wayland "$test_bin" || rc=1
if [[ -n "$x_display" ]]; then
  echo "== XWayland ($x_display)"
  DISPLAY=$x_display QT_QPA_PLATFORM=xcb "$test_bin" || rc=1
else
  echo "sway has no XWayland: its run is left out"
fi
# Turned outputs, against grim's picture of the layout (every output at scale 1:
# device pixels are then the layout's).
if command -v grim >/dev/null && command -v swaymsg >/dev/null; then
  ipc=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock | head -n1)
  swaymsg -s "$ipc" output HEADLESS-2 scale 1 >/dev/null
  for turn in 90 180 270 flipped flipped-90 flipped-180 flipped-270; do
    echo "== first output turned: $turn"
    swaymsg -s "$ipc" output HEADLESS-1 transform "$turn" >/dev/null
    # The wallpaper is drawn anew for the turned output: wait until two
    # pictures in a row agree.
    grim "$work/grim.png"
    for _ in $(seq 30); do
      sleep 0.1
      grim "$work/again.png"
      cmp -s "$work/grim.png" "$work/again.png" && break
      mv "$work/again.png" "$work/grim.png"
    done
    LSAN_OPTIONS="suppressions=$supp:print_suppressions=0" \
      ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0" \
      SCREEN_WAYLAND_GRIM="$work/grim.png" QT_QPA_PLATFORM=wayland \
      "$test_bin" --gtest_filter='WaylandScreenCopy.TurnedOutputMatchesGrim' || rc=1
  done
fi
if [[ $rc -ne 0 ]]; then
  tail -n 30 "$work/sway.log" >&2
fi
exit $rc
