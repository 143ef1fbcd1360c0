// VrLayerSurface, the operations scenes call: pictures into layers, cells and the hit lookup.
#include "vr/Diagnostic.h"
#include "vr/VrLayerCell.h"
#include "vr/VrLayerSurface.h"

// The picture sits at the layer's origin, and the wrap periods are set to its size. Key -1 is
// resolved against the loaded image's top-left pixel.
void VrLayerSurface::loadPicture(const char* file, int pictureKey, int level, int newIgnoreHits)
{
    removeAllCells();
    ignoreHits = newIgnoreHits;
    image.loadNamed(file);
    palette.copyFrom(image);
    wrapWidth = image.width();
    wrapHeight = image.height();
    blendLevel = level;
    key = pictureKey;
    pictureRect.set(0, 0, image.width(), image.height());
    if (key == -1) {
        key = image.hasPixels() ? image.pixel(0, 0) : 0;
    }
}

void VrLayerSurface::fillImage(int index, const VrRect* imageRect)
{
    image.fill(index, imageRect);
}

// The cell map is a surface the size of the image, holding one cell number per pixel. An existing
// map is kept. A failed allocation throws, and a zero-sized image is accepted with an empty map.
void VrLayerSurface::create()
{
    if (cellMap != nullptr) {
        return;
    }
    auto* map = new (std::nothrow) VrVSurface(16, 16);
    if (map == nullptr) {
        throw NotEnoughMemoryException("VrLayerSurface - create()");
    }
    map->create(image.width(), image.height(), 0);
    if (!map->hasPixels() && image.width() > 0 && image.height() > 0) {
        delete map;
        throw NotEnoughMemoryException("VrLayerSurface - create()");
    }
    cellMap = map;
}

void VrLayerSurface::fillCellMap(int value, int newIgnoreHits)
{
    create();
    cellMap->fill(value, nullptr);
    ignoreHits = newIgnoreHits;
}

// Null, already attached or out-of-range cells are ignored. A cell already in slot n is removed
// first. The lock is released before anything thrown passes on.
void VrLayerSurface::addCell(int n, VrLayerCell* cell, int x, int y, int flags)
{
    if (cell == nullptr || cell->isAttached() || n < 0 || n >= kCells) {
        return;
    }
    layerLock.enter();
    try {
        if (cellMap == nullptr) {
            fillCellMap(0, ignoreHits);
        }
        if (cells[n] != nullptr) {
            removeCell(n);
        }
        cells[n] = cell;
        cell->attach(n, this, x, y, flags);
    } catch (...) {
        layerLock.leave();
        throw;
    }
    layerLock.leave();
}

void VrLayerSurface::pointToLayer(int& x, int& y) const
{
    x += sourceX - rect.left;
    y += sourceY - rect.top;
}

// The result is index*256 plus the cell number from the map; for example, layer 2 and cell 5 give
// 517. Key-colour pixels hit only where the map holds a nonzero cell. Other pixels hit their cell,
// with cell 0 meaning the layer itself. Without a map they hit the layer unless ignoreHits is set,
// and 0 means no hit.
int VrLayerSurface::hitAt(int x, int y)
{
    layerLock.enter();
    int found = 0;
    if (shown != 0 && x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom) {
        int lx = x;
        int ly = y;
        pointToLayer(lx, ly);
        const int px = lx - pictureRect.left;
        const int py = ly - pictureRect.top;
        if (lx >= pictureRect.left && lx < pictureRect.right && ly >= pictureRect.top && ly < pictureRect.bottom &&
            image.hasPixels() && px < image.width() && py < image.height()) {
            const int p = image.pixel(px, py);
            const bool withMap = cellMap != nullptr && cellMap->hasPixels() && px < cellMap->width() &&
                                 py < cellMap->height();
            const int c = withMap ? cellMap->pixel(px, py) : 0;
            if (p == keyIndex()) {
                found = (withMap && c != 0) ? index * 256 + c : 0;
            } else if (withMap) {
                found = index * 256 + c;
            } else {
                found = ignoreHits == 0 ? index * 256 : 0;
            }
        }
    }
    layerLock.leave();
    return found;
}

// Activation, deactivation, release and hitCell all need an enabled cell; mouseCell below also
// reaches disabled ones.
int VrLayerSurface::activateCell(int n)
{
    if (n < 0 || n >= kCells || cells[n] == nullptr || !cells[n]->isEnabled()) {
        return 0;
    }
    cells[n]->activate(*this);
    return 1;
}

void VrLayerSurface::deactivateCell(int n)
{
    if (n >= 0 && n < kCells && cells[n] != nullptr && cells[n]->isEnabled()) {
        cells[n]->deactivate(*this);
    }
}

void VrLayerSurface::releaseCell(int n)
{
    if (n >= 0 && n < kCells && cells[n] != nullptr && cells[n]->isEnabled()) {
        cells[n]->released(*this);
    }
}

int VrLayerSurface::hitCell(int n, int x, int y)
{
    if (n < 0 || n >= kCells || cells[n] == nullptr || !cells[n]->isEnabled()) {
        return 0;
    }
    // The point comes in viewport coordinates and is converted into layer space for the cell.
    pointToLayer(x, y);
    return cells[n]->hitTest(*this, x, y);
}

int VrLayerSurface::mouseCell(int n, int x, int y)
{
    if (n < 0 || n >= kCells || cells[n] == nullptr) {
        return 0;
    }
    pointToLayer(x, y);
    return cells[n]->mouseAt(*this, x, y);
}
