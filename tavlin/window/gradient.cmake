# SPDX-License-Identifier: GPL-3.0-or-later
# The gradient panel and the colour mixer: their window-free logic, and the groups
# "Градиент" and "Color Mixer" of the main window.
target_sources(tavlin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/gradient.h ${CMAKE_CURRENT_LIST_DIR}/gradient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mixer.h ${CMAKE_CURRENT_LIST_DIR}/mixer.cpp)
target_sources(tavlin_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/colour_shape.h ${CMAKE_CURRENT_LIST_DIR}/colour_shape.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gradient_panel.h ${CMAKE_CURRENT_LIST_DIR}/gradient_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mixer_panel.h ${CMAKE_CURRENT_LIST_DIR}/mixer_panel.cpp)

if(SUITE_TESTS)
  suite_gtest(tavlin_gradient_core_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/gradient_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/mixer_test.cpp
    LIBS tavlin_core)
  suite_gtest(tavlin_gradient_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/gradient_panel_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/mixer_panel_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/gradient_form_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/form_fixture.h
    LIBS tavlin_ui platform_fakes Qt6::Test
    LABEL widget)
endif()
