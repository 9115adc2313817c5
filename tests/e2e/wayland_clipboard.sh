#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The clipboard of the headless Wayland session: text set by a Wayland client is
# read back with wl-paste, reaches X clients (xclip on Xwayland) once an X window
# has the focus (sway hands the selection to Xwayland only then), and text set
# by an X client reaches wl-paste.
set -euo pipefail
source "$E2E_WAYLAND"
wl_start
E2E_STATE=$WL_STATE source "$E2E_LIB"

text="Привет, мир: #FF8000"
wl_copy "$text"
expect_eq "wl-paste" "$text" "$(wl_paste)"

wl_spawn_x "$BIN_DIR/wayland_probe" --title xprobe
wl_wait_window xprobe
wl_click $((WX + 10)) $((WY + 10))
wl_copy "$text 2"
# lib.sh's clipboard(): xclip from outside the session, on Xwayland.
expect_soon "X clipboard" "$text 2" clipboard
expect_eq "xclip inside the session" "$text 2" "$(wl_xpaste)"

wl_run sh -c 'printf "%s" "$1" | xclip -selection clipboard -i' sh "из X"
expect_soon "wl-paste after an X client copied" "из X" wl_paste
