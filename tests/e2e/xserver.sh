#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# xserver.sh start STATE_DIR [--wm] [--screen WxH] [--monitors NAME=WxH+X+Y,...] [--owner PID]
#   | stop STATE_DIR | leftovers
# Starts a private Xvfb (display number chosen by the server itself) and, with
# --wm, openbox on it; records the display and the PIDs in STATE_DIR.
# --screen sets the screen's size (1280x1024 by default). --monitors splits one
# screen as large as their bounds into RandR monitors (the first is the
# primary), which X also reports through XINERAMA; the list is kept in
# STATE_DIR/monitors. Xvfb's own +xinerama stacks every screen at 0,0, so it
# cannot lay monitors side by side.
# The servers end with their owner, the caller unless --owner names another
# process (CTest, for a group's server; the script, for a script's own): a
# watchdog in a session of its own ends them once the owner is gone, also when
# it was killed (CTest kills a test that runs out of time with SIGKILL, and no
# trap of the script runs then). stop ends them and the watchdog, and waits
# until they are gone.
#
# Every process started here carries SUITE_E2E_X=$E2E_MARK in its environment
# (the build's e2e state folder, set by CTest), so that `leftovers` finds this
# build's servers among whatever other X servers run on the machine.
# leftovers: lists the marked processes still running (waiting a few seconds
# for ones that are ending), ends them and fails when there were any.
set -euo pipefail
cmd=$1
state=${2:-}
mark=${E2E_MARK:-manual}

# marked: the PIDs of the running processes that carry this build's mark.
marked() {
  grep -lzxF "SUITE_E2E_X=$mark" /proc/[0-9]*/environ 2>/dev/null | sed -n 's|^/proc/\([0-9]*\)/environ$|\1|p' || true
}
case "$cmd" in
start)
  shift 2
  wm=""
  size=1280x1024
  monitors=""
  owner=$PPID
  while [[ $# -gt 0 ]]; do
    case "$1" in
    --wm) wm=1 ;;
    --screen) size=$2; shift ;;
    --monitors) monitors=$2; shift ;;
    --owner) owner=$2; shift ;;
    *) echo "xserver.sh: unknown option $1" >&2; exit 2 ;;
    esac
    shift
  done
  if [[ -n "$monitors" ]]; then
    size=$(tr ',' '\n' <<<"$monitors" | sed 's/^[^=]*=//' | awk -F'[x+]' '
      { r = $3 + $1; b = $4 + $2; if (r > w) w = r; if (b > h) h = b }
      END { print w "x" h }')
  fi
  rm -rf "$state"
  mkdir -p "$state"
  fifo="$state/displayfd"
  mkfifo "$fifo"
  SUITE_E2E_X=$mark setsid Xvfb -displayfd 5 -noreset -nolisten tcp -screen 0 "${size}x24" \
    5>"$fifo" >"$state/xvfb.log" 2>&1 </dev/null &
  echo $! >"$state/xvfb.pid"
  read -r -t 20 num <"$fifo"
  rm -f "$fifo"
  echo ":$num" >"$state/display"
  export DISPLAY=":$num"
  if [[ -n "$monitors" ]]; then
    output=screen  # Xvfb's one output shows the first monitor; the others have none
    count=0
    for m in ${monitors//,/ }; do
      name=${m%%=*}
      geo=${m#*=}
      w=${geo%%x*}
      rest=${geo#*x}
      h=${rest%%+*}
      # RandR wants a physical size too: 96 dots per inch.
      xrandr --setmonitor "$name" "$w/$((w * 254 / 960))x$h/$((h * 254 / 960))+${geo#*+}" "$output" >/dev/null
      output=none
      count=$((count + 1))
    done
    [[ "$(xrandr --listmonitors | head -n1)" == "Monitors: $count" ]] || { echo "monitors not set up" >&2; exit 1; }
    echo "$monitors" >"$state/monitors"
  fi
  if [[ -n "$wm" ]]; then
    SUITE_E2E_X=$mark setsid openbox --sm-disable >"$state/openbox.log" 2>&1 </dev/null &
    echo $! >"$state/openbox.pid"
    for _ in $(seq 50); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      sleep 0.1
    done
  fi
  pids="$(cat "$state/xvfb.pid") $(cat "$state/openbox.pid" 2>/dev/null || true)"
  # tail --pid ends when the owner does (it looks every half second).
  SUITE_E2E_X=$mark setsid bash -c 'tail --pid="$1" -s 0.5 -f /dev/null; shift; kill "$@"' watchdog "$owner" $pids \
    >/dev/null 2>&1 </dev/null &
  echo $! >"$state/watchdog.pid"
  echo "X server $DISPLAY ready"
  ;;
stop)
  pids=""
  for f in watchdog openbox xvfb; do
    if [[ -f "$state/$f.pid" ]]; then
      p=$(cat "$state/$f.pid")
      # Each leads a session of its own: its process group goes with it.
      kill -- "-$p" 2>/dev/null && pids="$pids $p"
      rm -f "$state/$f.pid"
    fi
  done
  # Gone within five seconds, or killed. (An ended process stays a zombie
  # until the one that adopted it reaps it: that counts as gone.)
  running() { local s; s=$(cat "/proc/$1/stat" 2>/dev/null) || return 1; s=${s##*) }; [[ ${s:0:1} != Z ]]; }
  for p in $pids; do
    for _ in $(seq 100); do running "$p" || break; sleep 0.05; done
    if running "$p"; then kill -KILL "$p" 2>/dev/null || true; fi
  done
  ;;
leftovers)
  # Servers whose script has just ended end within moments (see the watchdog).
  end=$((SECONDS + 5))
  while left=$(marked) && [[ -n "$left" && $SECONDS -lt $end ]]; do sleep 0.1; done
  [[ -z "$left" ]] && exit 0
  echo "processes of this build's X servers still running:" >&2
  for p in $left; do echo "  $p: $(tr '\0' ' ' 2>/dev/null <"/proc/$p/cmdline")" >&2; done
  for p in $left; do kill "$p" 2>/dev/null || true; done
  exit 1
  ;;
esac
