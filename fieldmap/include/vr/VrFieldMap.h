// The field map as the engine reads it: cell image records (map tiles and
// sprite parts), the loaded map with its cell words, and the 64 x 64 cell
// window with the depth records of the cells that sprites cover.
//
// Geometry: a cell is a triangle of 50 pixels, 10 wide and 9 rows high;
// window cell (x, y) is drawn at pixel (x * 10, y * 5), so vertical
// neighbours overlap by four rows. Directions are the diagonals: 0 is
// (x - 1, y - 1), 1 (x + 1, y + 1), 2 (x - 1, y + 1), 3 (x + 1, y - 1).
#pragma once

#include <array>
#include <vector>

#include "platform/api.h"
#include "platform/gdi.h"
#include "platform/win32_types.h"

class VrVSurface;

// Walk commands of the hero (the view's `walkCommand`, path entries).
enum VrWalkCommand : int {
    kVrWalkNone = 4096,
    kVrWalkUpLeft = 4097,     // direction 0, the up key
    kVrWalkDownRight = 4098,  // direction 1, the down key
    kVrWalkDownLeft = 4099,   // direction 2, the left key
    kVrWalkUpRight = 4100,    // direction 3, the right key
};

// Cell steps of the four directions.
inline constexpr int kVrDirectionDx[4] = {-1, 1, -1, 1};
inline constexpr int kVrDirectionDy[4] = {-1, 1, 1, -1};

// One triangle's picture and depth (160 bytes).
struct VrCellImage {
    static constexpr int kPixels = 50;
    static constexpr int kRows = 9;

    DWORD reserved0;
    WORD present;  // a sprite part whose word is 0 is not drawn
    BYTE flags;    // bit 0: the triangle's vertical edge is on the right
    BYTE reserved7;
    BYTE pixels[kPixels];  // palette indexes, row by row from the top
    BYTE depth[kPixels];
    BYTE secondDepth[kPixels];  // sprite parts, while the view's second-depth switch is on
    BYTE reserved158[2];

    // Row r of a triangle: its length and its first column inside the cell.
    static int rowLength(int row);
    int rowStart(int row) const;
};
static_assert(sizeof(VrCellImage) == 160);

// The loaded map (the view's `tileTable`).
class VR_API VrFieldMap {
public:
    VrFieldMap();
    virtual ~VrFieldMap();
    VrFieldMap(const VrFieldMap&) = delete;
    VrFieldMap& operator=(const VrFieldMap&) = delete;

    // width x height cells, all 0; a size below 0 counts as 0.
    void setSize(int width, int height);
    bool contains(int x, int y) const;
    // The cell word; 0 (an empty, open cell) off the map.
    DWORD cellWord(int x, int y) const;
    void setCellWord(int x, int y, DWORD word);
    int tileNumber(int x, int y) const { return static_cast<int>(cellWord(x, y) & 0xFFFF); }
    bool blocked(int x, int y) const { return (cellWord(x, y) & 0x80000000u) != 0; }
    // Bits 16-30; a code 1-255 whose `eventDisabled` byte is set counts as 0.
    int eventCode(int x, int y) const;
    // The tile's image record; null when the table has no such tile.
    const VrCellImage* tile(int number) const;
    // The 64 x 64 cells from the origin into `target` (the first step of a redraw).
    void drawWindow(VrVSurface& target, int originX, int originY) const;

    RGBQUAD colours[256];
    int width;
    int height;
    std::vector<DWORD> cells;  // x + y * width
    DWORD reserved;
    std::vector<VrCellImage> tiles;
    BYTE eventDisabled[256];
};

// The visible 64 x 64 window of the map (the view's `mapCells`).
class VR_API VrMapCells {
public:
    static constexpr int kColumns = 64;
    static constexpr int kRows = 64;
    using DepthRecord = std::array<BYTE, VrCellImage::kPixels>;

    VrMapCells(const VrFieldMap* map, int extraCapacity);
    virtual ~VrMapCells();
    VrMapCells(const VrMapCells&) = delete;
    VrMapCells& operator=(const VrMapCells&) = delete;

    static bool inWindow(int column, int row) { return column >= 0 && column < kColumns && row >= 0 && row < kRows; }
    // The low 16 bits of each map cell word from the origin; the extra table
    // is emptied.
    void rebuild(int originX, int originY);
    DWORD value(int column, int row) const { return cells[column + row * kColumns]; }
    // The `id` of the sprite covering the cell, -1 when none or outside.
    int spriteAt(int column, int row) const;
    // The cell's depth: its extra record when covered, else its tile's depth
    // (all zero for a tile the map does not have).
    const BYTE* depthAt(int column, int row) const;
    // A sprite part with `depth` covers the cell (see the redraw).
    void mark(int column, int row, int spriteId, const BYTE* depth);

    const VrFieldMap* map;
    DWORD cells[kColumns * kRows];
    int extraCapacity;
    int extraCount;
    std::vector<DepthRecord> extraDepths;
};
