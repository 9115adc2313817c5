# Colour history: the table of entries and its file tavlin.txt.
target_sources(tavlin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/history.h ${CMAKE_CURRENT_LIST_DIR}/history.cpp
  ${CMAKE_CURRENT_LIST_DIR}/history_file.h ${CMAKE_CURRENT_LIST_DIR}/history_file.cpp)

if(SUITE_TESTS)
  suite_gtest(tavlin_history_core_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/history_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/history_file_test.cpp
    LIBS tavlin_core)
endif()
