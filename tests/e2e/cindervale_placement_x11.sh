#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The platform's window placement on this group's X server with openbox: frames
# placed before and after the first show, with stay on top and as tool windows,
# a message box before the first show, frames placed side by side.
source "$E2E_LIB"
[[ -x "$BIN_DIR/placement_x11_test" ]] || skip "placement_x11_test is built only with the XCB backend"
QT_QPA_PLATFORM=xcb "$BIN_DIR/placement_x11_test"
