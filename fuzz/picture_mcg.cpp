// MCG decoding over arbitrary bytes, in memory (as "RCG" resources are) and
// through a file: the decoder stays inside its input and its pixel area, and
// what it gives is a picture VrDib can hold.
#include <cstddef>
#include <cstdint>

#include "picture_file.h"
#include "platform/msgbox.h"
#include "vr/VrHeap.h"
#include "vr/VrImageReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 16))
        return 0;
    SIZE_T packedSize = 0;
    void* packed = VrMcgReader::decode(data, size, packedSize);
    VrDib dib;
    dib.takePacked(packed, packedSize);
    VrHeap::free(packed);
    fuzzpictures::checkPicture(dib);

    VrDib fromFile;
    fuzzpictures::loadThroughFile(data, size, fromFile);
    fuzzpictures::checkPicture(fromFile);
    // Boxes (the colour-depth one) are recorded; keep the record small.
    platform::headless::clearMessageBoxes();
    return 0;
}
