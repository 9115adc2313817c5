#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tavlin kept in a folder of the user's that takes no new files (mode 555) while
# its tavlin.txt and tavlin.ini may be written (644), with no config folder to
# move to: the close writes both files where they stand, shows no message and
# ends; nothing else is left in the folder. Root ignores folder modes, so as
# root the program runs as nobody.
source "$E2E_LIB"

as_user=()
if [[ $(id -u) -eq 0 ]]; then
  command -v setpriv >/dev/null && id nobody >/dev/null 2>&1 || skip "no unprivileged user to run the program as"
  as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
fi
chmod 711 "$E2E_TMP"
bin=$(program_copy tavlin)
folder=$(dirname "$bin")
# LF lines: the close writes CR LF, so a written history differs in every line.
printf '#1E90FF;\n#FF0000;\n#00FF00;\n' >"$folder/tavlin.txt"
printf '[Color]\r\nColor=$00FF901E\r\n' >"$folder/tavlin.ini"
chmod 644 "$folder/tavlin.txt" "$folder/tavlin.ini"
[[ ${#as_user[@]} -eq 0 ]] || chown -R nobody:"$(id -g nobody)" "$folder"
chmod 555 "$folder"
trap 'chmod 755 "$folder" 2>/dev/null; e2e_cleanup' EXIT

# No config folder can be made: the files stay beside the program.
XDG_CONFIG_HOME=/dev/null/config "${as_user[@]}" "$bin" >"$E2E_TMP/tavlin.log" 2>&1 &
E2E_LAST_PID=$!
E2E_PIDS+=("$E2E_LAST_PID")
win=$(wait_window "Tavlin Final 1.5" 30)
xdotool windowactivate --sync "$win" key alt+F4

# The program ends by itself; a message box ("Ошибка доступа к файлу ...") would
# keep it waiting.
for _ in $(seq 300); do
  kill -0 "$E2E_LAST_PID" 2>/dev/null || break
  if box=$(xdotool search --onlyvisible --name '^Tavlin$' 2>/dev/null | head -n1) && [[ -n "$box" ]]; then
    [[ -n "${E2E_SHOTS:-}" ]] && import -window root "$E2E_SHOTS/tavlin_locked_folder.png"
    fail "the close showed a message box"
  fi
  sleep 0.1
done
wait_gone "$E2E_LAST_PID" 5

expect_eq "tavlin.txt" "$(printf '#1E90FF;\r\n#FF0000;\r\n#00FF00;\r\n' | od -An -c)" "$(od -An -c "$folder/tavlin.txt")"
grep -q '^\[Zoom\]' "$folder/tavlin.ini" || fail "the close did not write tavlin.ini: $(cat "$folder/tavlin.ini")"
grep -q '^Color=\$00FF901E' "$folder/tavlin.ini" || fail "tavlin.ini lost its colour"
expect_eq "the folder's files" "tavlin tavlin.ini tavlin.txt" "$(ls -A "$folder" | tr '\n' ' ' | sed 's/ $//')"
expect_eq "the files' modes" "644 644" "$(stat -c %a "$folder/tavlin.txt" "$folder/tavlin.ini" | tr '\n' ' ' | sed 's/ $//')"
echo "ok: a folder that takes no new files keeps Tavlin's session"
