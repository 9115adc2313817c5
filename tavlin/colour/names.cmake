# SPDX-License-Identifier: GPL-3.0-or-later
# The 140 named web colours.
target_sources(tavlin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/colour_names.h ${CMAKE_CURRENT_LIST_DIR}/colour_names.cpp)

if(SUITE_TESTS)
  suite_gtest(tavlin_colour_names_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/colour_names_test.cpp
    LIBS tavlin_core)
endif()
