#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A "-" typed in the gradient's count field: its release shows "'-' is not a
# valid integer value"; the message closed with Return, then with Escape, stays
# closed (the release of the key that closed it comes to the field), and the
# next key released in the field shows it again.
source "$E2E_LIB"

bin=$(program_copy tavlin)
start_program "$bin"
win=$(wait_window "Tavlin Final 1.5")
window_geometry "$win"
SPIN=(256 366)  # SpinEdit (6,108; 90 x 22 in the group at 210,247)
message_boxes() { xdotool search --onlyvisible --name '^Tavlin$' 2>/dev/null | wc -l; }

# close_message KEY: waits for the message, closes it with KEY and checks that it
# stays closed for a second.
close_message() {
  local box
  box=$(wait_window "Tavlin" 10)
  xdotool windowactivate --sync "$box" key "$1"
  for _ in $(seq 30); do
    [[ $(message_boxes) -eq 0 ]] && break
    sleep 0.1
  done
  for _ in $(seq 10); do
    [[ $(message_boxes) -eq 0 ]] || fail "the message came back after $1"
    sleep 0.1
  done
  echo "ok: closed with $1, and it stays closed"
}

click_at $((WX + SPIN[0])) $((WY + SPIN[1]))
xdotool key End BackSpace BackSpace BackSpace minus
close_message Return
xdotool key End
close_message Escape

# A count again, and the program closes without a message.
xdotool key BackSpace 5
sleep 0.3
[[ $(message_boxes) -eq 0 ]] || fail "a message for the count 5"
xdotool windowactivate --sync "$win" key alt+F4
wait_gone "$E2E_LAST_PID" 20
expect_eq "saved count" "Step=5" "$(grep '^Step=' "$(dirname "$bin")/tavlin.ini" | tr -d '\r')"
