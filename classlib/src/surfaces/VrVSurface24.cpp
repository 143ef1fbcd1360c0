// VrVSurface24: the 32-bit surface.
#include "vr/VrVSurface24.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "pixels.h"
#include "platform/user.h"
#include "surface_form.h"
#include "vr/VrBmpWriter.h"
#include "vr/VrClassTag.h"
#include "vr/VrDib.h"
#include "vr/VrFile.h"
#include "vr/VrHeap.h"
#include "vr/VrSystemInfo.h"
#include "vr/VrVSurface.h"

namespace {

constexpr const char* kTag = "VrVSurface24";

const BYTE* pictureRow(const VrDib& picture, int y, int rows)
{
    const SIZE_T stride = VrDib::strideOf(*picture.header);
    const SIZE_T stored = picture.height() < 0 ? static_cast<SIZE_T>(y) : static_cast<SIZE_T>(rows - 1 - y);
    if (picture.bits == nullptr || (stored + 1) * stride > picture.bitsSize) {
        return nullptr;
    }
    return picture.bits + stored * stride;
}

}  // namespace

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
    dcLocks = 0;
    bitmap = nullptr;
    header = nullptr;
    bits = nullptr;
    hasMmx = ::hasMmx();
}

void VrVSurface24::destroy()
{
    while (dcLocks > 0) {
        releaseDC();
    }
    if (bitmap != nullptr) {
        DeleteObject(bitmap);
    }
    VrHeap::free(header);
    bitmap = nullptr;
    header = nullptr;
    bits = nullptr;
}

VrDC& VrVSurface24::getDC()
{
    lock.enter();
    if (dcLocks == 0) {
        dc.attach(nullptr, VrDC::memoryDC);
        dc.select(bitmap, VrDC::bitmapCode);
    }
    ++dcLocks;
    lock.leave();
    return dc;
}

void VrVSurface24::releaseDC()
{
    lock.enter();
    if (dcLocks > 0) {
        --dcLocks;
        if (dcLocks == 0) {
            dc.restore(VrDC::bitmapCode);
            dc.release();
        }
    }
    lock.leave();
}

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

int VrVSurface24::drawTo(VrVSurface24& destination, int x, int y, int sourceX, int sourceY, int width,
                         int height) const
{
    if (!hasPixels() || !destination.hasPixels()) {
        return 0;
    }
    vr::pixels::Block b{x, y, sourceX, sourceY, width, height};
    if (!vr::pixels::clip(b, destination.width(), destination.height(), this->width(), this->height())) {
        return 0;
    }
    GdiFlush();
    for (int row = 0; row < b.height; ++row) {
        std::memmove(destination.pixelAt(b.x, b.y + row), pixelAt(b.sourceX, b.sourceY + row),
                     static_cast<size_t>(b.width) * 4);
    }
    return 1;
}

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
    const int h = picture.height() < 0 ? -picture.height() : picture.height();
    create(w, h);
    header->biSizeImage = static_cast<DWORD>(w) * static_cast<DWORD>(h) * 4;
    header->biClrUsed = 0;
    header->biClrImportant = 0;
    if (!hasPixels()) {
        return;
    }
    const DWORD entries = depth == 8 ? picture.tableEntries() : 0;
    GdiFlush();
    for (int y = 0; y < h; ++y) {
        const BYTE* row = pictureRow(picture, y, h);
        if (row == nullptr) {
            continue;
        }
        BYTE* out = pixelRow(y);
        if (depth == 32) {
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
                std::memcpy(d, row + x * 3, 3);
            }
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
    if (picture.empty() || (picture.bitCount() != 8 && picture.bitCount() < 24)) {
        return;
    }
    VrVSurface24 taken(16, 16);
    taken.takeDib(picture);
    taken.drawTo(*this, 0, 0, 0, 0, taken.width(), taken.height());
}

void VrVSurface24::tileTo(VrVSurface24& destination, const VrRect* area)
{
    VrRect whole(0, 0, destination.width(), destination.height());
    const VrRect& r = area != nullptr ? *area : whole;
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0) {
        return;
    }
    auto firstTile = [](long long start, int size) { return start < 0 ? start + (-start / size) * size : start; };
    const long long bottom = std::min<long long>(r.bottom, destination.height());
    const long long right = std::min<long long>(r.right, destination.width());
    for (long long ty = firstTile(r.top, h); ty < bottom; ty += h) {
        const int rowHeight = static_cast<int>(std::min<long long>(h, r.bottom - ty));
        for (long long tx = firstTile(r.left, w); tx < right; tx += w) {
            drawTo(destination, static_cast<int>(tx), static_cast<int>(ty), 0, 0,
                   static_cast<int>(std::min<long long>(w, r.right - tx)), rowHeight);
        }
    }
}

void VrVSurface24::bitBltToDC(HDC target, int x, int y, int width, int height, int sourceX, int sourceY)
{
    if (target == nullptr) {
        return;
    }
    if (width == 0) {
        width = this->width();
    }
    if (height == 0) {
        height = this->height();
    }
    VrDC& own = getDC();
    BitBlt(target, x, y, width, height, own.hdc, sourceX, sourceY, SRCCOPY);
    releaseDC();
}

void VrVSurface24::drawToDC(HDC target)
{
    bitBltToDC(target, 0, 0, width(), height(), 0, 0);
}

void VrVSurface24::drawToDC(HDC target, const VrRect& area)
{
    const int w = area.right - area.left;
    const int h = area.bottom - area.top;
    if (w <= 0 || h <= 0) {
        return;
    }
    bitBltToDC(target, area.left, area.top, w, h, 0, 0);
}

void VrVSurface24::paintWindow(HWND window)
{
    if (window == nullptr || !IsWindow(window)) {
        return;
    }
    HDC target = GetDC(window);
    if (target == nullptr) {
        return;
    }
    drawToDC(target);
    ReleaseDC(window, target);
}

void VrVSurface24::tileToDC(HDC target, const VrRect& area)
{
    const int w = width();
    const int h = height();
    if (target == nullptr || w <= 0 || h <= 0) {
        return;
    }
    RealizePalette(target);
    VrDC& own = getDC();
    for (long long ty = area.top; ty < area.bottom; ty += h) {
        for (long long tx = area.left; tx < area.right; tx += w) {
            BitBlt(target, static_cast<int>(tx), static_cast<int>(ty), w, h, own.hdc, 0, 0, SRCCOPY);
        }
    }
    releaseDC();
}

void VrVSurface24::stretchTo(VrVSurface24& destination, int x, int y, int width, int height)
{
    VrDC& to = destination.getDC();
    VrDC& from = getDC();
    const int oldMode = SetStretchBltMode(to.hdc, COLORONCOLOR);
    StretchBlt(to.hdc, x, y, width, height, from.hdc, 0, 0, this->width(), this->height(), SRCCOPY);
    SetStretchBltMode(to.hdc, oldMode);
    releaseDC();
    destination.releaseDC();
}

void VrVSurface24::stretchTo(VrVSurface& destination, int x, int y, int width, int height)
{
    VrDC& to = destination.getDC();
    VrDC& from = getDC();
    const int oldMode = SetStretchBltMode(to.hdc, COLORONCOLOR);
    StretchBlt(to.hdc, x, y, width, height, from.hdc, 0, 0, this->width(), this->height(), SRCCOPY);
    SetStretchBltMode(to.hdc, oldMode);
    releaseDC();
    destination.releaseDC();
}

void VrVSurface24::write(VrFile& file)
{
    if (!file.isOpen() || header == nullptr) {
        return;
    }
    VrClassTag(kTag).write(file);
    file.write(header, sizeof(BITMAPINFOHEADER));
    const DWORD pixelBytes = static_cast<DWORD>(stride()) * static_cast<DWORD>(height());
    if (bits != nullptr) {
        GdiFlush();
        file.write(bits, pixelBytes);
    } else {
        std::vector<BYTE> zeros(pixelBytes, 0);
        file.write(zeros.data(), pixelBytes);
    }
}

void VrVSurface24::read(VrFile& file)
{
    if (!file.isOpen()) {
        return;
    }
    const DWORD start = file.position();
    VrClassTag tag(kTag);
    if (tag.check(file) == 0) {
        return;
    }
    const DWORD bodyStart = file.position();
    SIZE_T pixelBytes = 0;
    if (!vr::surface_form::peekHeader32(file, pixelBytes)) {
        file.setPosition(start);
        return;
    }
    file.setPosition(bodyStart);
    const SIZE_T blockSize = sizeof(BITMAPINFOHEADER) + pixelBytes;
    BYTE* block = static_cast<BYTE*>(VrHeap::malloc(blockSize, VrHeap::kThrow));
    if (file.read(block, static_cast<DWORD>(blockSize)) != blockSize) {
        VrHeap::free(block);
        file.setPosition(start);
        return;
    }
    destroy();
    try {
        VrDib picture;
        picture.takePacked(block, blockSize);
        takeDib(picture);
    } catch (...) {
        VrHeap::free(block);
        throw;
    }
    VrHeap::free(block);
}

void VrVSurface24::writeBmp(VrFile& file)
{
    if (!file.isOpen() || header == nullptr || bits == nullptr) {
        return;
    }
    GdiFlush();
    VrBmpWriter::write32(file, *header, bits);
}

void VrVSurface24::saveBmp(const char* name)
{
    if (header == nullptr || bits == nullptr) {
        return;
    }
    GdiFlush();
    VrBmpWriter::save32(name, *header, bits);
}
