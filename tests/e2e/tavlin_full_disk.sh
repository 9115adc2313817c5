#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tavlin's close on a full disk and in a read-only folder, as the history and
# settings issues decided: a history that cannot be written shows "Ошибка
# доступа к файлу " and the path, and then the settings are not written either;
# settings that cannot be written show "Unable to write to " and the path; the
# window still closes; an old file is left whole, and no temporary file stays.
#
# The disk is a small tmpfs of its own (or a loop file with ext2) holding the
# program, filled up while the program runs; the read-only folder is that file
# system remounted read-only. Where nothing can be mounted, RLIMIT_FSIZE cuts the
# writes short instead and a folder and files without write permission stand
# for the read-only one (root ignores permissions: that case is then skipped).
# FULL_DISK_WITH=tmpfs|loop|rlimit picks one of the three.
source "$E2E_LIB"
source "$(dirname "$E2E_LIB")/lib_disk.sh"

small_disk "$E2E_TMP/disk" $(($(stat -c %s "$BIN_DIR/tavlin") / 1024 + 4096))
echo "the disk: $how"

bin="$disk/tavlin"
cp "$BIN_DIR/tavlin" "$bin"
old="$E2E_TMP/old" new="$E2E_TMP/new"
mkdir -p "$old" "$new"
# LF line ends: the close writes CR LF, so the new history differs in every
# line; tavlin.ini, 64 KiB larger than the history, lacks every key but one.
for _ in $(seq 1001); do printf '#1E90FF;\n'; done >"$old/tavlin.txt"
{
  printf '[Notes]\r\n; %s\r\n' "$(head -c 65536 /dev/zero | tr '\0' x)"
  printf '[Color]\r\nColor=$00FF901E\r\n'
} >"$old/tavlin.ini"

# run_tavlin LIMIT_KB: starts the program, its writes cut at LIMIT_KB where the
# disk is RLIMIT_FSIZE (0: no limit).
run_tavlin() {
  cp "$old/tavlin.txt" "$old/tavlin.ini" "$disk/"
  if [[ $how == rlimit && $1 -gt 0 ]]; then
    (trap '' XFSZ; ulimit -f "$1"; exec "$bin") >"$E2E_TMP/tavlin.log" 2>&1 &
    E2E_LAST_PID=$!
    E2E_PIDS+=("$E2E_LAST_PID")
  else
    start_program "$bin"
  fi
  win=$(wait_window "Tavlin Final 1.5" 30)
  settle "$win"
}
close_tavlin() { xdotool windowactivate --sync "$win" key alt+F4; }

# fill_disk FREE_KB: fills the file system up to FREE_KB free.
fill_disk() {
  dd if=/dev/zero of="$disk/fill" bs=64k 2>/dev/null || true
  # What a large block could not take (ext2 keeps some for the file's own map).
  dd if=/dev/zero of="$disk/fill2" bs=1k 2>/dev/null || true
  sync
  truncate -s "$(($(stat -c %s "$disk/fill") - $1 * 1024))" "$disk/fill"
}

# message_box EXPECTED NAME: the error box shows EXPECTED (a triple click on its
# text selects it whole, which X keeps as the PRIMARY selection); answered with
# Return, after which the program ends by itself.
message_box() {
  local box text=""
  box=$(wait_window "Tavlin" 30)
  settle "$box"
  [[ -n "${E2E_SHOTS:-}" ]] && import -window root "$E2E_SHOTS/tavlin_full_disk_$2.png"
  window_geometry "$box"
  # A triple click on the text, until the selection holds it (a click before
  # the box takes the pointer selects nothing).
  primary() { xclip -selection primary -o 2>/dev/null || true; }
  primary_has() { [[ "$(primary)" == *"$1"* ]]; }
  selected() {
    # No --sync: a synced move onto where the pointer already is waits 15 s.
    xdotool mousemove $((WX + WW / 2)) $((WY + 20)) click --repeat 3 --delay 80 1
    E2E_TIMEOUT=1 try_until primary_has "$1"
  }
  E2E_TIMEOUT=10 try_until selected "$1" || fail "message box: expected '$1', got '$(primary)'"
  text=$(primary)
  echo "ok: message '$text'"
  xdotool windowactivate --sync "$box" key Return
  wait_gone "$E2E_LAST_PID" 30
  [[ -z "$(xdotool search --onlyvisible --name '^Tavlin$' 2>/dev/null)" ]] || fail "a second message box"
}

# expect_files TXT INI: tavlin.txt and tavlin.ini hold the old or the new bytes,
# and nothing but the program, the two files and the filler is in the folder.
expect_files() {
  cmp -s "$disk/tavlin.txt" "$3/tavlin.txt" || fail "$1: tavlin.txt is not the $2 file"
  cmp -s "$disk/tavlin.ini" "$5/tavlin.ini" || fail "$1: tavlin.ini is not the $4 file"
  local others
  others=$(ls -A "$disk" | grep -v -x -e tavlin -e tavlin.txt -e tavlin.ini -e fill -e fill2 -e lost+found || true)
  [[ -z "$others" ]] || fail "$1: files left behind: $others"
  echo "ok: $1: tavlin.txt $2, tavlin.ini $4"
}

# --- a close with room: the new files
run_tavlin 0
close_tavlin
wait_gone "$E2E_LAST_PID" 30
cp "$disk/tavlin.txt" "$disk/tavlin.ini" "$new/"
cmp -s "$old/tavlin.txt" "$new/tavlin.txt" && fail "the close did not change tavlin.txt"
cmp -s "$old/tavlin.ini" "$new/tavlin.ini" && fail "the close did not change tavlin.ini"

# --- a full disk: the history cannot be written, so neither are the settings
run_tavlin 4
[[ $how == rlimit ]] || fill_disk 0
close_tavlin
message_box "Ошибка доступа к файлу $disk/tavlin.txt" full
expect_files "full disk" old "$old" old "$old"
rm -f "$disk/fill" "$disk/fill2"

# --- room for the history but not for the settings
run_tavlin 32
[[ $how == rlimit ]] || fill_disk 32
close_tavlin
message_box "Unable to write to $disk/tavlin.ini" nearly_full
expect_files "nearly full disk" new "$new" old "$old"
rm -f "$disk/fill" "$disk/fill2"

# --- a read-only folder
if [[ $how != rlimit || $(id -u) -ne 0 ]]; then
  run_tavlin 0
  # Files without write permission too: a writable file is written in place.
  if [[ $how == rlimit ]]; then chmod a-w "$disk" "$disk"/tavlin.*; else mount -o remount,ro "$disk"; fi
  close_tavlin
  message_box "Ошибка доступа к файлу $disk/tavlin.txt" read_only
  expect_files "read-only folder" old "$old" old "$old"
  if [[ $how == rlimit ]]; then chmod u+w "$disk" "$disk"/tavlin.*; else mount -o remount,rw "$disk"; fi
else
  echo "read-only folder: skipped (root, and nothing can be mounted here)"
fi
echo "ok: full disk and read-only folder leave the old files whole ($how)"
