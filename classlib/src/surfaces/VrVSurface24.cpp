// VrVSurface24: the 32-bit surface.
#include "vr/VrVSurface24.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "pixels.h"
#include "platform/user.h"
#include "surface_common.h"
#include "surface_form.h"
#include "vr/VrBmpWriter.h"
#include "vr/VrClassTag.h"
#include "vr/VrDib.h"
#include "vr/VrFile.h"
#include "vr/VrHeap.h"
#include "vr/VrSystemInfo.h"
#include "vr/VrVSurface.h"

namespace {

namespace common = vr::surface_common;

// Tag written and checked by the tagged form in write and read.
constexpr const char* kTag = "VrVSurface24";

// A true-colour surface has no palette: nothing goes on the target around a
// copy, and tiles only realise what the target already holds.
struct NoColours {
    NoColours(const VrVSurface24&, HDC) {}
};

struct RealizeTargetColours {
    // Realises whatever palette the target already holds; nothing is selected here or restored
    // afterwards.
    RealizeTargetColours(const VrVSurface24&, HDC target) { RealizePalette(target); }
};

}  // namespace

// create begins by calling destroy, so the pointers start null.
VrVSurface24::VrVSurface24(int width, int height)
    : bitmap(nullptr), header(nullptr), bits(nullptr), hasMmx(0), dcLocks(0)
{
    reset();
    create(width, height);
}

VrVSurface24::~VrVSurface24()
{
    destroy();
    dc.release();
}

void VrVSurface24::reset()
{
    common::reset(*this);
}

void VrVSurface24::destroy()
{
    common::destroy(*this);
}

VrDC& VrVSurface24::getDC()
{
    return common::getDC(*this);
}

void VrVSurface24::releaseDC()
{
    common::releaseDC(*this);
}

// A 32-bit DIB section with no colour table, bottom-up for a positive height, and no fill.
void VrVSurface24::create(int width, int height)
{
    destroy();
    VrDC screen;
    header = static_cast<BITMAPINFOHEADER*>(
        VrHeap::malloc(sizeof(BITMAPINFOHEADER), VrHeap::kZero | VrHeap::kThrow));
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = width;
    header->biHeight = height;
    header->biPlanes = 1;
    header->biBitCount = 32;
    void* pixels = nullptr;
    bitmap = CreateDIBSection(screen.hdc, reinterpret_cast<const BITMAPINFO*>(header), DIB_RGB_COLORS, &pixels,
                              nullptr, 0);
    bits = bitmap != nullptr ? static_cast<BYTE*>(pixels) : nullptr;
}

// Copies rows with memmove at 4 bytes a pixel, with no key and no blending.
int VrVSurface24::drawTo(VrVSurface24& destination, int x, int y, int sourceX, int sourceY, int width,
                         int height) const
{
    if (!hasPixels() || !destination.hasPixels()) {
        return 0;
    }
    vr::pixels::Block b{x, y, sourceX, sourceY, width, height};
    // clip moves negative positions in by the same amount on both sides: x -3, sourceX 0, width 10
    // becomes x 0, sourceX 3, width 7. It then cuts the block to both surfaces.
    if (!vr::pixels::clip(b, destination.width(), destination.height(), this->width(), this->height())) {
        return 0;
    }
    // GDI finishes pending drawing on the section before its memory is written directly.
    GdiFlush();
    for (int row = 0; row < b.height; ++row) {
        std::memmove(destination.pixelAt(b.x, b.y + row), pixelAt(b.sourceX, b.sourceY + row),
                     static_cast<size_t>(b.width) * 4);
    }
    return 1;
}

// Converts an 8, 24 or 32-bit picture and resizes this surface to it. An empty picture, missing
// bits or any other depth leaves the surface as it was.
void VrVSurface24::takeDib(const VrDib& picture)
{
    if (picture.empty() || picture.bits == nullptr) {
        return;
    }
    const int depth = picture.bitCount();
    if (depth != 8 && depth != 24 && depth != 32) {
        return;
    }
    const int w = picture.width();
    // A top-down picture has a negative height; rows are fetched with the positive one.
    const int h = picture.height() < 0 ? -picture.height() : picture.height();
    create(w, h);
    // Four bytes a pixel, so 10x5 gives 200. With no table, the table counts are 0.
    header->biSizeImage = static_cast<DWORD>(w) * static_cast<DWORD>(h) * 4;
    header->biClrUsed = 0;
    header->biClrImportant = 0;
    if (!hasPixels()) {
        return;
    }
    const DWORD entries = depth == 8 ? picture.tableEntries() : 0;
    GdiFlush();
    for (int y = 0; y < h; ++y) {
        const BYTE* row = common::pictureRow(picture, y, h);
        // A row pictureRow cannot give is skipped, and that surface row stays as created.
        if (row == nullptr) {
            continue;
        }
        BYTE* out = pixelRow(y);
        if (depth == 32) {
            // 32-bit rows copy straight, fourth byte included.
            std::memcpy(out, row, static_cast<size_t>(w) * 4);
            continue;
        }
        for (int x = 0; x < w; ++x) {
            BYTE* d = out + x * 4;
            if (depth == 8) {
                // An index beyond the picture's table is black.
                const BYTE v = row[x];
                const RGBQUAD e = (picture.colourTable != nullptr && v < entries) ? picture.colourTable[v]
                                                                                   : RGBQUAD{0, 0, 0, 0};
                d[0] = e.rgbBlue;
                d[1] = e.rgbGreen;
                d[2] = e.rgbRed;
            } else {
                // 24-bit pixels already run blue, green, red, matching the surface's first three
                // bytes.
                std::memcpy(d, row + x * 3, 3);
            }
            // Converted 8 and 24-bit pixels get 0 in the fourth byte.
            d[3] = 0;
        }
    }
}

void VrVSurface24::loadResource(const char* nameOrId)
{
    VrDib picture;
    picture.load(nameOrId, nullptr);
    takeDib(picture);
}

void VrVSurface24::drawDib(const VrDib& picture)
{
    // Accepts 8-bit pictures or 24 bits and up. The picture is converted in a temporary surface
    // and copied in at 0,0, clipped to this surface.
    if (picture.empty() || (picture.bitCount() != 8 && picture.bitCount() < 24)) {
        return;
    }
    // takeDib recreates this surface at the picture's size.
    VrVSurface24 taken(16, 16);
    taken.takeDib(picture);
    taken.drawTo(*this, 0, 0, 0, 0, taken.width(), taken.height());
}

void VrVSurface24::tileTo(VrVSurface24& destination, const VrRect* area)
{
    // forEachTile gives each tile's place and size; every tile copies from this surface's
    // top-left.
    common::forEachTile(area, destination.width(), destination.height(), width(), height(),
                        [&](int x, int y, int w, int h) { drawTo(destination, x, y, 0, 0, w, h); });
}

void VrVSurface24::bitBltToDC(HDC target, int x, int y, int width, int height, int sourceX, int sourceY)
{
    // NoColours puts no palette on the target around the blit.
    common::bitBltToDC<NoColours>(*this, target, x, y, width, height, sourceX, sourceY);
}

void VrVSurface24::drawToDC(HDC target)
{
    bitBltToDC(target, 0, 0, width(), height(), 0, 0);
}

void VrVSurface24::drawToDC(HDC target, const VrRect& area)
{
    common::drawToDC(*this, target, area);
}

void VrVSurface24::paintWindow(HWND window)
{
    common::paintWindow(*this, window);
}

void VrVSurface24::tileToDC(HDC target, const VrRect& area)
{
    // Tiles realise the target's current palette before they are drawn.
    common::tileToDC<RealizeTargetColours>(*this, target, area);
}

void VrVSurface24::stretchTo(VrVSurface24& destination, int x, int y, int width, int height)
{
    common::stretchTo(*this, destination, x, y, width, height);
}

void VrVSurface24::stretchTo(VrVSurface& destination, int x, int y, int width, int height)
{
    common::stretchTo(*this, destination, x, y, width, height);
}

void VrVSurface24::write(VrFile& file)
{
    // Only a bare BITMAPINFOHEADER is written, since this surface has no colour table.
    common::writeForm(*this, file, kTag, sizeof(BITMAPINFOHEADER));
}

void VrVSurface24::read(VrFile& file)
{
    // peekHeader32 checks the stored header while the form is read.
    common::readForm(*this, file, kTag, sizeof(BITMAPINFOHEADER), vr::surface_form::peekHeader32);
}

void VrVSurface24::writeBmp(VrFile& file)
{
    // Nothing is written to a file that is not open.
    if (file.isOpen()) {
        common::putBmp(*this, file, VrBmpWriter::write32);
    }
}

void VrVSurface24::saveBmp(const char* name)
{
    common::putBmp(*this, name, VrBmpWriter::save32);
}
