# SPDX-License-Identifier: GPL-3.0-or-later
# Tavlin's history file read from a million lines. Needs no X server:
#   QT_QPA_PLATFORM=offscreen build/.../bench/history_bench
if(TARGET tavlin_core)
  suite_bench(history_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/history_bench.cpp LIBS tavlin_core)
endif()
