# SPDX-License-Identifier: GPL-3.0-or-later
# Dovetint: the palette dialog's square redraw and paint and a hue drag step;
# the snapshot picker's opening, a pointer move over it and its memory. The
# window benchmarks need an X server (1920x1080 for the picker's budget):
#   DISPLAY=... build/.../bench/dovetint_bench
if(TARGET dovetint_ui)
  suite_bench(dovetint_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/dovetint_bench.cpp LIBS dovetint_ui platform)
endif()
