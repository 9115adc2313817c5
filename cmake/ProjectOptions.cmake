# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings, floating-point rules and sanitizers, carried by one interface target
# that every library, program and test of the suite links.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wno-unused-parameter
  # Results of the colour notations must be bit-exact: no fused multiply-add,
  # no fast-math, no host-specific instruction sets.
  -ffp-contract=off -fno-fast-math)
target_compile_definitions(project_options INTERFACE QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)
# The test build (test.sh) lets no warning through.
if(SUITE_WERROR)
  target_compile_options(project_options INTERFACE -Werror)
endif()

# Relative relocations packed (DT_RELR) where the linker and the C library have
# them: a start then reads a table of a few hundred bytes instead of one entry of
# 24 bytes per pointer to relocate (some 57 kB in Tavlin).
include(CheckLinkerFlag)
check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" SUITE_HAVE_PACKED_RELOCS)
if(SUITE_HAVE_PACKED_RELOCS)
  target_link_options(project_options INTERFACE "LINKER:-z,pack-relative-relocs")
endif()

if(SUITE_SANITIZERS)
  target_compile_options(project_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
    -fno-sanitize=vptr)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()

# suite_gtest(NAME SOURCES... LIBS... [LABEL unit|widget]) builds a GoogleTest
# program whose main creates the QApplication, and registers its tests with CTest
# under the tier's label (unit by default). Widget tests build forms on the
# offscreen platform; no display is needed.
function(suite_gtest name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS" ${ARGN})
  if(NOT T_LABEL)
    set(T_LABEL unit)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} suite_test_main GTest::gtest GTest::gmock project_options)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${SUITE_TEST_ENV}"
    LABELS "${T_LABEL}")
endfunction()
