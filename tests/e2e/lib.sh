# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for the end-to-end scripts. Source with: source "$E2E_LIB"
set -euo pipefail
export DISPLAY=$(cat "$E2E_STATE/display")
unset XAUTHORITY

# A fresh folder for one run of a program; removed at exit.
E2E_TMP=$(mktemp -d)
E2E_PIDS=()
E2E_AT_EXIT=()

# at_exit COMMAND: runs COMMAND (a string) when the script ends, however it ends
# short of SIGKILL, after its programs and before its folder is removed; the
# last registered runs first (a script's own X server, registered first, is
# stopped last).
at_exit() { E2E_AT_EXIT+=("$1"); }

# e2e_cleanup: ends the programs the script started (SIGTERM, then SIGKILL for
# those still running five seconds later), runs the at_exit commands and
# removes the folder. Runs once.
e2e_cleanup() {
  local p i
  [[ -n "${E2E_CLEANED:-}" ]] && return 0
  E2E_CLEANED=1
  for p in "${E2E_PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${E2E_PIDS[@]}"; do
    for _ in $(seq 50); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  for ((i = ${#E2E_AT_EXIT[@]} - 1; i >= 0; i--)); do eval "${E2E_AT_EXIT[$i]}" || true; done
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT
# Interrupted or told to end: the same cleanup (bash runs no EXIT trap when a
# signal ends it). CTest's SIGKILL on a timeout leaves only the X servers'
# watchdogs to clean up (see xserver.sh).
trap 'exit 130' INT
trap 'exit 143' TERM HUP

fail() { echo "FAIL: $*" >&2; exit 1; }

# own_x_server XSERVER_ARGS...: the rest of the script runs on an X server of
# its own (xserver.sh start's options: --wm, --screen WxH, --monitors ...),
# stopped when the script ends, and by its watchdog when the script is killed.
own_x_server() {
  E2E_OWN_X="$E2E_TMP/own_x"
  at_exit '"$(dirname "$E2E_LIB")/xserver.sh" stop "$E2E_OWN_X"'
  "$(dirname "$E2E_LIB")/xserver.sh" start "$E2E_OWN_X" --owner $$ "$@" >/dev/null
  DISPLAY=$(cat "$E2E_OWN_X/display")
  export DISPLAY
}
# skip WHY: this build or machine cannot run the test (CTest reports it skipped).
skip() { echo "SKIP: $*" >&2; exit 77; }

# expect_eq WHAT EXPECTED ACTUAL
expect_eq() {
  if [[ "$2" != "$3" ]]; then fail "$1: expected '$2', got '$3'"; fi
  echo "ok: $1 = '$3'"
}

# wait_window NAME [TIMEOUT_S]: prints the window id of the first visible window
# whose title is exactly NAME.
wait_window() {
  local name=$1 t=${2:-20} id
  for _ in $(seq $((t * 10))); do
    id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n1 || true)
    if [[ -n "$id" ]]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  fail "window '$name' did not appear"
}

# wait_gone PID [TIMEOUT_S]: waits for a program started by start_program to end
# by itself, and fails unless it ended well (a sanitizer report ends it badly).
wait_gone() {
  local pid=$1 t=${2:-20} rc=0
  for _ in $(seq $((t * 10))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" 2>/dev/null || rc=$?
      if [[ $rc -ne 0 ]]; then
        tail -n 40 "$E2E_TMP"/*.log >&2 2>/dev/null || true
        fail "process $pid ended with status $rc"
      fi
      return 0
    fi
    sleep 0.1
  done
  fail "process $pid did not end"
}

# The clipboard's text, read by another X client while its owner runs.
clipboard() { xclip -selection clipboard -o 2>/dev/null || true; }

# pixel X Y: the screen pixel as RRGGBB (upper case).
pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | head -n1 | tr 'a-f' 'A-F'
}

# Window geometry: sets WX WY WW WH (client area, root coordinates). xwininfo,
# because xdotool counts a window manager's frame offset twice.
window_geometry() {
  local info
  info=$(xwininfo -id "$1")
  WX=$(sed -n 's/.*Absolute upper-left X: *\(-\?[0-9]*\).*/\1/p' <<<"$info")
  WY=$(sed -n 's/.*Absolute upper-left Y: *\(-\?[0-9]*\).*/\1/p' <<<"$info")
  WW=$(sed -n 's/.*Width: *\([0-9]*\).*/\1/p' <<<"$info")
  WH=$(sed -n 's/.*Height: *\([0-9]*\).*/\1/p' <<<"$info")
}

# click_at X Y [BUTTON]: a click at a screen point. The pointer is moved only
# when it is elsewhere: xdotool's --sync move onto where the pointer already is
# waits for a motion event that never comes (about 15 s).
click_at() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  [[ "$X,$Y" == "$1,$2" ]] || xdotool mousemove --sync "$1" "$2"
  xdotool click "${3:-1}"
}

# A copy of a program in a folder of its own (so files kept beside the program
# are the test's): prints the copy's path.
program_copy() {
  mkdir -p "$E2E_TMP/$1"
  cp "$BIN_DIR/$1" "$E2E_TMP/$1/$1"
  echo "$E2E_TMP/$1/$1"
}

# start_program PATH: runs it in the background, records its PID in E2E_LAST_PID.
start_program() {
  "$1" >"$E2E_TMP/$(basename "$1").log" 2>&1 &
  E2E_LAST_PID=$!
  E2E_PIDS+=("$E2E_LAST_PID")
}

# frame_geometry ID: sets FX FY FW FH, the window's outer frame as the window
# manager draws it (the client area grown by _NET_FRAME_EXTENTS), root coordinates.
frame_geometry() {
  local ext l=0 r=0 t=0 b=0
  window_geometry "$1"
  ext=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')
  if [[ -n "$ext" ]]; then IFS=', ' read -r l r t b <<<"$ext"; fi
  FX=$((WX - l)); FY=$((WY - t)); FW=$((WW + l + r)); FH=$((WH + t + b))
}

# wait_frame ID X Y [TIMEOUT_S]: waits until the window's frame stands at X,Y (the
# window manager frames a window a moment after it appears); sets FX FY FW FH.
wait_frame() {
  local t=${4:-5}
  for _ in $(seq $((t * 10))); do
    frame_geometry "$1"
    [[ "$FX,$FY" == "$2,$3" ]] && return 0
    sleep 0.1
  done
}
