#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tavlin_read_only_prefix.sh BUILD_DIR: Tavlin installed into a prefix it cannot
# write to keeps tavlin.ini and tavlin.txt in $XDG_CONFIG_HOME/tavlin: the first
# run creates them there, a colour added to the history and a stored colour
# survive a restart, and nothing is written into the prefix. A copy in a
# writable folder keeps them beside itself and writes nothing under the config
# folder.
#
# The prefix is made read-only in a way that holds for root too, who passes
# every permission check: as root, a read-only bind mount of the tree over
# itself; otherwise the tree's write permission is taken away. Where neither
# works, the test is reported skipped. The program finds out by creating a file.
source "$E2E_LIB"
build=$1
dest="$E2E_TMP/dest"
prefix=/usr
tree="$dest$prefix"
DESTDIR="$dest" cmake --install "$build" --prefix "$prefix" >/dev/null
bin="$tree/bin/tavlin"
[[ -x "$bin" ]] || fail "tavlin not installed into $tree/bin"

mounted=""
unprotect() {
  if [[ -n "$mounted" ]]; then umount "$tree" 2>/dev/null || true; fi
  chmod -R u+w "$tree" 2>/dev/null || true
}
trap 'unprotect; e2e_cleanup' EXIT
if [[ $(id -u) -eq 0 ]]; then
  if mount --bind "$tree" "$tree" 2>/dev/null; then
    mounted=1
    mount -o remount,bind,ro "$tree" 2>/dev/null || true
  fi
else
  chmod -R a-w "$tree"
fi
if touch "$tree/bin/.probe" 2>/dev/null; then
  rm -f "$tree/bin/.probe"
  skip "cannot make the installed tree read-only here (a read-only bind mount needs CAP_SYS_ADMIN)"
fi
echo "ok: $tree is read-only"
before=$(cd "$tree" && find . | sort)

export HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/config"
mkdir -p "$HOME"
config="$XDG_CONFIG_HOME/tavlin"
ADD=(179 495)    # ToolButton20, "Добавить в историю"
COPY=(172 416)   # ToolButton13

run_tavlin() {
  start_program "$1"
  win=$(wait_window "Tavlin Final 1.5")
  settle "$win"
  window_geometry "$win"
}
close_tavlin() {
  xdotool windowactivate --sync "$win" key alt+F4
  wait_gone "$E2E_LAST_PID"
}
at() { click_at $((WX + $1)) $((WY + $2)); }

# --- first run: the files appear under the config folder; black goes into the history
run_tavlin "$bin"
[[ -f "$config/tavlin.txt" && ! -s "$config/tavlin.txt" ]] || fail "no empty tavlin.txt created in $config at start"
at "${ADD[@]}"
close_tavlin
expect_eq "history in $config" "$(printf '#000000;\r\n' | od -c)" "$(od -c <"$config/tavlin.txt")"
grep -q '^\[Form\]' "$config/tavlin.ini" || fail "no settings written to $config/tavlin.ini"
echo "ok: settings and history written to $config"

# --- second run: a stored colour is read from there, the history is kept
sed -i 's/^Color=.*/Color=$00FF901E/' "$config/tavlin.ini"
run_tavlin "$bin"
expect_eq "code of the stored colour" "#1E90FF" "$(copied at "${COPY[@]}")"
close_tavlin
expect_eq "history after a restart" "$(printf '#000000;\r\n' | od -c)" "$(od -c <"$config/tavlin.txt")"
expect_eq "files in the installed tree" "$before" "$(cd "$tree" && find . | sort)"

# --- a portable copy: the files beside it, nothing new under the config folder
mkdir -p "$E2E_TMP/portable"
cp "$bin" "$E2E_TMP/portable/tavlin"
rm -rf "$config"
run_tavlin "$E2E_TMP/portable/tavlin"
close_tavlin
[[ -f "$E2E_TMP/portable/tavlin.ini" && -f "$E2E_TMP/portable/tavlin.txt" ]] || fail "a portable copy keeps no files beside itself"
[[ ! -e "$config" ]] || fail "a portable copy wrote into $config"
echo "ok: a portable copy keeps its files beside itself"
