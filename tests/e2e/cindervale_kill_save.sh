#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cindervale's close killed with SIGKILL at random moments while it writes its
# registry file: the file is afterwards whole, the old or the new one, never a
# mix, a cut-off or an empty file.
#
# Part 1, the real program: each round starts Cindervale over the old file,
# closes it by its close box (Alt+F4) and kills it after a random delay around
# the time the close spends writing (measured by one close left to finish). The file carries another key of 16 MiB
# (kept line for line), so writing it takes long enough for many kills to land
# inside the write.
# Part 2, the same save code in a loop (tests/support/save_loop_cindervale):
# killed at random moments.
# Each kill stops the process first and looks in /proc at what it has open, so
# the test counts the kills that landed while the file was being written.
# KILL_ROUNDS sets the real program's rounds (20); the loop runs six times as many.
source "$E2E_LIB"
source "$(dirname "$0")/lib_cindervale.sh"
source "$(dirname "$0")/lib_kill.sh"

rounds=${KILL_ROUNDS:-20}
helper="$BIN_DIR/../tests/support/save_loop_cindervale"
[[ -x "$helper" ]] || fail "no $helper"

# --- part 1: the real program
folder=$(dirname "$CV_REG")
mkdir -p "$folder"
old="$E2E_TMP/old.reg" new="$E2E_TMP/new.reg"
{
  printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\kvt\\Padding]\n'
  for i in $(seq 256); do printf '"Note%s"="%s"\n' "$i" "$(head -c 65536 /dev/zero | tr '\0' x)"; done
  # The close writes the code box's canonical text: #ABCDEF.
  printf '\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n"OnTop"="F"\n"LastCode"="#abcdef"\n"ShowWindow"="F"\n'
} >"$old"

# One close left to finish: the new file, and how long after Alt+F4 the close
# has replaced it (its inode changes then).
cp "$old" "$CV_REG"
cv_start
cv_activate
inode=$(stat -c %i "$CV_REG")
t0=$(date +%s%N)
xdotool key alt+F4
while [[ "$(stat -c %i "$CV_REG")" == "$inode" ]] && kill -0 "$CV_PID" 2>/dev/null; do :; done
saved_ms=$((($(date +%s%N) - t0) / 1000000))
wait_gone "$CV_PID" 60
cp "$CV_REG" "$new"
cmp -s "$old" "$new" && fail "the close did not change the registry file"
echo "the close has saved the file ${saved_ms} ms after Alt+F4"

during=0 olds=0 news=0 leftover=0
for r in $(seq "$rounds"); do
  cp "$old" "$CV_REG"
  cv_start
  cv_activate
  # Mostly within the write, which follows reading the file afresh: from a third
  # to a tenth past the time the close took to replace the file.
  delay=$((saved_ms / 3 + $(random_ms $((saved_ms + saved_ms / 10 - saved_ms / 3)))))
  xdotool key alt+F4
  sleep_ms "$delay"
  kill_now "$CV_PID" "$folder"
  during=$((during + KILLED_SAVING))
  case $(state_of "$CV_REG" "$old" "$new") in
  old) olds=$((olds + 1)) ;;
  new) news=$((news + 1)) ;;
  esac
  leftover=$((leftover + $(leftovers "$folder" Cindervale2k.reg)))
done
echo "real program: $rounds kills ($during while writing the file): $olds old, $news new; temporary files left: $leftover"
[[ $during -gt 0 ]] || fail "no kill landed while the file was being written"

# --- part 2: the save code in a loop
loop="$E2E_TMP/loop"
mkdir -p "$E2E_TMP/a" "$E2E_TMP/b/kvt"
"$helper" "$E2E_TMP/a" a
cp "$E2E_TMP/a/kvt/Cindervale2k.reg" "$E2E_TMP/b/kvt/"  # the same other key in both
"$helper" "$E2E_TMP/b" b
mkdir -p "$loop/kvt"
cp "$E2E_TMP/a/kvt/Cindervale2k.reg" "$loop/kvt/"
loops=$((rounds * 6))
during=0 leftover=0
for r in $(seq "$loops"); do
  "$helper" "$loop" loop &
  pid=$!
  sleep_ms "$(random_ms 400)"
  kill_now "$pid" "$loop/kvt"
  during=$((during + KILLED_SAVING))
  state_of "$loop/kvt/Cindervale2k.reg" "$E2E_TMP/a/kvt/Cindervale2k.reg" "$E2E_TMP/b/kvt/Cindervale2k.reg" >/dev/null
  leftover=$((leftover + $(leftovers "$loop/kvt" Cindervale2k.reg)))
done
echo "save loop: $loops kills ($during while writing the file), temporary files left: $leftover"
[[ $during -gt 0 ]] || fail "no kill of the loop landed while the file was being written"
echo "ok: the registry file old or new after $((rounds + loops)) kills"
