#!/usr/bin/env bash
# CPU that Tavlin uses on Xvfb over 5 s with nothing held, and over 5 s while the
# magnifier button is held down with the mouse still.
#   bench/idle_cpu.sh [PATH_TO_TAVLIN]
# Without a path, builds the release into build/release as run.sh does.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-}
if [[ -z "$bin" ]]; then
  cmake -S "$here" -B "$here/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$here/build/release" --target tavlin >/dev/null
  bin="$here/build/release/bin/tavlin"
fi
seconds=${IDLE_SECONDS:-5}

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

"$here/tests/e2e/xserver.sh" start "$work/x" --wm >/dev/null
export DISPLAY=$(cat "$work/x/display")
unset XAUTHORITY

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

ticks() { awk '{print $14 + $15}' "/proc/$app/stat"; }
hz=$(getconf CLK_TCK)
measure() {
  local a b t0 t1
  a=$(ticks); t0=$(date +%s.%N)
  sleep "$seconds"
  b=$(ticks); t1=$(date +%s.%N)
  awk -v a="$a" -v b="$b" -v t0="$t0" -v t1="$t1" -v hz="$hz" 'BEGIN { printf "%.2f", 100 * (b - a) / hz / (t1 - t0) }'
}

xdotool mousemove 900 600
sleep 0.5
idle=$(measure)
# The magnifier button is the first of the main tool bar (4,566; 60 wide, 30 high).
xdotool mousemove $((wx + 33)) $((wy + 581))
sleep 0.2
xdotool mousedown 1
sleep 0.5
held=$(measure)
xdotool mouseup 1
sleep 0.3
after=$(measure)

echo "tavlin CPU over ${seconds} s (% of one core): idle ${idle}, magnifier held still ${held}, after release ${after}"
