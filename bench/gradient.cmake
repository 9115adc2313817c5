# SPDX-License-Identifier: GPL-3.0-or-later
# Tavlin's gradient strip and its decomposition into colours, and the same as the
# group "Градиент" does them (with its list and its strip's picture). Need no X
# server:
#   QT_QPA_PLATFORM=offscreen build/.../bench/gradient_bench
#   QT_QPA_PLATFORM=offscreen build/.../bench/gradient_panel_bench
if(TARGET tavlin_core)
  suite_bench(gradient_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/gradient_bench.cpp LIBS tavlin_core)
endif()
if(TARGET tavlin_ui)
  suite_bench(gradient_panel_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/gradient_panel_bench.cpp
    LIBS tavlin_ui platform_fakes)
endif()
