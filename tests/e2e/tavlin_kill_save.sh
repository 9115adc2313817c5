#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tavlin's close killed with SIGKILL at random moments while it writes tavlin.txt
# and tavlin.ini: each file is afterwards whole, the old or the new one, never a
# mix, a cut-off or an empty file, and tavlin.ini is never newer than tavlin.txt
# (the close writes the history first).
#
# Part 1, the real program: each round starts Tavlin over the old files, closes
# it with Alt+F4 and kills it after a random delay around the time the close
# spends writing (measured by one close left to finish). tavlin.ini carries a 16 MiB foreign section (kept byte for byte), so
# writing it takes long enough for many kills to land inside the write.
# Part 2, the same save code in a loop (tests/support/save_loop_tavlin): killed
# at random moments, most of them inside a write.
# Each kill stops the process first and looks in /proc at what it has open, so
# the test counts the kills that landed while a file was being written.
# KILL_ROUNDS sets the real program's rounds (25, more where none landed inside a
# write); the loop runs six times as many.
source "$E2E_LIB"
source "$(dirname "$E2E_LIB")/lib_kill.sh"

rounds=${KILL_ROUNDS:-25}
helper="$BIN_DIR/../tests/support/save_loop_tavlin"
[[ -x "$helper" ]] || fail "no $helper"

# --- part 1: the real program
bin=$(program_copy tavlin)
folder=$(dirname "$bin")
old="$E2E_TMP/old" new="$E2E_TMP/new"
mkdir -p "$old" "$new"
# LF line ends: the close writes CR LF, so the new history differs in every line.
for _ in $(seq 1001); do printf '#1E90FF;\n'; done >"$old/tavlin.txt"
{
  printf '[Notes]\r\n'
  for c in $(seq 256); do printf '; %s\r\n' "$(head -c 65536 /dev/zero | tr '\0' x)$c"; done
  printf '[Color]\r\nColor=$00FF901E\r\n'
} >"$old/tavlin.ini"
reset_files() { cp "$old/tavlin.txt" "$old/tavlin.ini" "$folder/"; }

start_tavlin() {
  start_program "$bin"
  win=$(wait_window "Tavlin Final 1.5" 30)
  settle "$win"
  xdotool windowactivate --sync "$win"
  wait_focus "$win"
}

# One close left to finish: the new files, and how long after Alt+F4 the close
# has replaced tavlin.txt and then tavlin.ini (a file's inode changes then).
reset_files
start_tavlin
txt_inode=$(stat -c %i "$folder/tavlin.txt")
ini_inode=$(stat -c %i "$folder/tavlin.ini")
txt_ms=""
t0=$(date +%s%N)
xdotool key alt+F4
while [[ "$(stat -c %i "$folder/tavlin.ini")" == "$ini_inode" ]] && kill -0 "$E2E_LAST_PID" 2>/dev/null; do
  [[ -z "$txt_ms" && "$(stat -c %i "$folder/tavlin.txt")" != "$txt_inode" ]] &&
    txt_ms=$((($(date +%s%N) - t0) / 1000000))
done
saved_ms=$((($(date +%s%N) - t0) / 1000000))
txt_ms=${txt_ms:-0}
wait_gone "$E2E_LAST_PID" 60
cp "$folder/tavlin.txt" "$folder/tavlin.ini" "$new/"
cmp -s "$old/tavlin.txt" "$new/tavlin.txt" && fail "the close did not change tavlin.txt"
cmp -s "$old/tavlin.ini" "$new/tavlin.ini" && fail "the close did not change tavlin.ini"
echo "the close has saved tavlin.txt ${txt_ms} ms and tavlin.ini ${saved_ms} ms after Alt+F4"

declare -A seen=()
during=0 leftover=0
# The kills aim within the writes: first from half the time tavlin.txt took to
# a tenth past the time tavlin.ini took. A close often runs faster than the one
# measured, so the window follows what the kills find: one that found the close
# done was late, one that found tavlin.ini not yet being written was early. Where
# the rounds have not landed one kill inside a write, up to twice as many again
# go on until one does.
lo=$((txt_ms / 2)) hi=$((saved_ms + saved_ms / 10))
r=0
while ((r < rounds || (during == 0 && r < rounds * 3))); do
  r=$((r + 1))
  reset_files
  start_tavlin
  delay=$((lo + $(random_ms $((hi - lo)))))
  xdotool key alt+F4
  sleep_ms "$delay"
  kill_now "$E2E_LAST_PID" "$folder"
  during=$((during + KILLED_SAVING))
  txt=$(state_of "$folder/tavlin.txt" "$old/tavlin.txt" "$new/tavlin.txt")
  ini=$(state_of "$folder/tavlin.ini" "$old/tavlin.ini" "$new/tavlin.ini")
  [[ "$ini" == new && "$txt" == old ]] && fail "round $r: tavlin.ini written before tavlin.txt"
  seen["txt $txt, ini $ini"]=$((${seen["txt $txt, ini $ini"]:-0} + 1))
  leftover=$((leftover + $(leftovers "$folder" tavlin tavlin.txt tavlin.ini)))
  if ((KILLED_SAVING == 0)); then
    if [[ "$ini" == new ]]; then
      ((delay < hi)) && hi=$delay
    else
      ((delay > lo)) && lo=$delay
    fi
    if ((hi - lo < 4)); then  # a window closed on a moment: open it a little
      lo=$((lo > 4 ? lo - 4 : 0)) hi=$((hi + 4))
    fi
  fi
done
r_real=$r
echo "real program: $r kills ($during while writing a file), temporary files left: $leftover"
for k in "${!seen[@]}"; do echo "  $k: ${seen[$k]}"; done
[[ $during -gt 0 ]] || fail "no kill landed while a file was being written"

# --- part 2: the save code in a loop
loop="$E2E_TMP/loop"
mkdir -p "$E2E_TMP/a" "$E2E_TMP/b" "$loop"
"$helper" "$E2E_TMP/a" a
cp "$E2E_TMP/a/tavlin.ini" "$E2E_TMP/b/"  # the same foreign section in both
"$helper" "$E2E_TMP/b" b
cp "$E2E_TMP/a/tavlin.txt" "$E2E_TMP/a/tavlin.ini" "$loop/"
loops=$((rounds * 6))
during=0 leftover=0
for r in $(seq "$loops"); do
  "$helper" "$loop" loop &
  pid=$!
  sleep_ms "$(random_ms 400)"
  kill_now "$pid" "$loop"
  during=$((during + KILLED_SAVING))
  state_of "$loop/tavlin.txt" "$E2E_TMP/a/tavlin.txt" "$E2E_TMP/b/tavlin.txt" >/dev/null
  state_of "$loop/tavlin.ini" "$E2E_TMP/a/tavlin.ini" "$E2E_TMP/b/tavlin.ini" >/dev/null
  leftover=$((leftover + $(leftovers "$loop" tavlin.txt tavlin.ini)))
done
echo "save loop: $loops kills ($during while writing a file), temporary files left: $leftover"
[[ $during -gt 0 ]] || fail "no kill of the loop landed while a file was being written"
echo "ok: every file old or new after $((r_real + loops)) kills"
