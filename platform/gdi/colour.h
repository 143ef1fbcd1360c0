// Internal to platform/gdi: colours of palettes and tables.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "platform/gdi.h"

namespace platform::gdi {

// The 20 static colours of a palette device, as a 256-entry palette with
// the statics in entries 0-9 and 246-255 and black between.
const std::array<PALETTEENTRY, 256>& staticPalette();
bool isStaticIndex(unsigned index);
// The system palette as it is now (palette.cpp).
void systemPaletteEntries(PALETTEENTRY out[256]);

// 0x00RRGGBB, the layout of a 32-bit pixel.
inline std::uint32_t xrgb(BYTE r, BYTE g, BYTE b) { return std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b; }
inline std::uint32_t xrgb(const RGBQUAD& q) { return xrgb(q.rgbRed, q.rgbGreen, q.rgbBlue); }
inline std::uint32_t xrgbOf(COLORREF c) { return xrgb(GetRValue(c), GetGValue(c), GetBValue(c)); }

// The entry nearest (by squared distance, first of equals) to a colour.
unsigned nearestEntry(const RGBQUAD* table, int count, std::uint32_t colour);

// nearestEntry with a cache, for converting many pixels to one table.
class NearestIndex {
public:
    NearestIndex(const RGBQUAD* table, int count) : table_(table), count_(count) {}
    std::uint8_t operator()(std::uint32_t colour);

private:
    const RGBQUAD* table_;
    int count_;
    std::unordered_map<std::uint32_t, std::uint8_t> cache_;
};

} // namespace platform::gdi
