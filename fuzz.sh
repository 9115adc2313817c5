#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ./fuzz.sh [SECONDS] [--runs N] [--jobs J] [--build DIR] [TARGET...]
# ./fuzz.sh --soak ROUNDS [--test-build DIR]
#
# Builds every libFuzzer target of the parsers (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs them all at once, each for SECONDS (60 by
# default) or, with --runs, for N executions in all. --jobs runs J processes of
# each target side by side on one corpus (1 by default). Each target starts from
# its seed corpus in fuzz/corpus/<target>/ and keeps what it learns in
# <build>/corpus/<target>/.
# A finding (a crash, a sanitizer report or a broken property) is saved under
# <build>/findings/ and makes the script exit non-zero. Prints, per target, the
# executions, libFuzzer's coverage (cov: edges, ft: features) and the findings.
#
# --soak runs the kill tests (tests/e2e/*_kill_save.sh) for ROUNDS rounds of each
# real program (and six times as many of its save loop) on an X server of their
# own, with the programs of the test build (build/test, built as ./test.sh does).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/scripts/deps.sh"

seconds=60
runs=""
jobs=1
soak=""
test_build="$here/build/test"
build="$here/build/fuzz"
only=()
while [[ $# -gt 0 ]]; do
  case "$1" in
  --runs) runs=$2; shift ;;
  --jobs) jobs=$2; shift ;;
  --build) build=$2; shift ;;
  --soak) soak=$2; shift ;;
  --test-build) test_build=$2; shift ;;
  -h|--help) sed -n '3,19p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
  [0-9]*) seconds=$1 ;;
  *) only+=("$1") ;;
  esac
  shift
done

# clang and libFuzzer, for the fuzz build only.
[[ -n "$soak" ]] || suite_packages+=(clang-14 libclang-rt-14-dev)
suite_install_missing

if [[ -n "$soak" ]]; then
  cmake -S "$here" -B "$test_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DSUITE_TESTS=ON -DSUITE_SANITIZERS=ON -DSUITE_BENCH=ON >/dev/null
  cmake --build "$test_build" --target tavlin cindervale save_loop_tavlin save_loop_cindervale
  state=$(mktemp -d)
  trap '"$here/tests/e2e/xserver.sh" stop "$state"; rm -rf "$state"' EXIT
  "$here/tests/e2e/xserver.sh" start "$state" --wm
  failed=0
  for script in "$here"/tests/e2e/*_kill_save.sh; do
    echo "== $(basename "$script")"
    E2E_STATE=$state BIN_DIR="$test_build/bin" E2E_LIB="$here/tests/e2e/lib.sh" KILL_ROUNDS=$soak \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
    LSAN_OPTIONS="suppressions=$here/tests/support/lsan.supp:print_suppressions=0" \
      bash "$script" || failed=1
  done
  exit $failed
fi

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DCMAKE_CXX_COMPILER=clang++-14 -DSUITE_FUZZ=ON -DSUITE_SANITIZERS=ON -DSUITE_TESTS=OFF -DSUITE_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_targets

targets=()
for dir in "$here"/fuzz/corpus/*/; do
  t=$(basename "$dir")
  if [[ ${#only[@]} -eq 0 || " ${only[*]} " == *" $t "* ]]; then targets+=("$t"); fi
done
[[ ${#targets[@]} -gt 0 ]] || { echo "fuzz.sh: no such target: ${only[*]}" >&2; exit 2; }

limit=(-max_total_time="$seconds")
[[ -n "$runs" ]] && limit=(-runs="$(((runs + jobs - 1) / jobs))")
mkdir -p "$build/findings" "$build/logs"
declare -A pids
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t"
  rm -f "$build/logs/$t".*.log
  for j in $(seq "$jobs"); do
    # The suppressions name what Qt keeps allocated until exit.
    LSAN_OPTIONS="suppressions=$here/tests/support/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
      "$build/fuzz/$t" "${limit[@]}" -timeout=10 -max_len=8192 -print_final_stats=1 \
        -artifact_prefix="$build/findings/$t-" "$build/corpus/$t" "$here/fuzz/corpus/$t" \
        >"$build/logs/$t.$j.log" 2>&1 &
    pids[$t]+=" $!"
  done
done

failed=0
printf '%-28s %12s %8s %8s  %s\n' target executions cov ft result
for t in "${targets[@]}"; do
  rc=0 execs=0 cov=0 ft=0
  for p in ${pids[$t]}; do wait "$p" || rc=$?; done
  for log in "$build/logs/$t".*.log; do
    e=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
    [[ -z "$e" ]] && e=$(grep -a -o '^#[0-9]*' "$log" | tail -n1 | tr -d '#')
    c=$(grep -a -o 'cov: [0-9]*' "$log" | tail -n1 | cut -d' ' -f2)
    f=$(grep -a -o 'ft: [0-9]*' "$log" | tail -n1 | cut -d' ' -f2)
    execs=$((execs + ${e:-0}))
    [[ ${c:-0} -gt $cov ]] && cov=$c
    [[ ${f:-0} -gt $ft ]] && ft=$f
  done
  if [[ $rc -eq 0 ]]; then
    result=ok
  else
    failed=1
    result="FINDING (exit $rc): $(ls "$build/findings/$t-"* 2>/dev/null | tr '\n' ' ')see $build/logs/$t.*.log"
  fi
  printf '%-28s %12s %8s %8s  %s\n' "$t" "$execs" "$cov" "$ft" "$result"
done
exit $failed
