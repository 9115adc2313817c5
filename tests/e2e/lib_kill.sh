# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers of the kill tests (*_kill_save.sh): a process stopped at a random
# moment, looked at, and killed with SIGKILL. Source after lib.sh.

# sleep_ms N: a delay on purpose, not a wait for anything: these tests kill the
# process at a random moment.
sleep_ms() { sleep "$(awk -v m="$1" 'BEGIN { printf "%.3f", m / 1000 }')"; }

# random_ms MAX: a random whole number 0..MAX.
random_ms() { echo $(((RANDOM * 32768 + RANDOM) % ($1 + 1))); }

# saving PID FOLDER: the stopped process holds a file in FOLDER open for
# writing. QSaveFile writes an unnamed file there (O_TMPFILE, shown as
# "FOLDER/#123 (deleted)") and names it only once every byte is written, or a
# named temporary file beside the target where the file system has no unnamed
# files.
saving() {
  local fd target flags
  for fd in /proc/"$1"/fd/*; do
    target=$(readlink "$fd" 2>/dev/null) || continue
    [[ "$target" == "$2"/* ]] || continue
    flags=$(awk '/^flags:/ { print $2 }' "/proc/$1/fdinfo/${fd##*/}" 2>/dev/null) || continue
    [[ -n "$flags" && $((8#$flags & 3)) -ne 0 ]] && return 0
  done
  return 1
}

# kill_now PID FOLDER: stops the process, notes whether it was writing a file in
# FOLDER (KILLED_SAVING=1), kills it with SIGKILL and reaps it. KILLED_ALIVE=0
# when it had ended already.
kill_now() {
  KILLED_SAVING=0 KILLED_ALIVE=1
  if kill -STOP "$1" 2>/dev/null; then
    saving "$1" "$2" && KILLED_SAVING=1
    kill -KILL "$1" 2>/dev/null || true
  else
    KILLED_ALIVE=0
  fi
  wait "$1" 2>/dev/null || true
}

# state_of FILE OLD NEW: prints old or new when FILE holds exactly the bytes of
# OLD or NEW; fails the test otherwise (a mix, a cut or an empty file).
state_of() {
  if cmp -s "$1" "$2"; then echo old
  elif cmp -s "$1" "$3"; then echo new
  else
    fail "$(basename "$1") is neither the old nor the new file: $(stat -c %s "$1" 2>/dev/null || echo missing) bytes, old $(stat -c %s "$2"), new $(stat -c %s "$3")"
  fi
}

# leftovers FOLDER NAMES...: the files in FOLDER other than NAMES (temporary
# files a kill left behind); prints their number and removes them.
leftovers() {
  local folder=$1 n=0 f keep
  shift
  for f in "$folder"/* "$folder"/.[!.]*; do
    [[ -e "$f" ]] || continue
    keep=0
    for k in "$@"; do [[ "$(basename "$f")" == "$k" ]] && keep=1; done
    if [[ $keep -eq 0 ]]; then n=$((n + 1)); rm -rf "$f"; fi
  done
  echo "$n"
}
