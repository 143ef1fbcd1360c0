# The MCG decoder is measured against zlib's inflate; the encoder makes the data.
find_package(ZLIB REQUIRED)
target_link_libraries(bench_picture_decode PRIVATE vr_picture_encode ZLIB::ZLIB)
# The LZSS decoder's header (libvr exports the decoder).
target_include_directories(bench_picture_decode PRIVATE ${PROJECT_SOURCE_DIR}/classlib/src/pictures)
