// VrPalette: a colour table of up to 256 entries with its count of valid
// entries, and the 20 colours the display keeps for itself. Layers and the
// field map keep their colours here and scale a private copy for fades.
#pragma once

#include "platform/api.h"
#include "platform/gdi.h"

class VrVSurface;

class VR_API VrPalette {
public:
    VrPalette();
    virtual ~VrPalette();

    // count 0, every entry zero.
    void clear();
    // Nothing for n <= 0; else cleared with `count` n, and for n = 256 the
    // static colours in entries 0-9 and 246-255.
    void setDefault(int n);
    // The 256 entries of the surface's own colour table; count 256.
    void copyFrom(const VrVSurface& surface);
    // (blue, green, red, 0) for 0 <= index < count; others ignored.
    void setEntry(int index, int red, int green, int blue);
    // A copy of other: its count and its first count entries, the rest black.
    // A null palette only clears.
    VrPalette& assign(const VrPalette* other);
    VrPalette& assign(const VrPalette& other) { return assign(&other); }
    // Darkens (percent below 100) or lightens (above) entries first ..
    // first + count - 1; count 0 means all. The fourth byte stays.
    void scaleBrightness(int percent, int first, int count);

    // The 20 colours the display reserves, as RGBQUAD, in entries 0-9 and
    // 246-255 of `table` (the other entries are not touched).
    static void putStaticColours(RGBQUAD* table);

    int count;
    RGBQUAD entries[256];
};
