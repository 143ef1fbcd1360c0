# vr_add_scene_tests(<target> [CHAPTER] LIBRARY <Name> LABEL <label>
#                    [TIMEOUT <s>] [PREVIOUS <Name>] SOURCES <file>...)
#
# A scenario library's test program (vr_add_test_suite: one CTest test a
# case, with the label and a time-out, default 240 s; test code built
# as vr_test_program_settings says): the sources (less the files of scene
# tables alone, in a build that leaves those out), the library's object
# library vr_<name> made by vr_add_scenario_library, and the scene-trace kit
# with the recording resident module built before the tests. A CHAPTER
# library's program also has the chapter tests (tests/support/chapter) with
# what the build knows of the chapter, written into <target>_chapter.cpp:
# - every scene the library's scenes.h declares ("int <name>(VrScenario* c);"
#   at the start of a line), by name, read again whenever scenes.h changes;
# - the built module, the test folder's fixtures/ and, with PREVIOUS, the
#   previous chapter's built module (both built before the tests).
function(vr_add_scene_tests target)
  cmake_parse_arguments(ARG "CHAPTER" "LIBRARY;LABEL;TIMEOUT;PREVIOUS" "SOURCES" ${ARGN})
  if(NOT ARG_LIBRARY OR NOT ARG_LABEL)
    message(FATAL_ERROR "vr_add_scene_tests(${target}): LIBRARY and LABEL are required")
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 240)
  endif()
  string(TOLOWER ${ARG_LIBRARY} lower)
  vr_without_scene_tables(sources ${ARG_SOURCES})
  if(ARG_CHAPTER)
    set(written ${CMAKE_CURRENT_BINARY_DIR}/${target}_chapter.cpp)
    vr_write_chapter_facts(${written} ${ARG_LIBRARY} "${ARG_PREVIOUS}")
    list(APPEND sources ${written})
  endif()

  # A chapter's test files are many small tables over the scene kit's
  # header: it is precompiled with the ones every test program shares.
  vr_add_test_suite(${target} LABEL ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT} HEADERS vr_scene_test_headers
    SOURCES ${sources})
  target_link_libraries(${target} PRIVATE vr_${lower})
  vr_use_scene_trace(${target})
  if(ARG_CHAPTER)
    target_link_libraries(${target} PRIVATE vr_chapter_tests)
    add_dependencies(${target} scene_${lower})
    if(ARG_PREVIOUS)
      string(TOLOWER ${ARG_PREVIOUS} previous)
      add_dependencies(${target} scene_${previous})
    endif()
  endif()
endfunction()

# What the build knows of the chapter library <Name>, written into <file>
# for the chapter tests (chapter_tests.h).
function(vr_write_chapter_facts file name previous_name)
  string(TOLOWER ${name} lower)
  get_target_property(scene_dir vr_${lower} INTERFACE_INCLUDE_DIRECTORIES)
  set(header ${scene_dir}/scenes.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(STRINGS ${header} declarations REGEX "^int [A-Za-z0-9_]+\\(VrScenario\\* c\\);")
  set(entries "")
  foreach(line IN LISTS declarations)
    string(REGEX REPLACE "^int ([A-Za-z0-9_]+)\\(.*" "\\1" scene "${line}")
    string(APPEND entries "    {\"${scene}\", ${scene}},\n")
  endforeach()
  set(previous "")
  if(previous_name)
    string(TOLOWER ${previous_name} previous_lower)
    set(previous "$<TARGET_FILE:scene_${previous_lower}>")
  endif()
  file(GENERATE OUTPUT ${file} CONTENT "// Written by vr_add_scene_tests: what the build knows of ${name}.
#include \"chapter_tests.h\"
#include \"scenes.h\"

namespace vrtest {

namespace {

const NamedScene kDeclared[] = {
${entries}};

} // namespace

std::span<const NamedScene> declaredScenes() { return kDeclared; }
std::string chapterModule() { return \"$<TARGET_FILE:scene_${lower}>\"; }
std::string chapterFixtures() { return \"${CMAKE_CURRENT_SOURCE_DIR}/fixtures\"; }
std::string previousChapterModule() { return \"${previous}\"; }

} // namespace vrtest
")
endfunction()
