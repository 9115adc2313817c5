# The gradient panel's and the colour mixer's window-free logic.
target_sources(tavlin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/gradient.h ${CMAKE_CURRENT_LIST_DIR}/gradient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mixer.h ${CMAKE_CURRENT_LIST_DIR}/mixer.cpp)

if(SUITE_TESTS)
  suite_gtest(tavlin_gradient_core_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/gradient_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/mixer_test.cpp
    LIBS tavlin_core)
endif()
