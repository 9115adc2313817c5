# SPDX-License-Identifier: GPL-3.0-or-later
# Cindervale's screen picker: opening over a fresh snapshot, and one pointer move.
# Needs an X server, best at 1920x1080: DISPLAY=... build/.../bench/cindervale_bench
if(TARGET cindervale_ui)
  suite_bench(cindervale_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/cindervale_bench.cpp LIBS cindervale_ui platform)
endif()
