// SLD reading over arbitrary bytes through a file: the header, the decoder's
// bounds on both sides, and the picture VrDib keeps.
#include <cstddef>
#include <cstdint>

#include "picture_file.h"
#include "platform/msgbox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 16))
        return 0;
    VrDib dib;
    fuzzpictures::loadThroughFile(data, size, dib);
    fuzzpictures::checkPicture(dib);
    // Boxes (the colour-depth one) are recorded; keep the record small.
    platform::headless::clearMessageBoxes();
    return 0;
}
