# The MCG decoder is measured against zlib's inflate; the encoder makes the data.
find_package(ZLIB REQUIRED)
target_link_libraries(bench_picture_decode PRIVATE vr_picture_encode ZLIB::ZLIB)
