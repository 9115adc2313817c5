# SPDX-License-Identifier: GPL-3.0-or-later
# The platform layer's screen and pointer: pointer queries, the magnifier's grab
# behind the change check, snapshots and the memory they leave. Needs an X
# server, best at 3840x2160: see the top of platform_bench.cpp.
suite_bench(platform_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/platform_bench.cpp LIBS platform)
# It compares the backends themselves, which are private to the platform library.
target_include_directories(platform_bench PRIVATE ${CMAKE_SOURCE_DIR}/platform)
# A change elsewhere waking a sleeping magnifier: another X client paints.
if(XCB_FOUND)
  target_sources(platform_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR}/platform_wake_bench.cpp)
  target_link_libraries(platform_bench PRIVATE PkgConfig::XCB)
endif()
