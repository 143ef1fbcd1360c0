// Drawing a sprite into the map surface with per-pixel depth against the
// cell window, and marking the cells it covers.
#include "vr/VrMapSprite.h"
#include "vr/VrVelmoraView.h"

void VrMapSprite::draw()
{
    const VrFrameRecord* frame = currentFrame();
    if (!visible || frame == nullptr || view == nullptr) {
        return;
    }
    VrVSurface& target = view->mapSurface;
    if (!target.hasPixels()) {
        return;
    }
    VrMapCells& window = view->mapCells;
    for (const VrFramePart& part : frame->parts) {
        // Cell coordinates inside the window are the sprite's cell plus the part's offset, less
        // the map origin. Parts off the window, or naming no image in `images`, are skipped.
        const int column = x + part.dx - view->mapOriginX;
        const int row = y + part.dy - view->mapOriginY;
        if (!VrMapCells::inWindow(column, row) || part.image < 0 ||
            static_cast<size_t>(part.image) >= images.size()) {
            continue;
        }
        const VrCellImage& image = images[part.image];
        if (image.present == 0) {
            continue;
        }
        const BYTE* depth = view->secondDepth ? image.secondDepth : image.depth;
        const BYTE* cellDepth = window.depthAt(column, row);
        // `source` keeps counting across rows, so pixels and depths are stored row after row with
        // rowLength(r) entries each. A pixel is written only where the cell's depth is strictly
        // below the image's.
        int source = 0;
        for (int r = 0; r < VrCellImage::kRows; ++r) {
            const int length = VrCellImage::rowLength(r);
            // Cells are 10 pixels wide and start every 5 surface rows: column 3, row 2, r 1 writes
            // surface row 11 from pixel 30 + rowStart(1).
            BYTE* line = target.pixelRow(row * 5 + r);
            const int start = column * 10 + image.rowStart(r);
            for (int i = 0; i < length; ++i, ++source) {
                if (cellDepth[source] < depth[source]) {
                    line[start + i] = image.pixels[source];
                }
            }
        }
        window.mark(column, row, id, depth);
    }
}
