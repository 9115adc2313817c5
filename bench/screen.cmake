# SPDX-License-Identifier: GPL-3.0-or-later
# Screen reads (the build's own backend and Qt's), the magnifier tick and the
# palette pictures. Needs an X server: run as DISPLAY=... build/.../bench/screen_bench
if(TARGET tavlin_ui)
  suite_bench(screen_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/screen_bench.cpp LIBS tavlin_ui platform)
  # It compares the backends themselves, which are private to the platform library.
  target_include_directories(screen_bench PRIVATE ${CMAKE_SOURCE_DIR}/platform)
endif()
