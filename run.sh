#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a release of one program and starts it: ./run.sh tavlin|dovetint|cindervale
# With no display, runs it on a private Xvfb, saves a screenshot and prints its path.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prog=${1:-}
case "$prog" in
  tavlin|dovetint|cindervale) ;;
  *) echo "usage: $0 tavlin|dovetint|cindervale" >&2; exit 2 ;;
esac
source "$here/scripts/deps.sh"
suite_install_missing

build="$here/build/release"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target "$prog"
bin="$build/bin/$prog"

if [[ -n "${DISPLAY:-}" ]]; then
  exec "$bin"
fi

# No display: a private X server with a window manager, the program on it, a
# screenshot after start-up.
xstate=$(mktemp -d)
trap '"$here/tests/e2e/xserver.sh" stop "$xstate"; rm -rf "$xstate"' EXIT
"$here/tests/e2e/xserver.sh" start "$xstate" --wm >/dev/null
export DISPLAY=$(cat "$xstate/display")
"$bin" &
app=$!
sleep "${RUN_SCREENSHOT_DELAY:-2}"
shot="$here/build/$prog-screenshot.png"
import -window root "$shot"
echo "Screenshot: $shot"
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
