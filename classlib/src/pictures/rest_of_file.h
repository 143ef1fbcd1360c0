// The rest of an open file from its position, in a heap block taken with the
// throwing flag and freed with the object, so a decoder that throws leaks
// nothing.
#pragma once

#include "platform/win32_types.h"

class VrFile;

namespace vr::pictures {

class RestOfFile {
public:
    explicit RestOfFile(VrFile& file);
    ~RestOfFile();
    RestOfFile(const RestOfFile&) = delete;
    RestOfFile& operator=(const RestOfFile&) = delete;

    BYTE* data;
    DWORD size;  // the bytes actually read
};

} // namespace vr::pictures
