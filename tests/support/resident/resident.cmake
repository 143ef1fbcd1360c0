# The recording resident: its state (libvr_recording_resident.so, linked by
# test programs and by the module) and the module "resident.dll" itself.
add_library(vr_recording_resident SHARED ${CMAKE_CURRENT_LIST_DIR}/recording_resident.cpp)
target_include_directories(vr_recording_resident PUBLIC ${CMAKE_CURRENT_LIST_DIR})
# Unlike the rest of the test code it is optimised, in every build: it
# compares some 27,000 registers at every call of every scene test.
target_compile_options(vr_recording_resident PRIVATE -O2)
target_link_libraries(vr_recording_resident PUBLIC vr)

add_library(vr_recording_resident_module MODULE ${CMAKE_CURRENT_LIST_DIR}/resident_module.cpp)
target_link_libraries(vr_recording_resident_module PRIVATE vr_recording_resident)
set_target_properties(vr_recording_resident_module PROPERTIES
  PREFIX ""
  SUFFIX ".dll"
  OUTPUT_NAME resident
  CXX_VISIBILITY_PRESET hidden
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/support/recording)
# Its thousand thunks only hand a name on: optimising them costs seconds of
# every build and saves nothing.
target_compile_options(vr_recording_resident_module PRIVATE -O0)
target_compile_definitions(vr_recording_resident PRIVATE
  VR_RECORDING_RESIDENT_MODULE="${CMAKE_BINARY_DIR}/tests/support/recording/resident.dll")

# vr_use_recording_resident(<test target>): links the recorder and builds the
# module before the tests.
function(vr_use_recording_resident target)
  target_link_libraries(${target} PRIVATE vr_recording_resident)
  add_dependencies(${target} vr_recording_resident_module)
endfunction()
