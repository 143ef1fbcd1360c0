/*
 * Holds the field map's cell words and tile images and draws a 64 x 64 window of triangle cells
 * from them. VrMapCells copies the window's tile numbers with rebuild. mark then lets sprite parts
 * claim cells: each claimed cell word is swapped for an index into a fixed table of depth records,
 * tagged with the sprite id. spriteAt and depthAt read that tag back. rebuild must run before a
 * new round of marks, because it is the only step that empties the table.
 */
#include "vr/VrFieldMap.h"

#include <cstring>

#include "vr/VrVSurface.h"

namespace {

// The nine row lengths sum to the 50 pixels of a cell, and the 10-pixel middle row is the
// triangle's vertical base.
constexpr int kRowLengths[VrCellImage::kRows] = {2, 4, 6, 8, 10, 8, 6, 4, 2};

}  // namespace

int VrCellImage::rowLength(int row) { return kRowLengths[row]; }

// With the right-edge flag a short row is pushed to the right. For example, row 0 (length 2)
// starts at column 8 instead of 0.
int VrCellImage::rowStart(int row) const { return (flags & 1) != 0 ? 10 - kRowLengths[row] : 0; }

VrFieldMap::VrFieldMap() : colours{}, width(0), height(0), reserved(0), eventDisabled{} {}

VrFieldMap::~VrFieldMap() = default;

void VrFieldMap::setSize(int newWidth, int newHeight)
{
    width = newWidth < 0 ? 0 : newWidth;
    height = newHeight < 0 ? 0 : newHeight;
    // The product is taken in size_t so that large sizes do not overflow int before the
    // allocation.
    cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
}

bool VrFieldMap::contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

DWORD VrFieldMap::cellWord(int x, int y) const
{
    // Cells off the map (a map smaller than the window, a window scrolled
    // past an edge) read as empty open ground, never past the table.
    if (!contains(x, y)) {
        return 0;
    }
    const size_t index = static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(width);
    return index < cells.size() ? cells[index] : 0;
}

void VrFieldMap::setCellWord(int x, int y, DWORD word)
{
    if (!contains(x, y)) {
        return;
    }
    const size_t index = static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(width);
    if (index < cells.size()) {
        cells[index] = word;
    }
}

int VrFieldMap::eventCode(int x, int y) const
{
    // Bit 31 is the blocked flag, so only 15 bits are taken.
    const int code = static_cast<int>((cellWord(x, y) >> 16) & 0x7FFF);
    if (code >= 1 && code <= 255 && eventDisabled[code] != 0) {
        return 0;
    }
    return code;
}

const VrCellImage* VrFieldMap::tile(int number) const
{
    return number >= 0 && static_cast<size_t>(number) < tiles.size() ? &tiles[number] : nullptr;
}

namespace {

// All 50 pixels of a triangle, in the given orientation, at (left, top).
void drawTriangle(VrVSurface& target, const VrCellImage& image, bool rightEdge, int left, int top)
{
    const int w = target.width();
    const int h = target.height();
    // `source` advances by each row's length even when the row is clipped, so later rows still
    // read their own pixels.
    int source = 0;
    for (int row = 0; row < VrCellImage::kRows; ++row) {
        const int length = VrCellImage::rowLength(row);
        const int y = top + row;
        const int start = left + (rightEdge ? 10 - length : 0);
        if (y >= 0 && y < h) {
            BYTE* line = target.pixelRow(y);
            for (int i = 0; i < length; ++i) {
                const int x = start + i;
                if (x >= 0 && x < w) {
                    line[x] = image.pixels[source + i];
                }
            }
        }
        source += length;
    }
}

}  // namespace

void VrFieldMap::drawWindow(VrVSurface& target, int originX, int originY) const
{
    if (!target.hasPixels()) {
        return;
    }
    for (int i = 0; i < VrMapCells::kRows; ++i) {
        for (int j = 0; j < VrMapCells::kColumns; ++j) {
            const int number = tileNumber(originX + j, originY + i);
            const VrCellImage* image = tile(number);
            if (image == nullptr) {
                continue;  // a tile the map does not have draws nothing
            }
            // Tile 0 has no orientation of its own. Its triangles alternate by the parity of
            // column plus row, so neighbours point opposite ways.
            const bool rightEdge = number != 0 ? (image->flags & 1) != 0 : ((i + j) & 1) != 0;
            // Rows step by 5 pixels while a triangle is 9 rows high, so a cell overlaps the cells
            // above and below it.
            drawTriangle(target, *image, rightEdge, j * 10, i * 5);
        }
    }
}

VrMapCells::VrMapCells(const VrFieldMap* source, int capacity)
    : map(source), cells{}, extraCapacity(capacity < 0 ? 0 : capacity), extraCount(0),
      extraDepths(static_cast<size_t>(extraCapacity))
{
}

VrMapCells::~VrMapCells() = default;

void VrMapCells::rebuild(int originX, int originY)
{
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Only tile numbers are kept here, so any value of 0x10000 or more in `cells` can only
            // come from mark.
            cells[column + row * kColumns] =
                map != nullptr ? (map->cellWord(originX + column, originY + row) & 0xFFFF) : 0;
        }
    }
    extraCount = 0;
}

int VrMapCells::spriteAt(int column, int row) const
{
    if (!inWindow(column, row)) {
        return -1;
    }
    const DWORD v = value(column, row);
    // A marked word carries the id OR 0x8000 in its high half, and the mask strips that bit. For
    // example, sprite 3 with record 5 gives 0x80030005, which reads back as 3.
    return v >= 0x10000 ? static_cast<int>((v >> 16) & 0x7FFF) : -1;
}

const BYTE* VrMapCells::depthAt(int column, int row) const
{
    // A shared zero record answers for cells outside the window and for missing tiles, so callers
    // never get null.
    static const DepthRecord none{};
    if (!inWindow(column, row)) {
        return none.data();
    }
    const DWORD v = value(column, row);
    if (v >= 0x10000) {
        const DWORD index = v & 0xFFFF;
        return index < extraDepths.size() ? extraDepths[index].data() : none.data();
    }
    const VrCellImage* image = map != nullptr ? map->tile(static_cast<int>(v)) : nullptr;
    return image != nullptr ? image->depth : none.data();
}

void VrMapCells::mark(int column, int row, int spriteId, const BYTE* depth)
{
    if (!inWindow(column, row)) {
        return;
    }
    DWORD& v = cells[column + row * kColumns];
    // A cell already covered keeps its first sprite id and only raises its record to the deeper of
    // the two values per pixel.
    if (v >= 0x10000) {
        const DWORD index = v & 0xFFFF;
        if (index < extraDepths.size()) {
            DepthRecord& record = extraDepths[index];
            for (int i = 0; i < VrCellImage::kPixels; ++i) {
                if (depth[i] > record[i]) {
                    record[i] = depth[i];
                }
            }
        }
        return;
    }
    // Once extraCount reaches extraCapacity, later sprite parts leave cells unmarked, so they
    // report no sprite.
    if (extraCount >= extraCapacity) {
        return;  // the table is full: the cell keeps its tile's depth
    }
    // This is read before `v` changes, so it is still the tile's own depth, which the new record
    // starts from.
    const BYTE* tileDepth = depthAt(column, row);
    DepthRecord& record = extraDepths[static_cast<size_t>(extraCount)];
    for (int i = 0; i < VrCellImage::kPixels; ++i) {
        record[i] = depth[i] > tileDepth[i] ? depth[i] : tileDepth[i];
    }
    // The 0x8000 bit keeps the word at 0x10000 or more even for sprite id 0, which is how spriteAt
    // and depthAt recognise a marked cell.
    v = static_cast<DWORD>(extraCount) | (static_cast<DWORD>((spriteId | 0x8000) & 0xFFFF) << 16);
    ++extraCount;
}
