#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An X server of its own (this group's Xvfb) in what looks like a Wayland
# session is read as on X11: not through the compositor, which is not its.
source "$E2E_LIB"
[[ -x "$BIN_DIR/screen_wayland_test" ]] || skip "screen_wayland_test is built only with the Wayland backends"
WAYLAND_DISPLAY=wayland-none XDG_SESSION_TYPE=wayland SCREEN_WAYLAND_XVFB=1 QT_QPA_PLATFORM=xcb \
  "$BIN_DIR/screen_wayland_test" --gtest_filter='XServerInWayland.*'
