// Sprite patterns: rectangles cut out of pictures, each with a drawing
// offset and a transparent index, drawn by number onto an 8-bit surface.
// A set is filled by cutting picture files into grids of equal cells; all
// the cells of one file share that file's single picture.
#pragma once

#include "platform/api.h"
#include "vr/VrList.h"
#include "vr/VrRect.h"

class VrVSurface;

class VR_API VrSpritePattern {
public:
    VrSpritePattern();
    virtual ~VrSpritePattern();

    void set(VrVSurface* source, int x, int y, int width, int height, int key, int offsetX, int offsetY);
    // The cell onto target at (dx, dy) with `key`, clipped to both surfaces;
    // 0 when nothing was drawn (also for a pattern without a picture).
    int draw(VrVSurface& target, int dx, int dy) const;

    VrVSurface* source;  // owned by the set's `pictures`
    int x, y;
    int width, height;
    int offsetX, offsetY;
    int key;  // -2 opaque, -1 the cell's top-left pixel, 0-255 that index
};

class VR_API VrSpritePatternSurface {
public:
    // Empty; n above 0 then creates n slots.
    explicit VrSpritePatternSurface(int n = 0);
    virtual ~VrSpritePatternSurface();
    VrSpritePatternSurface(const VrSpritePatternSurface&) = delete;
    VrSpritePatternSurface& operator=(const VrSpritePatternSurface&) = delete;

    // n empty slots in place of everything; nothing for n below 1. Throws
    // NotEnoughMemoryException("VrSpritePatternSurface - create") and leaves
    // the set empty when the slots cannot be had.
    void create(int n);
    // Frees the slots and the pictures; drawnRect keeps its value.
    void clear();
    // Loads a picture file and cuts it into columns x rows cells numbered
    // row by row from slot `first`. Cells that would fall beyond the last
    // slot are not set. A key of -1 becomes the picture's top-left index.
    void append(int first, const char* file, int columns, int rows, int key, int offsetX, int offsetY);
    // Pattern `index` at (x, y) plus its offset; drawnRect := where it went.
    // 0 with nothing changed for an index outside the slots or a slot that
    // no append has filled.
    int draw(VrVSurface& target, int index, int x, int y);

    VrObjectList<VrVSurface> pictures;
    VrSpritePattern* patterns;
    VrRect drawnRect;
    int patternCount;
};
