# SPDX-License-Identifier: GPL-3.0-or-later
# The ruler's window-free half: scale layout, ticks, shape, size limit, handles,
# keys and menu commands, and the paint.
target_sources(tavlin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ruler_scale.h ${CMAKE_CURRENT_LIST_DIR}/ruler_scale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ruler_paint.h ${CMAKE_CURRENT_LIST_DIR}/ruler_paint.cpp)

if(SUITE_TESTS)
  suite_gtest(tavlin_ruler_core_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/ruler_scale_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/ruler_paint_test.cpp
    LIBS tavlin_core)
endif()
