/*
 * Reads everything from a file's current position into one heap block that the object owns until
 * it is destroyed.
 */
#include "rest_of_file.h"

#include "vr/VrFile.h"
#include "vr/VrHeap.h"

namespace vr::pictures {

RestOfFile::RestOfFile(VrFile& file) : data(nullptr), size(0)
{
    const DWORD count = file.bytesLeft();
    data = static_cast<BYTE*>(VrHeap::malloc(count, VrHeap::kThrow));
    try {
        size = file.read(data, count);
    } catch (...) {
        // A throwing constructor never runs the destructor, so the block is freed here before
        // rethrowing.
        VrHeap::free(data);
        throw;
    }
}

RestOfFile::~RestOfFile() { VrHeap::free(data); }

} // namespace vr::pictures
