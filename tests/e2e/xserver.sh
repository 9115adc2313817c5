#!/usr/bin/env bash
# xserver.sh start STATE_DIR [--wm] | stop STATE_DIR
# Starts a private Xvfb (display number chosen by the server itself) and, with
# --wm, openbox on it; records the display and the PIDs in STATE_DIR.
set -euo pipefail
cmd=$1
state=$2
case "$cmd" in
start)
  rm -rf "$state"
  mkdir -p "$state"
  fifo="$state/displayfd"
  mkfifo "$fifo"
  setsid Xvfb -displayfd 5 -noreset -nolisten tcp -screen 0 1280x1024x24 \
    5>"$fifo" >"$state/xvfb.log" 2>&1 </dev/null &
  echo $! >"$state/xvfb.pid"
  read -r -t 20 num <"$fifo"
  rm -f "$fifo"
  echo ":$num" >"$state/display"
  export DISPLAY=":$num"
  if [[ "${3:-}" == "--wm" ]]; then
    setsid openbox --sm-disable >"$state/openbox.log" 2>&1 </dev/null &
    echo $! >"$state/openbox.pid"
    for _ in $(seq 50); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      sleep 0.1
    done
  fi
  echo "X server $DISPLAY ready"
  ;;
stop)
  for f in openbox xvfb; do
    if [[ -f "$state/$f.pid" ]]; then
      kill "$(cat "$state/$f.pid")" 2>/dev/null || true
      rm -f "$state/$f.pid"
    fi
  done
  ;;
esac
