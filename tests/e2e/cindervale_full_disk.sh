#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cindervale's close on a full disk and with a read-only config folder, as its
# issue decided: the failed write is silent (no message), the program ends
# normally, the old registry file stays whole and no temporary file is left;
# only that run's settings are lost.
#
# The config folder is a small tmpfs of its own (or a loop file with ext2),
# filled up while the program runs, and then remounted read-only. Where nothing
# can be mounted, RLIMIT_FSIZE cuts the write short instead and a folder and file
# without write permission stand for the read-only one (root ignores permissions: that
# case is then skipped). FULL_DISK_WITH=tmpfs|loop|rlimit picks one of the three.
source "$E2E_LIB"
source "$(dirname "$0")/lib_cindervale.sh"
source "$(dirname "$E2E_LIB")/lib_disk.sh"

small_disk "$XDG_CONFIG_HOME" 1024
echo "the config folder's disk: $how"

folder=$(dirname "$CV_REG")
mkdir -p "$folder"
old="$E2E_TMP/old.reg"
{
  printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\kvt\\Other]\n"Note"="%s"\n' "$(head -c 65536 /dev/zero | tr '\0' x)"
  # The close writes the code box's canonical text: #ABCDEF.
  printf '\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n"OnTop"="F"\n"LastCode"="#abcdef"\n"ShowWindow"="F"\n'
} >"$old"

# close_cindervale LIMIT_KB: starts the program over the old file (its writes cut
# at LIMIT_KB where the disk is RLIMIT_FSIZE; 0: no limit), runs MAKE_FAULT and
# closes it by its close box; the program must end well, showing nothing.
close_cindervale() {
  cp "$old" "$CV_REG"
  if [[ $how == rlimit && $1 -gt 0 ]]; then
    (trap '' XFSZ; ulimit -f "$1"; exec "$BIN_DIR/cindervale") >"$E2E_TMP/cindervale.log" 2>&1 &
    CV_PID=$!
    E2E_PIDS+=("$CV_PID")
    CV_WIN=$(wait_window "$CV_MAIN")
  else
    cv_start
  fi
  settle "$CV_WIN"
  $2
  cv_activate
  xdotool key alt+F4
  wait_gone "$CV_PID" 30
  local shown
  shown=$(xdotool search --onlyvisible --name '.' 2>/dev/null | while read -r w; do xdotool getwindowname "$w"; done |
    grep -v -x -e "$CV_MAIN" -e "$CV_GRID" -e openbox || true)
  [[ -z "$shown" ]] || fail "a window stayed open: $shown"
}

# expect_file WHAT old|new: the registry file holds those bytes; nothing else is
# in its folder.
expect_file() {
  if [[ $2 == old ]]; then cmp -s "$CV_REG" "$old" || fail "$1: the old file did not stay"
  else cmp -s "$CV_REG" "$old" && fail "$1: the close wrote nothing"; fi
  grep -q '^"LastCode"="#' "$CV_REG" || fail "$1: not a whole file"
  local others
  others=$(ls -A "$folder" | grep -v -x Cindervale2k.reg || true)
  [[ -z "$others" ]] || fail "$1: files left behind: $others"
  echo "ok: $1: the $2 file"
}

fill_disk() {
  dd if=/dev/zero of="$disk/fill" bs=64k 2>/dev/null || true
  dd if=/dev/zero of="$disk/fill2" bs=1k 2>/dev/null || true
  sync
}
no_fault() { :; }
read_only() {
  # The file without write permission too: a writable file is written in place.
  if [[ $how == rlimit ]]; then chmod a-w "$folder" "$CV_REG"; else mount -o remount,ro "$disk"; fi
}

close_cindervale 0 no_fault
expect_file "room on the disk" new
grep -q '^"LastCode"="#ABCDEF"' "$CV_REG" || fail "the close did not write the code"

close_cindervale 4 "$([[ $how == rlimit ]] && echo no_fault || echo fill_disk)"
expect_file "full disk" old
rm -f "$disk/fill" "$disk/fill2"

if [[ $how != rlimit || $(id -u) -ne 0 ]]; then
  close_cindervale 0 read_only
  expect_file "read-only folder" old
  if [[ $how == rlimit ]]; then chmod u+w "$folder" "$CV_REG"; else mount -o remount,rw "$disk"; fi
else
  echo "read-only folder: skipped (root, and nothing can be mounted here)"
fi
echo "ok: a full disk and a read-only folder leave the registry file whole ($how)"
