# Tavlin's gradient strip and its decomposition into colours. Needs no X server:
#   QT_QPA_PLATFORM=offscreen build/.../bench/gradient_bench
if(TARGET tavlin_core)
  suite_bench(gradient_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/gradient_bench.cpp LIBS tavlin_core)
endif()
