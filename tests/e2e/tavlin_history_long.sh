#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A tavlin.txt of 5,000 entries: the program loads 1001 of them, and its close
# writes those first and then the rest of the file as it stood, so nothing of
# the file is lost.
source "$E2E_LIB"

bin=$(program_copy tavlin)
txt="$(dirname "$bin")/tavlin.txt"
for i in $(seq 0 4999); do printf '#%06X;\r\n' "$i"; done >"$E2E_TMP/long.txt"
cp "$E2E_TMP/long.txt" "$txt"

start_program "$bin"
win=$(wait_window "Tavlin Final 1.5")
xdotool windowactivate --sync "$win" key alt+F4
wait_gone "$E2E_LAST_PID" 30
cmp "$E2E_TMP/long.txt" "$txt" || fail "tavlin.txt changed: $(wc -l <"$txt") lines now"
echo "ok: all 5000 entries kept"
