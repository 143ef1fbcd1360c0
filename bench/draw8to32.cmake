# Measured against SDL2's own code, called directly: libvr does not pass
# SDL2 on.
target_link_libraries(bench_draw8to32 PRIVATE PkgConfig::VR_PLATFORM_DEPS)
