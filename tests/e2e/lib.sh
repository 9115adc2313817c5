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

# e2e_child PID: PID is a running child of this script (not one that has ended,
# whose number may since have gone to another process).
e2e_child() {
  local s
  s=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  s=${s##*) }
  read -r -a s <<<"$s"
  [[ ${s[0]} != Z && ${s[1]} == "$$" ]]
}

# e2e_cleanup: ends the programs the script started (SIGTERM, then SIGKILL for
# those still running five seconds later), runs the at_exit commands and
# removes the folder. Runs once.
e2e_cleanup() {
  local p i
  [[ -n "${E2E_CLEANED:-}" ]] && return 0
  E2E_CLEANED=1
  local mine=()
  for p in "${E2E_PIDS[@]}"; do if e2e_child "$p"; then mine+=("$p"); fi; done
  for p in "${mine[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${mine[@]}"; do
    for _ in $(seq 100); do e2e_child "$p" || break; sleep 0.05; done
    if e2e_child "$p"; then kill -KILL "$p" 2>/dev/null || true; fi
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

# --- Waiting. The scripts wait for what they need to see (a window shown or
# placed, the clipboard taken, a pixel changed, the pointer moved), never for a
# time: a helper asks every E2E_POLL seconds and fails, naming what it awaited,
# after E2E_TIMEOUT seconds (whole seconds, 15 unless set; a slow machine only
# makes a test slower).
# Input needs no wait of its own: the X server hands a program its events in
# the order they were made, so a wait goes where the next step depends on what
# the program did with them.
E2E_POLL=${E2E_POLL:-0.05}
E2E_TIMEOUT=${E2E_TIMEOUT:-15}

# _e2e_deadline: sets _e2e_end to E2E_TIMEOUT seconds from now (microseconds).
_e2e_deadline() { _e2e_end=$((${EPOCHREALTIME/./} + ${1:-$E2E_TIMEOUT} * 1000000)); }
_e2e_late() { ((${EPOCHREALTIME/./} >= _e2e_end)); }

# not COMMAND...: COMMAND failed (to wait until something is no longer so).
not() { ! "$@"; }

# wait_until WHAT COMMAND...: waits until COMMAND succeeds.
wait_until() {
  local what=$1 _e2e_end
  shift
  _e2e_deadline
  until "$@"; do
    _e2e_late && fail "waited ${E2E_TIMEOUT} s for $what"
    sleep "$E2E_POLL"
  done
  return 0
}

# try_until COMMAND...: waits until COMMAND succeeds, as wait_until, but
# returns 1 on the timeout (for a caller that says more about it).
try_until() {
  local _e2e_end
  _e2e_deadline
  until "$@"; do
    _e2e_late && return 1
    sleep "$E2E_POLL"
  done
  return 0
}

# expect_soon WHAT EXPECTED COMMAND...: waits until COMMAND prints EXPECTED;
# fails with what it printed last.
expect_soon() {
  local what=$1 want=$2 got _e2e_end
  shift 2
  _e2e_deadline
  while got=$("$@"); [[ "$got" != "$want" ]]; do
    _e2e_late && fail "$what: expected '$want', got '$got' (waited ${E2E_TIMEOUT} s)"
    sleep "$E2E_POLL"
  done
  echo "ok: $what = '$got'"
}

# soon_other WHAT OLD COMMAND...: waits until COMMAND prints something other
# than OLD, and prints it.
soon_other() {
  local what=$1 old=$2 got _e2e_end
  shift 2
  _e2e_deadline
  while got=$("$@"); [[ "$got" == "$old" ]]; do
    _e2e_late && fail "waited ${E2E_TIMEOUT} s for $what to change from '$old'"
    sleep "$E2E_POLL"
  done
  echo "$got"
}

# hold_still SECONDS: a bounded wait where a test checks that something does
# NOT happen (a frozen picture stays, no window comes): there is no event to
# wait for, only a time in which a fault would have shown.
hold_still() { sleep "$1"; }

# The first visible window whose title is exactly NAME (nothing when none).
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true; }
window_shown() { [[ -n "$(window_named "$1")" ]]; }

# wait_window NAME [TIMEOUT_S]: prints the window id of the first visible window
# whose title is exactly NAME.
wait_window() {
  E2E_TIMEOUT=${2:-20} wait_until "window '$1' to appear" window_shown "$1"
  window_named "$1"
}

# wait_no_window NAME [TIMEOUT_S]: waits until no window titled NAME is shown.
wait_no_window() {
  E2E_TIMEOUT=${2:-$E2E_TIMEOUT} wait_until "window '$1' to go" not window_shown "$1"
}

# mapped ID: the window is viewable; wait_unmapped ID: waits until it is not.
mapped() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
wait_unmapped() { wait_until "window $1 to be hidden" not mapped "$1"; }

# focused ID: the window has the keyboard focus; wait_focus ID waits for it.
focused() { [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$(($1))" ]]; }
wait_focus() { wait_until "the focus on window $1" focused "$1"; }

# popup_of PID: the first shown popup (a menu, a drop-down list) of the program;
# Qt's popups are override-redirect windows with the program's _NET_WM_PID.
popup_of() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && { echo "$id"; return 0; }
  done
  return 0
}
popup_shown() { [[ -n "$(popup_of "$1")" ]]; }
# wait_popup PID: waits for a popup of the program; wait_no_popup PID, until none.
wait_popup() { wait_until "a menu or list of process $1" popup_shown "$1"; }
wait_no_popup() { wait_until "the menus and lists of process $1 to close" not popup_shown "$1"; }

# pointer_xy: where the pointer is, as X,Y; wait_pointer X Y waits until it is there.
pointer_xy() { xdotool getmouselocation | sed -n 's/^x:\(-\?[0-9]*\) y:\(-\?[0-9]*\) .*/\1,\2/p'; }
pointer_at() { [[ "$(pointer_xy)" == "$1,$2" ]]; }
wait_pointer() { wait_until "the pointer at $1,$2" pointer_at "$1" "$2"; }

alive() { kill -0 "$1" 2>/dev/null; }

# wait_gone PID [TIMEOUT_S]: waits for a program started by start_program to end
# by itself, and fails unless it ended well (a sanitizer report ends it badly).
wait_gone() {
  local pid=$1 rc=0
  E2E_TIMEOUT=${2:-20} wait_until "process $pid to end" not alive "$pid"
  wait "$pid" 2>/dev/null || rc=$?
  if [[ $rc -ne 0 ]]; then
    tail -n 40 "$E2E_TMP"/*.log >&2 2>/dev/null || true
    fail "process $pid ended with status $rc"
  fi
  return 0
}

# The clipboard's text, read by another X client while its owner runs.
clipboard() { xclip -selection clipboard -o 2>/dev/null || true; }
clipboard_is() { [[ "$(clipboard)" == "$1" ]]; }

# corner_of_pointer: the top-left device pixel of the monitor holding the
# pointer, as "X Y" (RandR's monitors; the screen's corner without them).
corner_of_pointer() {
  local p px py
  p=$(pointer_xy)
  px=${p%,*} py=${p#*,}
  xrandr --listmonitors 2>/dev/null | sed -n 's/^ *[0-9]*: [^ ]* \([0-9]*\)\/[0-9]*x\([0-9]*\)\/[0-9]*+\([0-9]*\)+\([0-9]*\).*/\1 \2 \3 \4/p' |
    awk -v x="$px" -v y="$py" '$3 <= x && x < $3 + $1 && $4 <= y && y < $4 + $2 { print $3, $4; f = 1; exit }
      END { if (!f) print 0, 0 }'
}

# set_clipboard TEXT: an owner of this script's holds TEXT as the clipboard
# (until a program takes it, or the script ends).
set_clipboard() {
  printf '%s' "$1" | xclip -selection clipboard -quiet >/dev/null 2>&1 &
  E2E_PIDS+=("$!")
  wait_until "the clipboard to hold '$1'" clipboard_is "$1"
}

# copied COMMAND...: runs COMMAND, an action after which a program copies, and
# prints the clipboard once the program has taken it. Before it, a stand-in
# owner of this script's takes the clipboard, so that what is read is the copy
# the action made, also when it copies the text the clipboard held already.
E2E_CLIP_MARK="e2e: not copied yet"
copied() {
  local holder
  printf '%s' "$E2E_CLIP_MARK" | xclip -selection clipboard -quiet >/dev/null 2>&1 &
  holder=$!
  E2E_PIDS+=("$holder")
  wait_until "the stand-in owner of the clipboard" clipboard_is "$E2E_CLIP_MARK"
  "$@" >/dev/null
  soon_other "the clipboard to be taken" "$E2E_CLIP_MARK" clipboard
  # The stand-in ends when it loses the clipboard.
  wait "$holder" 2>/dev/null || true
}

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
# Returns either way: the caller checks the place.
frame_at() { frame_geometry "$1"; [[ "$FX,$FY" == "$2,$3" ]]; }
wait_frame() { E2E_TIMEOUT=${4:-5} try_until frame_at "$1" "$2" "$3" || true; }

# settle WIN: waits until the window manager has framed the window (its
# _NET_FRAME_EXTENTS set, the window viewable) and the frame has stopped moving:
# the same place in two looks in a row. Sets FX FY FW FH (WX WY WW WH stay).
framed() { mapped "$1" && [[ -n "$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')" ]]; }
same_frame() {
  frame_geometry "$1"
  local now="$FX,$FY,$FW,$FH"
  [[ "$now" == "${_e2e_last_frame:-}" ]] && return 0
  _e2e_last_frame=$now
  return 1
}
settle() {
  local wx=${WX:-} wy=${WY:-} ww=${WW:-} wh=${WH:-}
  _e2e_last_frame=""
  wait_until "window $1 framed" framed "$1"
  wait_until "window $1 to stand still" same_frame "$1"
  WX=$wx WY=$wy WW=$ww WH=$wh  # only FX FY FW FH are the window's
}
