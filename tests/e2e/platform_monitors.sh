#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The X11 screen and pointer on this group's two monitors side by side: monitors
# and desktop as the server has them, pixels on both and black beside them, the
# snapshot of both, the pointer exact on both, changes under a watched square;
# unscaled, then with Qt scaling each monitor by a factor of its own.
source "$E2E_LIB"
[[ -x "$BIN_DIR/screen_xcb_x11_test" ]] || skip "screen_xcb_x11_test is built only with the XCB backend"
PLATFORM_TEST_MONITORS=$(cat "$E2E_STATE/monitors")
export PLATFORM_TEST_MONITORS
tests='*/DesktopOnX.*:XcbPointerOnX.*:NativeBackendOnX.*:*/ChangesOnX.*'
QT_QPA_PLATFORM=xcb "$BIN_DIR/screen_xcb_x11_test" --gtest_filter="$tests"
QT_QPA_PLATFORM=xcb QT_SCREEN_SCALE_FACTORS='A=2;B=1.5' "$BIN_DIR/screen_xcb_x11_test" --gtest_filter="$tests"
