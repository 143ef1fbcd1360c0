# The chapter tests (vr_chapter_tests): what every chapter library's test
# program checks of its launchers, scenario table, scene-test loop, sweeps,
# hand-overs and exports. vr_add_scene_tests links it and writes the file
# that tells it the chapter's declared scenes and built modules.
add_library(vr_chapter_tests STATIC
  ${CMAKE_CURRENT_LIST_DIR}/chapter_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/walks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hand_overs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/launcher_text.cpp)
target_include_directories(vr_chapter_tests PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_options(vr_chapter_tests PRIVATE -O0)
target_link_libraries(vr_chapter_tests PUBLIC vr_scene_trace)
