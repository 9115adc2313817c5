#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# wm_class.sh PREFIX: each installed program, started from the tree, shows a
# window whose WM_CLASS class is the StartupWMClass of its desktop entry (what
# launchers match windows to entries by) and whose title is the program's.
source "$E2E_LIB"
source "$(dirname "$0")/lib.sh"
prefix=$1
export HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/home/.config"
mkdir -p "$XDG_CONFIG_HOME"
declare -A title=([tavlin]="Tavlin Final 1.5" [dovetint]="Dovetint" [cindervale]="Cindervale 2000 =)")
for p in "${PROGRAMS[@]}"; do
  want=$(desktop_key "$prefix/share/applications/org.example.$p.desktop" StartupWMClass)
  start_program "$prefix/bin/$p"
  pid=$E2E_LAST_PID
  win=$(wait_window "${title[$p]}")
  expect_eq "$p's window belongs to it" "$pid" "$(xprop -id "$win" _NET_WM_PID | sed -n 's/.*= *//p')"
  class=$(xprop -id "$win" WM_CLASS | sed -n 's/.*= *"\([^"]*\)", *"\([^"]*\)".*/\2/p')
  expect_eq "$p's WM_CLASS class" "$want" "$class"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
