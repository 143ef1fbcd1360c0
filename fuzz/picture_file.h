// Shared by the fuzz targets that read pictures: the input read through a
// file (VrDib::create), and the checks every loaded picture must pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "scratch.h"
#include "vr/VrDib.h"

namespace fuzzpictures {

inline void loadThroughFile(const std::uint8_t* data, std::size_t size, VrDib& dib)
{
    dib.create(fuzzscratch::memoryFile(data, size));
}

// Every pixel row and every colour the picture claims lies in its blocks.
inline void checkPicture(const VrDib& dib)
{
    if (dib.empty())
        return;
    if (!dib.bits || !dib.colourTable)
        std::abort();
    const std::int64_t h = dib.height();
    const std::uint64_t rows = std::uint64_t(h < 0 ? -h : h);
    if (std::uint64_t(dib.stride()) * rows > dib.bitsSize)
        std::abort();
    unsigned sum = 0;
    for (SIZE_T i = 0; i < dib.bitsSize; ++i)
        sum += dib.bits[i];
    const int colours = dib.colourCount();
    for (int i = 0; i < colours; ++i)
        sum += dib.colourTable[i].rgbRed;
    // Every byte must really be read, so that a sanitizer sees each one.
    asm volatile("" : : "r"(sum));
}

} // namespace fuzzpictures
