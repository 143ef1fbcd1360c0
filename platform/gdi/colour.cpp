/*
 * Builds the shared 256-entry palette of static colours and finds which entry of a colour table is
 * nearest to a 0x00RRGGBB colour. staticPalette fills its table once, at the first call, and
 * returns that same object afterwards; isStaticIndex accepts exactly the two index ranges it
 * fills. NearestIndex wraps nearestEntry with a cache kept in each object and keyed by colour, so
 * converting many pixels against one table searches once for each distinct colour.
 */
#include "colour.h"

namespace platform::gdi {

const std::array<PALETTEENTRY, 256>& staticPalette()
{
    // The lambda runs only at the first call and every later call returns the same table; entries
    // 10-245 stay zero from the value-initialisation of t.
    static const std::array<PALETTEENTRY, 256> table = [] {
        std::array<PALETTEENTRY, 256> t{};
        const BYTE low[10][3] = {{0, 0, 0},       {128, 0, 0},     {0, 128, 0},    {128, 128, 0},
                                 {0, 0, 128},     {128, 0, 128},   {0, 128, 128},  {192, 192, 192},
                                 {192, 220, 192}, {166, 202, 240}};
        const BYTE high[10][3] = {{255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},
                                  {0, 255, 0},     {255, 255, 0},   {0, 0, 255},     {255, 0, 255},
                                  {0, 255, 255},   {255, 255, 255}};
        for (int i = 0; i < 10; ++i) {
            t[i] = PALETTEENTRY{low[i][0], low[i][1], low[i][2], 0};
            // Row i of high goes to entry 246 + i, so the ten rows fill 246-255, the same range
            // isStaticIndex accepts.
            t[246 + i] = PALETTEENTRY{high[i][0], high[i][1], high[i][2], 0};
        }
        return t;
    }();
    return table;
}

bool isStaticIndex(unsigned index) { return index < 10 || (index >= 246 && index < 256); }

unsigned nearestEntry(const RGBQUAD* table, int count, std::uint32_t colour)
{
    const int r = static_cast<int>(colour >> 16 & 0xFF);
    const int g = static_cast<int>(colour >> 8 & 0xFF);
    const int b = static_cast<int>(colour & 0xFF);
    unsigned best = 0;
    // This starting value is larger than any possible distance: three channels that each differ by
    // at most 255 give at most 3 * 65025 = 195075.
    int bestDistance = 1 << 30;
    for (int i = 0; i < count; ++i) {
        const int dr = table[i].rgbRed - r, dg = table[i].rgbGreen - g, db = table[i].rgbBlue - b;
        const int d = dr * dr + dg * dg + db * db;
        // Strict less-than keeps the first of several equally near entries, and an exact match
        // ends the search. With a count of 0 the loop is skipped and 0 is returned.
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<unsigned>(i);
            if (d == 0)
                break;
        }
    }
    return best;
}

std::uint8_t NearestIndex::operator()(std::uint32_t colour)
{
    // The top byte is dropped, so colours that differ only there share one cache entry.
    colour &= 0xFFFFFF;
    auto it = cache_.find(colour);
    if (it != cache_.end())
        return it->second;
    // The index is narrowed to 8 bits, so the table is taken to hold at most 256 entries. A cached
    // result stays right only while the table's contents are unchanged.
    const auto index = static_cast<std::uint8_t>(nearestEntry(table_, count_, colour));
    cache_.emplace(colour, index);
    return index;
}

} // namespace platform::gdi
