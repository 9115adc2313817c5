# Screen reads (XCB and Qt backends), the magnifier tick and the palette pictures.
# Needs an X server: run as DISPLAY=... build/.../bench/screen_bench
if(TARGET tavlin_ui)
  suite_bench(screen_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/screen_bench.cpp LIBS tavlin_ui platform)
endif()
