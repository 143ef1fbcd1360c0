# The title bench runs the program's start (vr_app) in a process of its own
# and the game folder's program on Xvfb; the game folder and the X display
# come from the test support.
target_link_libraries(bench_title PRIVATE vr_app vr_test_support)
add_dependencies(bench_title velmora2 vr_resident_standin vr_game_data scene_start)
target_compile_definitions(bench_title PRIVATE VR_GAME_DIR="${VR_GAME_DIR}")
