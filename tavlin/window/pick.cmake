# SPDX-License-Identifier: GPL-3.0-or-later
# Screen picking: the one screen pick, the magnifier, the eyedropper and the
# palette panel.
target_sources(tavlin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/magnifier_geometry.h ${CMAKE_CURRENT_LIST_DIR}/magnifier_geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/palette_pictures.h ${CMAKE_CURRENT_LIST_DIR}/palette_pictures.cpp)
target_sources(tavlin_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/screen_pick.h ${CMAKE_CURRENT_LIST_DIR}/screen_pick.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shape_outline.h ${CMAKE_CURRENT_LIST_DIR}/shape_outline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/magnifier_view.h ${CMAKE_CURRENT_LIST_DIR}/magnifier_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/magnifier.h ${CMAKE_CURRENT_LIST_DIR}/magnifier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/palette_panel.h ${CMAKE_CURRENT_LIST_DIR}/palette_panel.cpp)

if(SUITE_TESTS)
  suite_gtest(tavlin_pick_core_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/magnifier_geometry_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/palette_pictures_test.cpp
    LIBS tavlin_core)
endif()
if(SUITE_TESTS)
  suite_gtest(tavlin_pick_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/magnifier_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/palette_panel_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/screen_pick_test.cpp
    LIBS tavlin_ui platform_fakes Qt6::Test
    LABEL widget)
  # The magnifier's view again where Qt scales the user interface, by a fraction
  # and by a whole factor.
  # gtest_discover_tests hands each item of PROPERTIES on as a word of its own,
  # so ENVIRONMENT can take one variable only (the test main picks offscreen).
  foreach(scale 1.5 2)
    gtest_discover_tests(tavlin_pick_tests
      DISCOVERY_MODE PRE_TEST
      TEST_FILTER "*ScaledView.*"
      TEST_SUFFIX ".AtScale${scale}"
      PROPERTIES ENVIRONMENT "QT_SCALE_FACTOR=${scale}" LABELS widget)
  endforeach()
endif()
