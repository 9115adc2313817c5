#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The frozen picker's opening in the headless Wayland session of the tests, one
# output of 1920x1080, natively and through XWayland:
#   bench/frozen_wayland.sh BUILD_DIR     (a build with -DSUITE_BENCH=ON)
# Exits 77 where the session cannot run here.
set -euo pipefail
build=$(realpath "${1:-build/release}")
export BIN_DIR=$build/bin
bench=$build/bench/frozen_wayland_bench
[[ -x "$bench" ]] || { echo "no $bench: build with -DSUITE_BENCH=ON" >&2; exit 1; }
source "$(dirname "$0")/../tests/e2e/wayland.sh"
wl_start --outputs 1920x1080+0+0@1
wl_share "$build"
echo "--- natively"
# In a sanitizer build: what Qt and the Wayland client library keep at exit is
# no finding here, and freed memory must go back at once for kept_MB to count.
asan=ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=0
wl_run "$asan" "$bench" --benchmark_counters_tabular=true
echo "--- through XWayland"
wl_run_x "$asan" "$bench" --benchmark_counters_tabular=true
