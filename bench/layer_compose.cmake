# Measured against SDL2's own code, called directly: libvr does not pass
# SDL2 on.
target_link_libraries(bench_layer_compose PRIVATE PkgConfig::VR_PLATFORM_DEPS)
# The builds of the blended row are chosen through the surfaces' own header.
target_include_directories(bench_layer_compose PRIVATE ${PROJECT_SOURCE_DIR}/classlib/src/surfaces)
