#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# desktop_entries.sh PREFIX: every installed desktop entry passes
# desktop-file-validate, starts its own program, names an installed icon, and
# says what the program's windows are (StartupWMClass; the end-to-end test
# wm_class.sh checks it against the running program).
source "$(dirname "$0")/lib.sh"
prefix=$1
for p in "${PROGRAMS[@]}"; do
  id=org.example.$p
  f=$prefix/share/applications/$id.desktop
  desktop-file-validate "$f" || fail "$id.desktop does not validate"
  [[ "$(desktop_key "$f" Type)" == Application ]] || fail "$id.desktop: Type"
  [[ "$(desktop_key "$f" Exec)" == "$p" ]] || fail "$id.desktop: Exec is '$(desktop_key "$f" Exec)'"
  [[ -x "$prefix/bin/$(desktop_key "$f" Exec)" ]] || fail "$id.desktop: Exec names no installed program"
  icon=$(desktop_key "$f" Icon)
  [[ "$icon" == "$id" && -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ]] ||
    fail "$id.desktop: Icon '$icon' is not an installed icon"
  [[ "$(desktop_key "$f" Categories)" == Graphics\;* ]] || fail "$id.desktop: Categories do not start with Graphics"
  for key in Name Comment Keywords StartupWMClass; do
    [[ -n "$(desktop_key "$f" "$key")" ]] || fail "$id.desktop: no $key"
  done
  ok "$id.desktop"
done
