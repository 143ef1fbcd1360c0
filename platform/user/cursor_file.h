// Internal to platform (exported for the fuzz target): the reader of cursor
// files (.cur). Bounded by the bytes given: a file that is short, lies about
// its sizes or is not a cursor gives false, never a read past the end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/api.h"

namespace platform::user {

struct CursorImage {
    int width = 0;
    int height = 0;
    int hotspotX = 0;
    int hotspotY = 0;
    std::vector<std::uint32_t> argb;  // width x height, top row first
};

// The first image of the file (1, 4, 8, 24 or 32 bits per pixel with its
// AND mask). Images larger than 256 x 256 are refused.
VR_API bool parseCursorFile(const std::uint8_t* data, std::size_t size, CursorImage& out);

} // namespace platform::user
