# Compiler settings shared by every target of the project.

find_package(Threads REQUIRED)

add_library(vr_options INTERFACE)
target_compile_options(vr_options INTERFACE -Wall -Wextra -Wno-unused-parameter)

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
# most of the compile.
set(VR_COMMON_HEADERS <algorithm> <array> <atomic> <condition_variable> <cstdint> <cstdio> <cstdlib> <cstring> <deque>
  <filesystem> <functional> <map> <memory> <mutex> <optional> <span> <string> <string_view> <thread>
  <unordered_map> <vector>)
function(vr_precompile_common target)
  target_precompile_headers(${target} PRIVATE ${VR_COMMON_HEADERS} ${ARGN})
endfunction()
