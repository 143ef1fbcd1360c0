# How the test programs are built (vr_add_test_suite, vr_add_scene_tests).
#
# Test code runs once a test and is nearly all of the compile: it is built
# without optimisation, with GoogleTest and the standard headers the tests
# share precompiled, and in batches (vr_compile_in_batches). Files a batch
# cannot take (names that clash with another file's) set the source
# property SKIP_UNITY_BUILD_INCLUSION.
#
# A build can make only some test programs: VR_TEST_LABELS names the labels
# whose programs it makes and registers with CTest; the others are neither
# built by default nor listed. VR_SCENE_TABLES=OFF leaves the scene tables
# (the test suites ChapNNScenes, which play each scene on the test's own
# thread) out of a build: they are not registered, and the files that hold
# nothing else are not built. VR_TEST_EXCLUDE leaves other cases out of
# the registered tests.
#
# Each case is a CTest test of its own, run in a process of its own; with
# VR_TEST_BY_SUITE each GoogleTest suite is one test instead, its cases run
# one after another in one process. Starting a test process (loading the
# libraries, and under the sanitizers their start and the leak check at
# exit) costs more than most cases: CI runs by suite. With
# VR_TEST_WHOLE_SEED (and VR_TEST_BY_SUITE) each test program is one test
# instead, all its cases in one process in an order shuffled with that seed,
# as a person runs a program whole: a case that leans on what ran before it
# or leaves something behind shows there. The suites VR_TEST_APART names
# (the end-to-end tests, which drive the real game one at a time) stay
# tests of their own.

set(VR_TEST_LABELS "" CACHE STRING
  "Regular expression of the test labels whose programs this build makes (empty: every label)")
option(VR_SCENE_TABLES "Build the files of scene tables into the chapter test programs" ON)

option(VR_TEST_BY_SUITE "One CTest test a GoogleTest suite, its cases in one process (else one a case)" OFF)
set(VR_TEST_EXCLUDE "" CACHE STRING
  "GoogleTest patterns, joined by ':', of the cases this build registers no test for")
set(VR_TEST_WHOLE_SEED "" CACHE STRING
  "With VR_TEST_BY_SUITE: one CTest test a program, its cases shuffled with this seed (empty: a test a suite)")
set(VR_TEST_APART "^SdlEndToEnd$" CACHE STRING
  "Regular expression of the suites that stay tests of their own when programs run whole")

# The scene tables' test suites: Chap01Scenes, Chap03Scenario24Scenes...,
# as a file's suite names match them and as GoogleTest filters them out.
set(VR_SCENE_TABLE_SUITE "^Chap[0-9]+[A-Za-z0-9]*Scenes$")
# The cases a build leaves out, as GoogleTest patterns joined by ':'.
set(VR_TEST_LEFT_OUT "${VR_TEST_EXCLUDE}")
if(NOT VR_SCENE_TABLES)
  string(JOIN ":" VR_TEST_LEFT_OUT "Chap*Scenes.*" ${VR_TEST_EXCLUDE})
endif()
# Every test runs headless, without a window or a display.
set(VR_TEST_ENVIRONMENT "VELMORA_BACKEND=headless")
# The longest a suite's test may take when it runs every case of the suite:
# a case's own time-out for each of them would let a hang hold a run for hours.
set(VR_TEST_SUITE_TIME_CAP 900)
# The same for a whole program's test.
set(VR_TEST_PROGRAM_TIME_CAP 2400)

# <var>: whether this build makes the test programs of <label>.
function(vr_test_label_built label var)
  if(VR_TEST_LABELS STREQUAL "" OR label MATCHES "${VR_TEST_LABELS}")
    set(${var} ON PARENT_SCOPE)
  else()
    set(${var} OFF PARENT_SCOPE)
  endif()
endfunction()

# <var>: <sources> without the files whose every test is a scene table's,
# when this build leaves those out (VR_SCENE_TABLES=OFF); files without
# tests (shared helpers) stay. The files are read at configure time, so an
# edited one configures again.
function(vr_without_scene_tables var)
  set(kept)
  foreach(file IN LISTS ARGN)
    set(table OFF)
    if(NOT VR_SCENE_TABLES)
      get_filename_component(path ${file} ABSOLUTE)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
      file(STRINGS ${path} tests REGEX "^TEST(_F|_P)?\\(")
      if(tests)
        set(table ON)
        foreach(line IN LISTS tests)
          string(REGEX REPLACE "^TEST(_F|_P)?\\(([A-Za-z0-9_]+).*" "\\2" suite "${line}")
          if(NOT suite MATCHES "${VR_SCENE_TABLE_SUITE}")
            set(table OFF)
            break()
          endif()
        endforeach()
      endif()
    endif()
    if(NOT table)
      list(APPEND kept ${file})
    endif()
  endforeach()
  set(${var} ${kept} PARENT_SCOPE)
endfunction()

# How test code is compiled: without optimisation, in batches. The programs
# that make the precompiled headers are compiled so too, or the headers
# would not be valid for the test programs.
function(vr_test_code_flags target)
  target_compile_options(${target} PRIVATE -O0)
  vr_compile_in_batches(${target})
endfunction()

# The compile settings of one test program: its precompiled headers are the
# ones <headers> made (vr_add_test_headers).
function(vr_test_program_settings target headers)
  vr_test_code_flags(${target})
  vr_precompile_common(${target} LIKE ${headers})
endfunction()

# vr_add_test_headers(<name> <library> [<header>...]): the headers test code
# shares (GoogleTest's, the standard ones, and <header>s, found through
# <library>), precompiled once a build by <name>, a program of no tests
# compiled as the test programs are, for every test program that names it
# to load. It is built only for a program that does.
function(vr_add_test_headers name library)
  set(main ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${main} CONTENT "int main() { return 0; }\n")
  add_executable(${name} EXCLUDE_FROM_ALL ${main})
  vr_test_code_flags(${name})
  vr_precompile_common(${name} <gtest/gtest.h> <fstream> ${ARGN})
  target_link_libraries(${name} PRIVATE ${library})
endfunction()

# Registers the tests of the test program <target> with CTest: each case
# (or, VR_TEST_BY_SUITE, each suite) a test with <label> and <timeout>
# seconds a case.
function(vr_register_tests target label timeout)
  if(NOT VR_TEST_BY_SUITE)
    set(filter)
    if(NOT VR_TEST_LEFT_OUT STREQUAL "")
      set(filter TEST_FILTER "-${VR_TEST_LEFT_OUT}")
    endif()
    gtest_discover_tests(${target}
      DISCOVERY_TIMEOUT 120
      ${filter}
      PROPERTIES LABELS ${label} TIMEOUT ${timeout}
                 ENVIRONMENT "${VR_TEST_ENVIRONMENT}")
    return()
  endif()
  # The suites are listed once the program is built, as gtest_discover_tests
  # lists the cases; until then the program's one test says it is not built.
  # A change of what the listing is told links the program again, so the
  # listing runs again (a file written only when its text changes).
  set(suites ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  set(include ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake)
  set(settings ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_settings.txt)
  file(CONFIGURE OUTPUT ${settings} CONTENT
    "${label} ${timeout} ${VR_TEST_SUITE_TIME_CAP} ${VR_TEST_LEFT_OUT} ${VR_TEST_ENVIRONMENT} ${VR_TEST_WHOLE_SEED} ${VR_TEST_APART} ${VR_TEST_PROGRAM_TIME_CAP}\n" @ONLY)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${settings} ${PROJECT_SOURCE_DIR}/cmake/VrListSuites.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND}
      -D PROGRAM=$<TARGET_FILE:${target}>
      -D OUTPUT=${suites}
      -D LABEL=${label}
      -D TIMEOUT=${timeout}
      -D SUITE_CAP=${VR_TEST_SUITE_TIME_CAP}
      -D NAME=${target}
      "-D WHOLE_SEED=${VR_TEST_WHOLE_SEED}"
      "-D APART=${VR_TEST_APART}"
      -D PROGRAM_CAP=${VR_TEST_PROGRAM_TIME_CAP}
      "-D FILTER=${VR_TEST_LEFT_OUT}"
      -D WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}
      "-D ENVIRONMENT=${VR_TEST_ENVIRONMENT}"
      -P ${PROJECT_SOURCE_DIR}/cmake/VrListSuites.cmake
    VERBATIM)
  file(WRITE ${include}
    "if(EXISTS [==[${suites}]==])\n"
    "  include([==[${suites}]==])\n"
    "else()\n"
    "  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()
