# vr_add_scene_tests(<target> LIBRARY <Name> LABEL <label> [TIMEOUT <s>]
#                    SOURCES <file>...)
#
# A scenario library's test program (vr_add_test_suite: one CTest test a
# case, with the label and a time-out, default 240 s; test code built
# as vr_test_program_settings says): the sources (less the files of scene
# tables alone, in a build that leaves those out), the library's object
# library vr_<name> made by vr_add_scenario_library, and the scene-trace kit
# with the recording resident module built before the tests.
function(vr_add_scene_tests target)
  cmake_parse_arguments(ARG "" "LIBRARY;LABEL;TIMEOUT" "SOURCES" ${ARGN})
  if(NOT ARG_LIBRARY OR NOT ARG_LABEL)
    message(FATAL_ERROR "vr_add_scene_tests(${target}): LIBRARY and LABEL are required")
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 240)
  endif()
  string(TOLOWER ${ARG_LIBRARY} lower)
  vr_without_scene_tables(sources ${ARG_SOURCES})
  vr_add_test_suite(${target} LABEL ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT} SOURCES ${sources})
  target_link_libraries(${target} PRIVATE vr_${lower})
  vr_use_scene_trace(${target})
  # A chapter's test files are many small tables over the scene kit's
  # header: it is precompiled with the ones every test program shares.
  target_precompile_headers(${target} PRIVATE <scene_cases.h>)
endfunction()
