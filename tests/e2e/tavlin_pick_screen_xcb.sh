#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The X11 screen backend on this group's X server: pixels, grabs with and without
# shared memory, grabs leaving the screen, the snapshot, agreement with Qt's grab.
source "$E2E_LIB"
[[ -x "$BIN_DIR/screen_xcb_x11_test" ]] || skip "screen_xcb_x11_test is built only with the XCB backend"
QT_QPA_PLATFORM=xcb "$BIN_DIR/screen_xcb_x11_test"
# The pointer again, with Qt reading the mouse through core events instead of XInput 2.
QT_QPA_PLATFORM=xcb QT_XCB_NO_XI2=1 "$BIN_DIR/screen_xcb_x11_test" --gtest_filter='XcbPointerOnX.*'
