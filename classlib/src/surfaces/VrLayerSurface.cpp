// VrLayerSurface: set-up, geometry, cells and composition.
#include "vr/VrLayerSurface.h"

#include <algorithm>

#include "vr/VrLayerCell.h"
#include "vr/VrVSurface24.h"

VrLayerOwner::~VrLayerOwner() = default;
VrLayerScrollItem::~VrLayerScrollItem() = default;

// The image keeps a pointer back to its layer, so anything drawn into it invalidates the layer's
// part of the viewport.
VrLayerSurfaceImage::VrLayerSurfaceImage(VrLayerSurface* owner) : VrVSurface(16, 16), layer(owner) {}

void VrLayerSurfaceImage::onChanged(const VrRect* changed)
{
    if (layer != nullptr) {
        layer->invalidateRect(changed);
    }
}

// Cells are cleared here rather than in init, because init also runs from reset, which detaches
// the cells first.
VrLayerSurface::VrLayerSurface() : image(this), cellMap(nullptr)
{
    std::fill(std::begin(cells), std::end(cells), nullptr);
    init();
}

VrLayerSurface::~VrLayerSurface()
{
    removeAllCells();
    scrollRects.clearAll();
}

// Key -2 means no transparent index and -1 means use the top-left pixel. Index -1 with a null
// viewport marks a detached layer. cellMap, cells and changes are left as they are.
void VrLayerSurface::init()
{
    viewport = nullptr;
    index = -1;
    rect.set(0, 0, 0, 0);
    blendLevel = 16;
    sourceX = sourceY = 0;
    wrapWidth = wrapHeight = 0;
    palette.clear();
    brightness = 100;
    pictureRect.set(0, 0, 0, 0);
    key = -2;
    shown = 0;
    order = 0;
    scrolling = 0;
    scrollStartX = scrollStartY = 0;
    scrollStepX = scrollStepY = 0;
    scrollFlags = 0;
    scrollFrames = 0;
    scrollCounter = 0;
    animationsActive = 0;
    scrollRects.clearAll();
    ignoreHits = 0;
}

// Only an attached layer is reset. Because init clears the viewport, the layer can afterwards be
// attached again.
void VrLayerSurface::reset()
{
    if (viewport == nullptr) {
        return;
    }
    removeAllCells();
    init();
    image.create(16, 16, -1);
}

// Cells go first because the cell map is sized to the image. The picture rectangle places the new
// image at (pictureX, pictureY) in layer space.
void VrLayerSurface::setup(int newWrapWidth, int newWrapHeight, int pictureX, int pictureY, int imageWidth,
                           int imageHeight, int newKey, int newBlendLevel, int newIgnoreHits)
{
    removeAllCells();
    ignoreHits = newIgnoreHits;
    wrapWidth = newWrapWidth;
    wrapHeight = newWrapHeight;
    key = newKey;
    blendLevel = newBlendLevel;
    image.create(imageWidth, imageHeight, 0);
    palette.copyFrom(image);
    pictureRect.set(pictureX, pictureY, pictureX + imageWidth, pictureY + imageHeight);
    if (key == -1) {
        key = image.hasPixels() ? image.pixel(0, 0) : 0;
    }
}

int VrLayerSurface::attach(VrLayerOwner* owner, int newIndex, int newOrder, int x, int y, int width, int height,
                           int newSourceX, int newSourceY)
{
    if (viewport != nullptr) {
        return 0;
    }
    index = newIndex;
    order = newOrder;
    setRect(x, y, width, height, newSourceX, newSourceY);
    viewport = owner;
    return 1;
}

// A non-positive width or height keeps the current one; for example, rect (10,10,110,60) with
// setRect(0,0,0,20) becomes (0,0,100,20).
void VrLayerSurface::setRect(int x, int y, int width, int height, int newSourceX, int newSourceY)
{
    if (width <= 0) {
        width = rect.right - rect.left;
    }
    if (height <= 0) {
        height = rect.bottom - rect.top;
    }
    rect.set(x, y, x + width, y + height);
    sourceX = newSourceX;
    sourceY = newSourceY;
}

// A zero width or height takes the surface's own. Key -2 also copies the surface's whole colour
// table into the image and the palette before drawing.
void VrLayerSurface::drawSurface(const VrVSurface& surface, int x, int y, int sx, int sy, int width, int height,
                                 int drawKey)
{
    if (width == 0) {
        width = surface.width();
    }
    if (height == 0) {
        height = surface.height();
    }
    if (drawKey == -2) {
        takePalette(surface, 0, 256);
    }
    surface.drawTo(image, x, y, sx, sy, width, height, drawKey);
}

// The palette is refreshed from the image so it stays the unscaled base that setBrightness scales
// from.
void VrLayerSurface::takePalette(const VrVSurface& surface, int first, int count)
{
    image.copyColors(surface.colourTable(), first, first, count);
    palette.copyFrom(image);
}

void VrLayerSurface::setPaletteEntry(int index, int red, int green, int blue)
{
    if (index < 0 || index >= VrVSurface::kColours) {
        return;
    }
    palette.setEntry(index, red, green, blue);
    image.setColors(palette.entries, index, 1);
}

// Key -1 is resolved against the current top-left pixel on every call; any other key, -2 included,
// is returned as set.
int VrLayerSurface::keyIndex() const
{
    if (key == -1) {
        return image.hasPixels() ? image.pixel(0, 0) : 0;
    }
    return key;
}

// Maps layer space to viewport space: with rect.left 100 and sourceX 30, layer x 50 becomes 120.
// toLayer undoes it.
void VrLayerSurface::toViewport(VrRect& r) const
{
    r.offset(rect.left - sourceX, rect.top - sourceY);
}

void VrLayerSurface::toLayer(VrRect& r) const
{
    r.offset(sourceX - rect.left, sourceY - rect.top);
}

// Changes r in place to viewport coordinates clipped to the layer's rectangle, and returns 0 when
// nothing is left.
int VrLayerSurface::clipToLayer(VrRect& r) const
{
    toViewport(r);
    return r.intersect(rect) ? 1 : 0;
}

// The change counter rises even for a hidden layer. The rectangle moves from image space to layer
// space by the picture's corner, then to viewport space; a null rectangle means the whole image.
void VrLayerSurface::invalidateRect(const VrRect* imageRect)
{
    ++changes;
    if (shown == 0 || blendLevel <= 0 || viewport == nullptr) {
        return;
    }
    VrRect r = imageRect != nullptr ? *imageRect : VrRect(0, 0, image.width(), image.height());
    r.offset(pictureRect.left, pictureRect.top);
    if (clipToLayer(r) == 0) {
        return;
    }
    viewport->layerInvalidate(r, 1);
}

// The viewport knows cell n as control index*256+n, the same numbering that hitAt returns.
void VrLayerSurface::removeCell(int n)
{
    if (n < 0 || n >= kCells) {
        return;
    }
    layerLock.enter();
    if (VrLayerCell* cell = cells[n]) {
        cell->hide();
        cell->detach();
        cells[n] = nullptr;
        if (viewport != nullptr) {
            viewport->removeControl(index * 256 + n);
        }
    }
    layerLock.leave();
}

void VrLayerSurface::removeAllCells()
{
    // Without a cell map there can be no cells, because addCell always makes the map before
    // attaching one.
    if (cellMap == nullptr) {
        return;
    }
    for (int n = 0; n < kCells; ++n) {
        removeCell(n);
    }
    layerLock.enter();
    delete cellMap;
    cellMap = nullptr;
    layerLock.leave();
}

// ---- composition ------------------------------------------------------------------

int VrLayerSurface::composePiece(VrVSurface24& destination, VrRect piece, long long periodX, long long periodY)
{
    // The piece arrives in layer space and is cut to the picture. The period offsets then move it
    // to the repeat it shows before it is converted to viewport space.
    if (!piece.intersect(pictureRect)) {
        return 0;
    }
    const int imageX = piece.left - pictureRect.left;
    const int imageY = piece.top - pictureRect.top;
    const int width = piece.right - piece.left;
    const int height = piece.bottom - piece.top;
    const long long x = piece.left + periodX + rect.left - sourceX;
    const long long y = piece.top + periodY + rect.top - sourceY;
    return image.drawTo32Keyed(destination, static_cast<int>(x), static_cast<int>(y), imageX, imageY, width,
                               height, blendLevel, key);
}

// True only for a shown, fully blended, unkeyed, non-wrapping layer with pixels whose visible
// picture holds the whole area; any other case gives false.
bool VrLayerSurface::covers(const VrRect& area) const
{
    if (shown == 0 || blendLevel < 16 || key != -2 || wrapping() || !image.hasPixels() || area.width() <= 0 ||
        area.height() <= 0) {
        return false;
    }
    // The image's own size bounds what the picture rectangle shows.
    VrRect seen(pictureRect);
    if (!seen.intersectWith(pictureRect.left, pictureRect.top, image.width(), image.height())) {
        return false;
    }
    toViewport(seen);
    if (!seen.intersect(rect)) {
        return false;
    }
    return seen.left <= area.left && seen.top <= area.top && seen.right >= area.right && seen.bottom >= area.bottom;
}

int VrLayerSurface::draw(VrVSurface24& destination, const VrRect& area)
{
    if (shown == 0 || blendLevel <= 0) {
        return 0;
    }
    VrRect r(area);
    if (!r.intersect(rect)) {
        return 0;
    }
    toLayer(r);
    if (!wrapping()) {
        return composePiece(destination, r, 0, 0);
    }
    // The layer space repeats every period: bring the rectangle's corner
    // into the first period, then cut it at each period edge and draw each
    // piece from the first period at its own place. An axis without a
    // period does not repeat.
    const long long periodW = wrapWidth > 0 ? wrapWidth : 0;
    const long long periodH = wrapHeight > 0 ? wrapHeight : 0;
    // Rounds down, where division alone truncates: -30 over a period of 100 truncates to 0, but
    // the negative remainder moves it to -1, giving a shift of -100.
    auto floorShift = [](long long value, long long period) {
        if (period == 0) {
            return 0LL;
        }
        long long q = value / period;
        if (value % period < 0) {
            --q;
        }
        return q * period;
    };
    const long long shiftX = floorShift(r.left, periodW);
    const long long shiftY = floorShift(r.top, periodH);
    // For example, with period 100 and r from -30 to 150, the span becomes 70 to 250. It is cut
    // into [70,100), [100,200) and [200,250), drawn from the first period as [70,100), [0,100) and
    // [0,50) with offsets -100, 0 and 100.
    const long long left = r.left - shiftX;
    const long long top = r.top - shiftY;
    const long long right = r.right - shiftX;
    const long long bottom = r.bottom - shiftY;
    // An axis without a period takes a single step over its whole span, starting at its own left
    // or top.
    const long long stepW = periodW > 0 ? periodW : right - left;
    const long long stepH = periodH > 0 ? periodH : bottom - top;
    int drawn = 0;
    for (long long py = periodH > 0 ? 0 : top; py < bottom; py += stepH) {
        for (long long px = periodW > 0 ? 0 : left; px < right; px += stepW) {
            const long long pieceLeft = std::max(left, px);
            const long long pieceTop = std::max(top, py);
            const long long pieceRight = std::min(right, px + stepW);
            const long long pieceBottom = std::min(bottom, py + stepH);
            if (pieceLeft >= pieceRight || pieceTop >= pieceBottom) {
                continue;
            }
            // Back into the first period; shown (px, py) plus the shift on.
            const long long backX = periodW > 0 ? px : 0;
            const long long backY = periodH > 0 ? py : 0;
            VrRect piece(static_cast<LONG>(pieceLeft - backX), static_cast<LONG>(pieceTop - backY),
                         static_cast<LONG>(pieceRight - backX), static_cast<LONG>(pieceBottom - backY));
            drawn |= composePiece(destination, piece, backX + shiftX, backY + shiftY);
        }
    }
    return drawn;
}
