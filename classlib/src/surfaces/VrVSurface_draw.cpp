// VrVSurface: pixel drawing between surfaces (8 to 8 bits, 8 onto 32 bits),
// zoom, fill and tiles.
#include <algorithm>

#include "pixels.h"
#include "surface_common.h"
#include "vr/VrVSurface.h"
#include "vr/VrVSurface24.h"

using vr::pixels::Block;

namespace {

constexpr int kPrefetchRows = 4;

// Key -1 stands for the index of the source's top-left pixel.
int resolveKey(const VrVSurface& source, int key)
{
    if (key == -1) {
        return source.pixel(0, 0);
    }
    return key;
}

}  // namespace

int VrVSurface::drawTo(VrVSurface& destination, int x, int y, int sourceX, int sourceY, int width, int height,
                       int key) const
{
    if (!hasPixels() || !destination.hasPixels()) {
        return 0;
    }
    Block b{x, y, sourceX, sourceY, width, height};
    if (!vr::pixels::clip(b, destination.width(), destination.height(), this->width(), this->height())) {
        return 0;
    }
    key = resolveKey(*this, key);
    if (key < -2 || key > 255) {
        key = -2;  // no index can equal it
    }
    GdiFlush();
    for (int row = 0; row < b.height; ++row) {
        vr::pixels::copyRow8(destination.pixelRow(b.y + row) + b.x, pixelRow(b.sourceY + row) + b.sourceX, b.width,
                             key);
    }
    return 1;
}

int VrVSurface::drawTo32(VrVSurface24& destination, int x, int y, int sourceX, int sourceY, int width, int height,
                         int level) const
{
    return drawTo32Keyed(destination, x, y, sourceX, sourceY, width, height, level, -2);
}

int VrVSurface::drawTo32Keyed(VrVSurface24& destination, int x, int y, int sourceX, int sourceY, int width,
                              int height, int level, int key) const
{
    if (!hasPixels() || !destination.hasPixels()) {
        return 0;
    }
    Block b{x, y, sourceX, sourceY, width, height};
    if (!vr::pixels::clip(b, destination.width(), destination.height(), this->width(), this->height())) {
        return 0;
    }
    level = std::clamp(level, 0, 16);
    if (level == 0) {
        return 0;
    }
    key = resolveKey(*this, key);
    if (key < -2 || key > 255) {
        key = -2;
    }
    vr::pixels::BlendColours colours;
    vr::pixels::prepareBlend(colours, header->bmiColors, level, key);
    GdiFlush();
    for (int row = 0; row < b.height; ++row) {
        // The rows run against the direction of memory in a bottom-up
        // picture, which the processor does not foresee: the source row a few
        // ahead is asked for now.
        if (row + kPrefetchRows < b.height) {
            vr::pixels::prefetchRow(pixelRow(b.sourceY + row + kPrefetchRows) + b.sourceX, b.width);
        }
        vr::pixels::blendRow32(destination.pixelAt(b.x, b.y + row), pixelRow(b.sourceY + row) + b.sourceX, b.width,
                               colours);
    }
    return 1;
}

int VrVSurface::zoomTo(VrVSurface& destination, int x, int y, int sourceX, int sourceY, int width, int height,
                       int xFactor, int yFactor) const
{
    if (xFactor >= -1 && xFactor <= 1) {
        xFactor = 1;
    }
    if (yFactor >= -1 && yFactor <= 1) {
        yFactor = 1;
    }
    if (xFactor == 1 && yFactor == 1) {
        return drawTo(destination, x, y, sourceX, sourceY, width, height, -2);
    }
    if (!hasPixels() || !destination.hasPixels() || width <= 0 || height <= 0) {
        return 0;
    }
    // Destination size: enlarged by f, or shrunk to every f-th pixel.
    auto scaledSize = [](int size, int factor) -> long long {
        return factor > 0 ? static_cast<long long>(size) * factor : size / -factor;
    };
    long long outWidth = scaledSize(width, xFactor);
    long long outHeight = scaledSize(height, yFactor);
    // Cut to the destination's padded rows and its height; an enlargement
    // that no longer divides evenly leaves the remainder undrawn.
    outWidth = std::min<long long>(outWidth, destination.stride() - static_cast<long long>(x));
    outHeight = std::min<long long>(outHeight, destination.height() - static_cast<long long>(y));
    if (xFactor > 0) {
        outWidth -= outWidth % xFactor;
    }
    if (yFactor > 0) {
        outHeight -= outHeight % yFactor;
    }
    auto sourceOf = [](int start, long long i, int factor) -> long long {
        return factor > 0 ? start + i / factor : start + i * -factor;
    };
    GdiFlush();
    int drawn = 0;
    for (long long j = 0; j < outHeight; ++j) {
        const long long dy = y + j;
        const long long sy = sourceOf(sourceY, j, yFactor);
        // Rows outside either surface are skipped rather than read or
        // written out of bounds.
        if (dy < 0 || sy < 0 || sy >= this->height()) {
            continue;
        }
        BYTE* out = destination.pixelRow(static_cast<int>(dy));
        const BYTE* in = pixelRow(static_cast<int>(sy));
        for (long long i = 0; i < outWidth; ++i) {
            const long long dx = x + i;
            const long long sx = sourceOf(sourceX, i, xFactor);
            if (dx < 0 || sx < 0 || sx >= this->width()) {
                continue;
            }
            out[dx] = in[sx];
            drawn = 1;
        }
    }
    return drawn;
}

void VrVSurface::fill(int index, const VrRect* area)
{
    if (!hasPixels()) {
        return;
    }
    const BYTE value = static_cast<BYTE>(index);
    if (area == nullptr) {
        GdiFlush();
        const int w = width();
        for (int row = 0; row < height(); ++row) {
            std::fill_n(pixelRow(row), w, value);
        }
        return;
    }
    // The same pixels as an opaque patch drawn there, clipped to the surface.
    const int left = std::max(area->left, 0);
    const int top = std::max(area->top, 0);
    const int right = std::min(area->right, width());
    const int bottom = std::min(area->bottom, height());
    if (left >= right || top >= bottom) {
        return;
    }
    GdiFlush();
    for (int row = top; row < bottom; ++row) {
        std::fill_n(pixelRow(row) + left, right - left, value);
    }
}

void VrVSurface::tileTo(VrVSurface& destination, const VrRect* area, int givePalette)
{
    if (givePalette != 0) {
        destination.copyPalette(*this);
    }
    vr::surface_common::forEachTile(area, destination.width(), destination.height(), width(), height(),
                                    [&](int x, int y, int w, int h) { drawTo(destination, x, y, 0, 0, w, h, -2); });
}
