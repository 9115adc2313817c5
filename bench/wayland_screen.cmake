# SPDX-License-Identifier: GPL-3.0-or-later
# A Wayland session's screen reads (screen copies, the portal) and their parts.
# Its own main: without a Wayland display it runs offscreen and the session's
# benchmarks skip.
if(TARGET platform_wayland_protocols)
  add_executable(wayland_screen_bench ${CMAKE_CURRENT_LIST_DIR}/wayland_screen_bench.cpp)
  target_link_libraries(wayland_screen_bench PRIVATE platform benchmark::benchmark project_options)
  # It measures the backends themselves, which are private to the platform library.
  target_include_directories(wayland_screen_bench PRIVATE ${CMAKE_SOURCE_DIR}/platform)
  set_target_properties(wayland_screen_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
