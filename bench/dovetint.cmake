# Dovetint's palette dialog: the square's redraw, the square's paint, and a whole
# step of a hue drag on a real X server:
#   DISPLAY=... build/.../bench/dovetint_bench
if(TARGET dovetint_ui)
  suite_bench(dovetint_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/dovetint_bench.cpp LIBS dovetint_ui platform)
endif()
