/*
 * Owns one GDI palette handle built from a surface's colour table. The handle is replaced only
 * once a new one has been made, and it is deleted on destruction.
 */
#include "vr/VrGdiPalette.h"

#include <vector>

#include "vr/VrVSurface.h"

namespace {

// A LOGPALETTE with room for `count` entries.
std::vector<BYTE> logicalPalette(int count)
{
    // The block is zero-filled so flags and unused bytes start at 0; 0x300 is the GDI logical
    // palette version.
    std::vector<BYTE> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * static_cast<size_t>(count), 0);
    auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = static_cast<WORD>(count);
    return block;
}

}  // namespace

VrGdiPalette::VrGdiPalette() : palette(nullptr) {}

VrGdiPalette::~VrGdiPalette()
{
    deleteObject();
}

// The old handle is released only after CreatePalette succeeds, so a failure keeps the current
// palette and returns 0.
int VrGdiPalette::createFrom(const LOGPALETTE* logical)
{
    HPALETTE made = CreatePalette(logical);
    if (made == nullptr) {
        return 0;
    }
    deleteObject();
    palette = made;
    return 1;
}

int VrGdiPalette::fromSurface(const VrVSurface& surface, int shift)
{
    const RGBQUAD* table = surface.colourTable();
    if (table == nullptr) {
        return 0;
    }
    // Callers pass 0; anything else is kept to a meaningful shift.
    shift = shift < 0 ? 0 : (shift > 8 ? 8 : shift);
    std::vector<BYTE> block = logicalPalette(VrVSurface::kColours);
    auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
    // Each channel is shifted right: a red of 200 with shift 2 becomes 50, and shift 8 turns every
    // colour black.
    for (int i = 0; i < VrVSurface::kColours; ++i) {
        logical->palPalEntry[i] = PALETTEENTRY{static_cast<BYTE>(table[i].rgbRed >> shift),
                                               static_cast<BYTE>(table[i].rgbGreen >> shift),
                                               static_cast<BYTE>(table[i].rgbBlue >> shift), 0};
    }
    return createFrom(logical);
}

void VrGdiPalette::deleteObject()
{
    if (palette != nullptr) {
        DeleteObject(palette);
        palette = nullptr;
    }
}
