# Compiler settings shared by every target of the project.

find_package(Threads REQUIRED)

add_library(vr_options INTERFACE)
target_compile_options(vr_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
# CI builds every target with warnings as errors, so that a new warning (an
# array compared with ==, a fall-through) cannot land unseen.
if(VR_WERROR)
  add_compile_options(-Werror)
endif()

# Engine texts are Shift-JIS at run time. clang has no CP932 execution
# character set, so the fuzz build keeps UTF-8 literals; the readers it
# exercises do not depend on the texts.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(vr_options INTERFACE
    $<$<COMPILE_LANGUAGE:CXX>:-finput-charset=UTF-8 -fexec-charset=CP932>)
endif()

if(VR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(VR_TSAN)
  if(VR_SANITIZE)
    message(FATAL_ERROR "VR_TSAN and VR_SANITIZE cannot be combined")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

if(VR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VR_FUZZ needs clang")
  endif()
  # Functions left out of the coverage tracing (fuzz/coverage_ignore.txt).
  # Its hash is on every command line, so an edited list rebuilds everything
  # and never comes back from ccache.
  set(VR_COVERAGE_IGNORE ${CMAKE_SOURCE_DIR}/fuzz/coverage_ignore.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VR_COVERAGE_IGNORE})
  file(MD5 ${VR_COVERAGE_IGNORE} VR_COVERAGE_IGNORE_HASH)
  # Every sanitizer report ends the run as a finding: without
  # -fno-sanitize-recover an undefined-behaviour report is printed and the
  # input passes.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -fsanitize-coverage-ignorelist=${VR_COVERAGE_IGNORE}
                      -DVR_COVERAGE_IGNORE_HASH=${VR_COVERAGE_IGNORE_HASH})
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# The standard headers most of the project's sources include, precompiled
# once for each target of many files: parsing them again for every file was
# most of the compile. vr_precompile_common(<target> [<header>...]) makes a
# target's own, of those and <header>s; vr_precompile_common(<target> LIKE
# <other>) has it load <other>'s instead of making its own, where the two
# are compiled alike (the same flags and the same kind of position-
# independent code, and no macro of their own that the headers read: g++
# would find the file not valid for the target, say so (-Winvalid-pch) and
# parse the headers itself).
set(VR_COMMON_HEADERS <algorithm> <array> <atomic> <condition_variable> <cstdint> <cstdio> <cstdlib> <cstring> <deque>
  <filesystem> <functional> <map> <memory> <mutex> <optional> <span> <string> <string_view> <thread>
  <unordered_map> <vector>)
function(vr_precompile_common target)
  cmake_parse_arguments(ARG "" "LIKE" "" ${ARGN})
  if(ARG_LIKE)
    target_precompile_headers(${target} REUSE_FROM ${ARG_LIKE})
  else()
    target_precompile_headers(${target} PRIVATE ${VR_COMMON_HEADERS} ${ARG_UNPARSED_ARGUMENTS})
  endif()
endfunction()

# Sources compiled in batches (a unity build): a few of a target's files
# compiled as one, so the headers they share are parsed, and the
# precompiled ones loaded, once a batch rather than once a file. A file
# that defines a file-local name another file of the target defines too
# (a constant, a type, a function of the same parameters) is kept out of
# the batches: APART <files>, relative to the calling folder. A batch
# reports those as redefinitions; two file-local functions of one name and
# other parameters become overloads of each other, and a file-scope using
# declaration or directive reaches the files after it, which it reports
# only where a call becomes ambiguous.
set(VR_BATCH_SIZE 8 CACHE STRING "Source files compiled together as one (1: each on its own)")
function(vr_compile_in_batches target)
  cmake_parse_arguments(ARG "" "" "APART" ${ARGN})
  if(NOT VR_BATCH_SIZE GREATER 1)
    return()
  endif()
  set_target_properties(${target} PROPERTIES
    UNITY_BUILD ON
    UNITY_BUILD_MODE BATCH
    UNITY_BUILD_BATCH_SIZE ${VR_BATCH_SIZE})
  # A type of a file's anonymous namespace used as a base or member is, in
  # a batch, one of an included file, which g++ takes for a header's type
  # that other files could see.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  if(ARG_APART)
    set_source_files_properties(${ARG_APART} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()
