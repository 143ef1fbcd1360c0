// Fuzz target: the cursor file reader.
#include <cstddef>
#include <cstdint>

#include "../platform/user/cursor_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::user::CursorImage image;
    platform::user::parseCursorFile(data, size, image);
    return 0;
}
