// BMP reading over arbitrary bytes through a file: core and info headers,
// colour tables and pixel blocks sized from the header; and the same bytes
// without the file header as a packed DIB (RT_BITMAP resources).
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
    if (size > 14) {
        VrDib packed;
        packed.takePacked(data + 14, size - 14);
        fuzzpictures::checkPicture(packed);
    }
    // Boxes (the colour-depth one) are recorded; keep the record small.
    platform::headless::clearMessageBoxes();
    return 0;
}
