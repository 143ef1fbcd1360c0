// Internal to platform/gdi: pixel work on canvases (blits, fills, glyph
// coverage), clipped to the canvas's rectangles.
#pragma once

#include "dc.h"

namespace platform::gdi {

// The value a colour has on a canvas: an index of its table (8 bits; a
// PALETTEINDEX names an entry of `palette`, the context's logical palette)
// or 0x00RRGGBB (32 bits).
std::uint32_t canvasValue(const Canvas& c, COLORREF colour, const Palette* palette);
// The colour of a pixel value of the canvas.
COLORREF colourOfValue(const Canvas& c, std::uint32_t value);

struct BlitSpec {
    int x, y, width, height;                      // destination, context coordinates
    int sourceX, sourceY, sourceWidth, sourceHeight;  // source, its context's coordinates
    DWORD rop;
    bool hasPattern;         // false: a null brush (nothing drawn where the pattern counts)
    std::uint32_t pattern;  // in the destination's pixel format
};

// False when the operation needs a source and has none.
bool blit(DrawSession& session, const BlitSpec& spec);
// Fills a rectangle (context coordinates) with a pixel value.
void fillValue(DrawSession& session, const RECT& rect, std::uint32_t value);

// Glyph coverage (0-255, `width` x `height`, rows `pitch` apart) put with its
// top-left at (x, y) in context coordinates, inside `limit` (context
// coordinates) when given. 32 bits blend the colour by coverage; 8 bits set
// the index where coverage is at least half.
void drawCoverage(DrawSession& session, int x, int y, const std::uint8_t* coverage, int width, int height,
                  int pitch, COLORREF colour, const Palette* palette, const RECT* limit);

} // namespace platform::gdi
