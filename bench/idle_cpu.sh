#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CPU that Tavlin uses on Xvfb (% of one core, the whole process), over
# IDLE_SECONDS (5 by default) in each of these phases, on a screen whose root
# shows a smooth gradient (varied content, so every move picks a new colour):
#   idle        nothing held
#   held still  the magnifier button held, the pointer still over the root
#   held moving the same, the pointer moved by 3 pixels about 100 times a second
#   eyedropper  the eyedropper button held, the pointer moving the same way
#   after       after the releases
#   bench/idle_cpu.sh [--screen WxH] [--solid] [PATH_TO_TAVLIN]
# The screen is 1280x1024 by default. --solid gives the root one colour instead:
# the picked colour never changes, so the moving phases measure the picking and
# the magnifier without the colour's views being rewritten. Without a path, builds the release into
# build/release as run.sh does. REPEAT=N runs the phases N times and prints
# each run and the median of each phase.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
size=1280x1024
solid=""
bin=""
while [[ $# -gt 0 ]]; do
  case "$1" in
  --screen) size=$2; shift ;;
  --solid) solid=1 ;;
  *) bin=$1 ;;
  esac
  shift
done
if [[ -z "$bin" ]]; then
  cmake -S "$here" -B "$here/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$here/build/release" --target tavlin >/dev/null
  bin="$here/build/release/bin/tavlin"
fi
seconds=${IDLE_SECONDS:-5}
repeat=${REPEAT:-1}
sw=${size%x*}
sh=${size#*x}

work=$(mktemp -d)
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  "$here/tests/e2e/xserver.sh" stop "$work/x"
  rm -rf "$work"
}
trap cleanup EXIT

"$here/tests/e2e/xserver.sh" start "$work/x" --wm --screen "$size" >/dev/null
export DISPLAY=$(cat "$work/x/display")
unset XAUTHORITY

# The root: a gradient between four corner colours, or one colour.
if [[ -n "$solid" ]]; then
  xsetroot -solid '#336699'
else
  convert -size "$size" xc: -sparse-color Bilinear \
    "0,0 #ff0000 $((sw - 1)),0 #00ff00 0,$((sh - 1)) #0000ff $((sw - 1)),$((sh - 1)) #ffffff" \
    -depth 8 "$work/root.ppm"
  display -window root "$work/root.ppm" || true  # sets the background and exits non-zero
fi

mkdir "$work/app"
cp "$bin" "$work/app/tavlin"
"$work/app/tavlin" >"$work/app.log" 2>&1 &
app=$!
pids=("$app" "${pids[@]}")

win=""
for _ in $(seq 100); do
  win=$(xdotool search --onlyvisible --name '^Tavlin' 2>/dev/null | head -n1 || true)
  [[ -n "$win" ]] && break
  sleep 0.1
done
[[ -n "$win" ]] || { echo "tavlin did not show its window" >&2; exit 1; }
sleep 1
# Client area origin in root coordinates (xwininfo, which counts the frame right).
wx=$(xwininfo -id "$win" | sed -n 's/.*Absolute upper-left X: *//p')
wy=$(xwininfo -id "$win" | sed -n 's/.*Absolute upper-left Y: *//p')

# CPU time of all the process's threads in nanoseconds, from the scheduler's
# own count (the clock ticks of /proc/PID/stat would give the figure in steps of
# 0.2 % over 5 s, as large as the differences measured). Tavlin's threads live
# as long as it does, so none leaves during a phase with its time.
cpu_ns() { cat /proc/"$app"/task/*/schedstat | awk '{ s += $1 } END { printf "%d", s }'; }
measure() {
  local a b t0 t1
  a=$(cpu_ns); t0=$(date +%s.%N)
  sleep "$seconds"
  b=$(cpu_ns); t1=$(date +%s.%N)
  awk -v a="$a" -v b="$b" -v t0="$t0" -v t1="$t1" 'BEGIN { printf "%.2f", 100 * (b - a) / 1e9 / (t1 - t0) }'
}

# Where the pointer is held, away from Tavlin's window: the middle of the
# screen's right half.
fx=$((sw * 3 / 4))
fy=$((sh / 2))
# One xdotool that moves the pointer back and forth along a diagonal, 3 pixels
# every 10 ms, for longer than a phase.
mover_pid=""
start_mover() {
  local args=() i n=$(((seconds + 2) * 100)) x y
  for ((i = 0; i < n; i++)); do
    x=$((fx + (i % 100 < 50 ? i % 50 : 50 - i % 50) * 3))
    y=$((fy + (i % 100 < 50 ? i % 50 : 50 - i % 50) * 2))
    args+=(mousemove "$x" "$y" sleep 0.01)
  done
  xdotool "${args[@]}" &
  mover_pid=$!
  pids+=("$mover_pid")
  sleep 0.3
}
stop_mover() {
  kill "$mover_pid" 2>/dev/null || true
  wait "$mover_pid" 2>/dev/null || true
  xdotool mousemove "$fx" "$fy"
  sleep 0.3
}
press_button() {  # X offset of a main tool bar button (4,566; 60 wide, 30 high)
  xdotool mousemove $((wx + $1)) $((wy + 581))
  sleep 0.2
  xdotool mousedown 1
  sleep 0.2
  xdotool mousemove "$fx" "$fy"
  sleep 0.5
}

phases=(idle held_still held_moving eyedropper after)
declare -A runs
for ((r = 0; r < repeat; r++)); do
  xdotool mousemove "$fx" "$fy"
  sleep 0.5
  idle=$(measure)
  press_button 33  # the magnifier, first of the tool bar
  held_still=$(measure)
  start_mover
  held_moving=$(measure)
  stop_mover
  xdotool mouseup 1
  sleep 0.3
  press_button 169  # the eyedropper, third
  start_mover
  eyedropper=$(measure)
  stop_mover
  xdotool mouseup 1
  sleep 0.3
  after=$(measure)
  line=""
  for p in "${phases[@]}"; do
    runs[$p]+="${!p} "
    line+="$p ${!p}  "
  done
  echo "run $((r + 1)): $line"
done

median() { tr ' ' '\n' <<<"$1" | sed '/^$/d' | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
out="tavlin CPU on ${size}${solid:+ (one colour)}, ${seconds} s per phase (% of one core, median of ${repeat}):"
for p in "${phases[@]}"; do out+=" $p $(median "${runs[$p]}")"; done
echo "$out"
