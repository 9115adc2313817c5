#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the test build (AddressSanitizer and UndefinedBehaviorSanitizer) and runs
# every test tier: unit, widget and end-to-end (on Xvfb servers the tests start).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/scripts/deps.sh"
suite_install_missing

build="$here/build/test"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DSUITE_TESTS=ON -DSUITE_SANITIZERS=ON -DSUITE_BENCH=ON -DSUITE_WERROR=ON >/dev/null
cmake --build "$build"
cd "$build"
# Unit and widget tests in parallel; then the end-to-end groups, one X server
# each, beside each other but not beside the build's other load.
ctest --output-on-failure --no-tests=error -j "$(nproc)" -LE e2e "$@"
ctest --output-on-failure --no-tests=error -j 2 -L e2e "$@"
