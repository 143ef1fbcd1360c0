# The trace-test kit of the scenes (vr_scene_trace): chapter test suites
# link it with vr_use_scene_trace(<test target>).
add_library(vr_scene_trace STATIC
  ${CMAKE_CURRENT_LIST_DIR}/render.cpp
  ${CMAKE_CURRENT_LIST_DIR}/compare.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cases.cpp)
target_include_directories(vr_scene_trace PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_options(vr_scene_trace PRIVATE -O0)
target_link_libraries(vr_scene_trace PUBLIC vr_test_support vr_recording_resident vr_chapter_frame)

function(vr_use_scene_trace target)
  target_link_libraries(${target} PRIVATE vr_scene_trace)
  add_dependencies(${target} vr_recording_resident_module)
endfunction()
