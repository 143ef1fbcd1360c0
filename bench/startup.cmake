# The start-up benchmark runs the program's start-up (vr_app) in a game
# folder with the stand-in resident and a first scene of its own.
add_library(vr_bench_first_scene MODULE ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/first_scene.cpp)
target_link_libraries(vr_bench_first_scene PRIVATE vr)
set_target_properties(vr_bench_first_scene PROPERTIES
  PREFIX "" SUFFIX ".dll" OUTPUT_NAME first CXX_VISIBILITY_PRESET hidden
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/startup)
target_link_libraries(bench_startup PRIVATE vr_app)
add_dependencies(bench_startup vr_bench_first_scene vr_resident_standin vr_game_data)
target_compile_definitions(bench_startup PRIVATE
  VR_BENCH_FIRST_SCENE="$<TARGET_FILE:vr_bench_first_scene>"
  VR_GAME_DIR="${VR_GAME_DIR}")
