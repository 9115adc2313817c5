# SPDX-License-Identifier: GPL-3.0-or-later
# The ruler's paint on an image. Needs no X server:
#   QT_QPA_PLATFORM=offscreen build/.../bench/ruler_bench
if(TARGET tavlin_core)
  suite_bench(ruler_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/ruler_bench.cpp LIBS tavlin_core)
endif()
