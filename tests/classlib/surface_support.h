// Small helpers for the surface tests: surfaces filled with known pixels
// and colours, read back pixel by pixel.
#pragma once

#include <cstdint>

#include "vr/VrVSurface.h"
#include "vr/VrVSurface24.h"

namespace vrtest {

// Pixel (x, y) = (x + y * 16 + seed) & 0xFF; colour i = (i, 255 - i, i * 3).
inline void paintPattern(VrVSurface& s, int seed = 0)
{
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            s.pixelRow(y)[x] = static_cast<BYTE>((x + y * 16 + seed) & 0xFF);
        }
    }
    for (int i = 0; i < 256; ++i) {
        s.setEntry(i, i, 255 - i, (i * 3) & 0xFF);
    }
}

inline std::uint32_t pixel32(const VrVSurface24& s, int x, int y)
{
    const BYTE* p = s.pixelAt(x, y);
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline void fill32(VrVSurface24& s, std::uint32_t value)
{
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            BYTE* p = s.pixelAt(x, y);
            p[0] = value & 0xFF;
            p[1] = (value >> 8) & 0xFF;
            p[2] = (value >> 16) & 0xFF;
            p[3] = value >> 24;
        }
    }
}

inline std::uint32_t entry32(const VrVSurface& s, int index)
{
    const RGBQUAD& e = s.colourTable()[index];
    return e.rgbBlue | (e.rgbGreen << 8) | (e.rgbRed << 16) | (static_cast<std::uint32_t>(e.rgbReserved) << 24);
}

}  // namespace vrtest
