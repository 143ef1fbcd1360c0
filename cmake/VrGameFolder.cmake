# The game folder: the program, libvr.so, resident.dll, VrConfig,
# velmora2.ini, dll\... and the data, in one folder that may be copied or
# installed anywhere. The build makes it as build/game/ (the demo game
# folder); `cmake --install` puts the same folder under lib/velmora2/.
#
# Every binary finds libvr.so beside it through a RUNPATH relative to its
# own place ($ORIGIN), in the build as once installed, so the folder runs
# wherever it lies and nothing in it points back into the build tree.
set(VR_GAME_DIR ${CMAKE_BINARY_DIR}/game)
set(VR_INSTALL_GAME_DIR lib/velmora2)

# Everything the game folder holds, for whatever needs it whole (the
# install test).
add_custom_target(vr_game_folder)

# vr_add_to_game_folder(<target> [SUBDIR <dir>])
# Builds <target> into the game folder (or its sub-folder <dir>), with the
# RUNPATH that finds libvr.so from there, and installs it to the same place.
function(vr_add_to_game_folder target)
  cmake_parse_arguments(ARG "" "SUBDIR" "" ${ARGN})
  set(dir ${VR_GAME_DIR})
  set(destination ${VR_INSTALL_GAME_DIR})
  set(runpath "$ORIGIN")
  if(ARG_SUBDIR)
    string(APPEND dir /${ARG_SUBDIR})
    string(APPEND destination /${ARG_SUBDIR})
    set(runpath "$ORIGIN/..")
  endif()
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${dir}
    LIBRARY_OUTPUT_DIRECTORY ${dir}
    INSTALL_RPATH "${runpath}"
    BUILD_WITH_INSTALL_RPATH ON)
  install(TARGETS ${target} RUNTIME DESTINATION ${destination} LIBRARY DESTINATION ${destination})
  add_dependencies(vr_game_folder ${target})
endfunction()
