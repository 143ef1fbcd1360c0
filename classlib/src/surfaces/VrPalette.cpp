/*
 * Holds a 256-entry RGBQUAD table and a count of entries in use. It is filled from a surface's
 * colour table, from another palette or with fixed colours, and can be scaled in brightness. The
 * count bounds setEntry and scaleBrightness.
 */
#include "vr/VrPalette.h"

#include <algorithm>
#include <cstring>

#include "vr/VrVSurface.h"

namespace {

struct StaticColour {
    int index;
    BYTE red, green, blue;
};

constexpr StaticColour kStaticColours[20] = {
    {0, 0, 0, 0},         {1, 128, 0, 0},       {2, 0, 128, 0},     {3, 128, 128, 0},
    {4, 0, 0, 128},       {5, 128, 0, 128},     {6, 0, 128, 128},   {7, 192, 192, 192},
    {8, 192, 220, 192},   {9, 166, 202, 240},   {246, 255, 251, 240}, {247, 160, 160, 164},
    {248, 128, 128, 128}, {249, 255, 0, 0},     {250, 0, 255, 0},   {251, 255, 255, 0},
    {252, 0, 0, 255},     {253, 255, 0, 255},   {254, 0, 255, 255}, {255, 255, 255, 255},
};

// Below 100 a channel moves toward 0, above 100 toward 255: 200 at 50 gives 100, and 100 at 150
// gives 100 + 155*50/100 = 177.
BYTE scaled(BYTE value, int percent)
{
    if (percent < 100) {
        return static_cast<BYTE>(value * percent / 100);
    }
    return static_cast<BYTE>(value + (255 - value) * (percent - 100) / 100);
}

}  // namespace

VrPalette::VrPalette() : count(0)
{
    std::memset(entries, 0, sizeof entries);
}

VrPalette::~VrPalette() = default;

void VrPalette::clear()
{
    count = 0;
    std::memset(entries, 0, sizeof entries);
}

// Only a 256-entry default receives the fixed colours; a smaller count leaves every entry at zero.
void VrPalette::setDefault(int n)
{
    if (n <= 0) {
        return;
    }
    clear();
    count = n;
    if (n == 256) {
        putStaticColours(entries);
    }
}

// count becomes 256 even when the surface has no table, in which case the entries stay as they
// were.
void VrPalette::copyFrom(const VrVSurface& surface)
{
    const RGBQUAD* table = surface.colourTable();
    if (table != nullptr) {
        std::memcpy(entries, table, sizeof entries);
    }
    count = 256;
}

void VrPalette::setEntry(int index, int red, int green, int blue)
{
    if (index < 0 || index >= count || index > 255) {
        return;
    }
    // RGBQUAD stores blue, green, red in that order; values above 255 are cut to a byte.
    entries[index] = RGBQUAD{static_cast<BYTE>(blue), static_cast<BYTE>(green), static_cast<BYTE>(red), 0};
}

VrPalette& VrPalette::assign(const VrPalette* other)
{
    if (other == this) {
        return *this;
    }
    clear();
    if (other == nullptr) {
        return *this;
    }
    count = other->count;
    // The count is a public field: copy no more entries than the table holds.
    const int n = std::clamp(count, 0, 256);
    std::memcpy(entries, other->entries, sizeof(RGBQUAD) * static_cast<size_t>(n));
    return *this;
}

// n of 0 means every entry. first is clamped and the range is trimmed: with count 256, first 250
// and n 10, n becomes 6. 100 percent changes nothing.
void VrPalette::scaleBrightness(int percent, int first, int n)
{
    const int colours = std::min(count, 256);
    if (n == 0) {
        n = colours;
    }
    if (colours <= 0) {
        return;
    }
    first = std::clamp(first, 0, colours - 1);
    if (first + n > colours) {
        n = colours - first;
    }
    percent = std::clamp(percent, 0, 200);
    if (percent == 100) {
        return;
    }
    for (int i = first; i < first + n; ++i) {
        RGBQUAD& e = entries[i];
        e.rgbRed = scaled(e.rgbRed, percent);
        e.rgbGreen = scaled(e.rgbGreen, percent);
        e.rgbBlue = scaled(e.rgbBlue, percent);
    }
}

void VrPalette::putStaticColours(RGBQUAD* table)
{
    for (const StaticColour& c : kStaticColours) {
        table[c.index] = RGBQUAD{c.blue, c.green, c.red, 0};
    }
}
