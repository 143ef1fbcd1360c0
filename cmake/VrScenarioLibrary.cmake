# vr_add_scenario_library(<Name> DIR <folder> EXPORTS <name>...
#                         [MODULE_SOURCES <file>...])
#
# A scenario library: every .cpp of <folder> compiled once into the object
# library vr_<name> (name in lower case), which the library's tests link too,
# and the module scene_<name>, the file <Name>.dll (no "lib" prefix) in
# <dir> (default: the demo game folder's dll/). Both are built with hidden
# visibility, so the module shows only its extern "C" exports, and link the
# chapter frame (with the per-library scene side). MODULE_SOURCES are files
# of <folder> that the module alone carries (its exports, parts the tests
# replace); they are kept out of the object library. EXPORTS are the only
# names the module's dynamic symbol table holds: they become its linker
# version script (global: the names; local: everything else), so neither
# the standard library's weak template instances nor anything else the
# module happens to define can be found in it.
function(vr_add_scenario_library name)
  cmake_parse_arguments(ARG "" "DIR" "MODULE_SOURCES;EXPORTS" ${ARGN})
  if(NOT ARG_DIR)
    message(FATAL_ERROR "vr_add_scenario_library(${name}): DIR is required")
  endif()
  if(NOT ARG_EXPORTS)
    message(FATAL_ERROR "vr_add_scenario_library(${name}): EXPORTS is required")
  endif()
  string(TOLOWER ${name} lower)
  set(objects vr_${lower})
  set(module scene_${lower})

  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  set(module_sources)
  foreach(file IN LISTS ARG_MODULE_SOURCES)
    get_filename_component(path ${file} ABSOLUTE BASE_DIR ${ARG_DIR})
    list(REMOVE_ITEM sources ${path})
    list(APPEND module_sources ${path})
  endforeach()

  add_library(${objects} OBJECT ${sources})
  target_include_directories(${objects} PUBLIC ${ARG_DIR})
  target_link_libraries(${objects} PUBLIC vr_chapter_frame)
  # The scene kit and the engine headers under it are in nearly every file;
  # every scenario library is compiled alike, so the first one's precompiled
  # headers serve the rest. The files are not compiled in batches: most
  # scene files name their places, flags and scenario code with file-local
  # constants (kTavern, kCode) that other files define with values of their
  # own.
  get_property(first GLOBAL PROPERTY VR_FIRST_SCENARIO_LIBRARY)
  if(first)
    vr_precompile_common(${objects} LIKE ${first})
  else()
    vr_precompile_common(${objects} <frame/kit.h>)
    set_property(GLOBAL PROPERTY VR_FIRST_SCENARIO_LIBRARY ${objects})
  endif()
  set_target_properties(${objects} PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)

  add_library(${module} MODULE ${module_sources})
  target_link_libraries(${module} PRIVATE ${objects})
  set_target_properties(${module} PROPERTIES
    PREFIX ""
    SUFFIX ".dll"
    OUTPUT_NAME ${name}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  vr_add_to_game_folder(${module} SUBDIR dll)

  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.exports.map)
  list(JOIN ARG_EXPORTS ";\n    " globals)
  file(CONFIGURE OUTPUT ${script} CONTENT "{\n  global:\n    ${globals};\n  local:\n    *;\n};\n" @ONLY)
  target_link_options(${module} PRIVATE "LINKER:--version-script=${script}")
  set_property(TARGET ${module} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()
