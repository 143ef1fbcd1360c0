/*
 * Keeps a fixed array of sprite patterns and a list of the pictures they point into. create sizes
 * the array and empties the list. append loads one picture and slices it into a grid of cells,
 * written to consecutive slots from first. draw puts one slot on a target at its offset and
 * records the covered rectangle in drawnRect.
 */
#include <new>

#include "vr/Diagnostic.h"
#include "vr/VrSpritePattern.h"
#include "vr/VrVSurface.h"

VrSpritePatternSurface::VrSpritePatternSurface(int n) : patterns(nullptr), patternCount(0)
{
    if (n > 0) {
        create(n);
    }
}

VrSpritePatternSurface::~VrSpritePatternSurface()
{
    clear();
}

void VrSpritePatternSurface::create(int n)
{
    if (n < 1) {
        return;
    }
    // Any earlier array and pictures go first, so a failed allocation throws with patterns null
    // and patternCount 0.
    clear();
    patterns = new (std::nothrow) VrSpritePattern[static_cast<size_t>(n)];
    if (patterns == nullptr) {
        throw NotEnoughMemoryException("VrSpritePatternSurface - create");
    }
    patternCount = n;
    drawnRect.set(0, 0, 0, 0);
}

void VrSpritePatternSurface::clear()
{
    if (patterns != nullptr) {
        delete[] patterns;
        patterns = nullptr;
        patternCount = 0;
    }
    pictures.clearAll();
}

void VrSpritePatternSurface::append(int first, const char* file, int columns, int rows, int key, int offsetX,
                                    int offsetY)
{
    if (patterns == nullptr || columns <= 0 || rows <= 0 || first < 0) {
        return;
    }
    VrVSurface* picture = new (std::nothrow) VrVSurface(16, 16);
    if (picture == nullptr) {
        throw NotEnoughMemoryException("VrSpritePatternSurface - append");
    }
    try {
        picture->loadNamed(file);
    } catch (...) {
        delete picture;
        throw;
    }
    pictures.pushBack(picture, 1);
    if (!pictures.isNode(pictures.tail) || pictures.tail->object != picture) {
        delete picture;  // the list could not take it
        return;
    }
    // Key -1 takes the picture's top-left pixel index as the cells' key.
    if (key == -1 && picture->hasPixels()) {
        key = picture->pixel(0, 0);
    }
    // Cells come from integer division: a 100x40 picture in 3 columns and 2 rows gives 33x20
    // cells, and its last pixel column is never used.
    const int cellWidth = picture->width() / columns;
    const int cellHeight = picture->height() / rows;
    // A grid reaching past the last slot is cut there rather than written
    // beyond the array.
    for (long long r = 0; r < rows; ++r) {
        for (long long c = 0; c < columns; ++c) {
            // Slots run row by row: with first 10 and 4 columns, row 1, column 2 lands in slot 16.
            const long long slot = first + r * columns + c;
            if (slot >= patternCount) {
                return;
            }
            patterns[slot].set(picture, static_cast<int>(c * cellWidth), static_cast<int>(r * cellHeight), cellWidth,
                               cellHeight, key, offsetX, offsetY);
        }
    }
}

int VrSpritePatternSurface::draw(VrVSurface& target, int index, int x, int y)
{
    if (patterns == nullptr || index < 0 || index >= patternCount) {
        return 0;
    }
    const VrSpritePattern& pattern = patterns[index];
    if (pattern.source == nullptr) {
        return 0;
    }
    // The rectangle is the cell's size at the point shifted by the pattern's offset, set even
    // where the target clips the drawing.
    drawnRect.set(x + pattern.offsetX, y + pattern.offsetY, x + pattern.offsetX + pattern.width,
                  y + pattern.offsetY + pattern.height);
    pattern.draw(target, drawnRect.left, drawnRect.top);
    return 1;
}
