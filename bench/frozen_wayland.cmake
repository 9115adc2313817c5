# SPDX-License-Identifier: GPL-3.0-or-later
# A screen picker's opening on a Wayland desktop (bench/frozen_wayland.sh runs
# it in the headless test session).
suite_bench(frozen_wayland_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/frozen_wayland_bench.cpp LIBS platform)
