# SPDX-License-Identifier: GPL-3.0-or-later
# Colour history: the table of entries and its file tavlin.txt; the group "История"
# and the group "Цвет по именам", both owner-drawn colour lists.
target_sources(tavlin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/history.h ${CMAKE_CURRENT_LIST_DIR}/history.cpp
  ${CMAKE_CURRENT_LIST_DIR}/history_file.h ${CMAKE_CURRENT_LIST_DIR}/history_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/colour_item.h ${CMAKE_CURRENT_LIST_DIR}/colour_item.cpp)
target_sources(tavlin_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/owner_drawn_combo.h ${CMAKE_CURRENT_LIST_DIR}/owner_drawn_combo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/history_panel.h ${CMAKE_CURRENT_LIST_DIR}/history_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/names_panel.h ${CMAKE_CURRENT_LIST_DIR}/names_panel.cpp)

if(SUITE_TESTS)
  suite_gtest(tavlin_history_core_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/history_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/history_file_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/colour_item_test.cpp
    LIBS tavlin_core)
  suite_gtest(tavlin_history_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/history_panel_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/names_panel_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/form_fixture.h ${CMAKE_CURRENT_LIST_DIR}/tests/list_choice.h
    LIBS tavlin_ui platform_fakes Qt6::Test
    LABEL widget)
endif()
