// What the 8-bit VrVSurface and the 32-bit VrVSurface24 do alike: the life
// cycle of the DIB section, the counted memory DC, copies through GDI, the
// tile walk, pictures read row by row and the tagged form read whole. The
// two classes share no base (their layouts are fixed), so these are
// templates over their like-named members.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/gdi.h"
#include "platform/user.h"
#include "platform/win32_types.h"
#include "vr/VrClassTag.h"
#include "vr/VrDC.h"
#include "vr/VrDib.h"
#include "vr/VrFile.h"
#include "vr/VrHeap.h"
#include "vr/VrRect.h"
#include "vr/VrSystemInfo.h"

namespace vr::surface_common {

// Row y (from the top) of a picture, or null when its block does not hold it.
inline const BYTE* pictureRow(const VrDib& picture, int y, int rows)
{
    const SIZE_T stride = VrDib::strideOf(*picture.header);
    const SIZE_T stored = picture.height() < 0 ? static_cast<SIZE_T>(y) : static_cast<SIZE_T>(rows - 1 - y);
    if (picture.bits == nullptr || (stored + 1) * stride > picture.bitsSize) {
        return nullptr;
    }
    return picture.bits + stored * stride;
}

template <class Surface>
void reset(Surface& s)
{
    s.dcLocks = 0;
    s.bitmap = nullptr;
    s.header = nullptr;
    s.bits = nullptr;
    s.hasMmx = ::hasMmx();
}

template <class Surface>
void destroy(Surface& s)
{
    while (s.dcLocks > 0) {
        s.releaseDC();
    }
    if (s.bitmap != nullptr) {
        DeleteObject(s.bitmap);
    }
    VrHeap::free(s.header);
    s.bitmap = nullptr;
    s.header = nullptr;
    s.bits = nullptr;
}

// The memory DC with the bitmap selected lives while getDC calls outnumber
// releaseDC calls.
template <class Surface>
VrDC& getDC(Surface& s)
{
    s.lock.enter();
    if (s.dcLocks == 0) {
        s.dc.attach(nullptr, VrDC::memoryDC);
        s.dc.select(s.bitmap, VrDC::bitmapCode);
    }
    ++s.dcLocks;
    s.lock.leave();
    return s.dc;
}

template <class Surface>
void releaseDC(Surface& s)
{
    s.lock.enter();
    if (s.dcLocks > 0) {
        --s.dcLocks;
        if (s.dcLocks == 0) {
            s.dc.restore(VrDC::bitmapCode);
            s.dc.release();
        }
    }
    s.lock.leave();
}

// `Colours` is made on the target for the time of the copy (a surface's
// logical palette, or nothing).
template <class Colours, class Surface>
void bitBltToDC(Surface& s, HDC target, int x, int y, int width, int height, int sourceX, int sourceY)
{
    if (target == nullptr) {
        return;
    }
    if (width == 0) {
        width = s.width();
    }
    if (height == 0) {
        height = s.height();
    }
    VrDC& own = s.getDC();
    {
        const Colours colours(s, target);
        BitBlt(target, x, y, width, height, own.hdc, sourceX, sourceY, SRCCOPY);
    }
    s.releaseDC();
}

template <class Surface>
void drawToDC(Surface& s, HDC target, const VrRect& area)
{
    const int w = area.right - area.left;
    const int h = area.bottom - area.top;
    if (w <= 0 || h <= 0) {
        return;  // 0 would mean the whole surface
    }
    s.bitBltToDC(target, area.left, area.top, w, h, 0, 0);
}

template <class Surface>
void paintWindow(Surface& s, HWND window)
{
    if (window == nullptr || !IsWindow(window)) {
        return;
    }
    HDC target = GetDC(window);
    if (target == nullptr) {
        return;
    }
    s.drawToDC(target);
    ReleaseDC(window, target);
}

// The whole source stretched onto the rectangle of the destination.
template <class Source, class Destination>
void stretchTo(Source& source, Destination& destination, int x, int y, int width, int height)
{
    VrDC& to = destination.getDC();
    VrDC& from = source.getDC();
    const int oldMode = SetStretchBltMode(to.hdc, COLORONCOLOR);
    StretchBlt(to.hdc, x, y, width, height, from.hdc, 0, 0, source.width(), source.height(), SRCCOPY);
    SetStretchBltMode(to.hdc, oldMode);
    source.releaseDC();
    destination.releaseDC();
}

// Whole tiles of the surface from the area's top left on, each cut only by
// the target's own clipping; `Colours` as for bitBltToDC, made before the
// memory DC is taken and dropped after it is given back.
template <class Colours, class Surface>
void tileToDC(Surface& s, HDC target, const VrRect& area)
{
    const int w = s.width();
    const int h = s.height();
    if (target == nullptr || w <= 0 || h <= 0) {
        return;
    }
    const Colours colours(s, target);
    VrDC& own = s.getDC();
    for (long long ty = area.top; ty < area.bottom; ty += h) {
        for (long long tx = area.left; tx < area.right; tx += w) {
            BitBlt(target, static_cast<int>(tx), static_cast<int>(ty), w, h, own.hdc, 0, 0, SRCCOPY);
        }
    }
    s.releaseDC();
}

// Calls draw(x, y, width, height) for each tile of a `tileWidth` x
// `tileHeight` source that covers `area` (the whole destination when null),
// the last row and column cut to the area. 64-bit steps: a rectangle near
// the end of the int range must not wrap. Tiles wholly above or left of the
// destination are skipped whole, and the walk stops at its far edges.
template <class Draw>
void forEachTile(const VrRect* area, int destinationWidth, int destinationHeight, int tileWidth, int tileHeight,
                 Draw draw)
{
    VrRect whole(0, 0, destinationWidth, destinationHeight);
    const VrRect& r = area != nullptr ? *area : whole;
    const int w = tileWidth;
    const int h = tileHeight;
    if (w <= 0 || h <= 0) {
        return;
    }
    auto firstTile = [](long long start, int size) { return start < 0 ? start + (-start / size) * size : start; };
    const long long bottom = std::min<long long>(r.bottom, destinationHeight);
    const long long right = std::min<long long>(r.right, destinationWidth);
    for (long long ty = firstTile(r.top, h); ty < bottom; ty += h) {
        const int rowHeight = static_cast<int>(std::min<long long>(h, r.bottom - ty));
        for (long long tx = firstTile(r.left, w); tx < right; tx += w) {
            draw(static_cast<int>(tx), static_cast<int>(ty), static_cast<int>(std::min<long long>(w, r.right - tx)),
                 rowHeight);
        }
    }
}

// The tagged form: the tag, then a header judged by `peek` against what the
// file holds before anything is allocated or the surface changes, then the
// header and pixels as one packed picture the surface takes. A form that
// cannot be taken whole puts the file back where the tag began. True when
// the surface took it.
template <class Surface>
bool readForm(Surface& s, VrFile& file, const char* tagName, SIZE_T headerBytes,
              bool (*peek)(VrFile& file, SIZE_T& pixelBytes))
{
    if (!file.isOpen()) {
        return false;
    }
    const DWORD start = file.position();
    VrClassTag tag(tagName);
    if (tag.check(file) == 0) {
        return false;
    }
    const DWORD bodyStart = file.position();
    SIZE_T pixelBytes = 0;
    if (!peek(file, pixelBytes)) {
        file.setPosition(start);
        return false;
    }
    file.setPosition(bodyStart);
    const SIZE_T blockSize = headerBytes + pixelBytes;
    BYTE* block = static_cast<BYTE*>(VrHeap::malloc(blockSize, VrHeap::kThrow));
    if (file.read(block, static_cast<DWORD>(blockSize)) != blockSize) {
        VrHeap::free(block);
        file.setPosition(start);
        return false;
    }
    s.destroy();
    try {
        VrDib picture;
        picture.takePacked(block, blockSize);
        s.takeDib(picture);
    } catch (...) {
        VrHeap::free(block);
        throw;
    }
    VrHeap::free(block);
    return true;
}

// The tagged form: the tag, `headerBytes` of the header, then the pixels. A
// surface without pixels still writes a whole form (zeros).
template <class Surface>
void writeForm(const Surface& s, VrFile& file, const char* tagName, DWORD headerBytes)
{
    if (!file.isOpen() || s.header == nullptr) {
        return;
    }
    VrClassTag(tagName).write(file);
    file.write(s.header, headerBytes);
    const DWORD pixelBytes = static_cast<DWORD>(s.stride()) * static_cast<DWORD>(s.height());
    if (s.bits != nullptr) {
        GdiFlush();
        file.write(s.bits, pixelBytes);
    } else {
        std::vector<BYTE> zeros(pixelBytes, 0);
        file.write(zeros.data(), pixelBytes);
    }
}

// A BMP file of a surface with pixels, through `put` (VrBmpWriter's writer
// or saver for the surface's depth) with `to` (the open file or a name).
template <class Surface, class To, class Put>
void putBmp(const Surface& s, To& to, Put put)
{
    if (s.header == nullptr || s.bits == nullptr) {
        return;
    }
    GdiFlush();
    put(to, *s.header, s.bits);
}

}  // namespace vr::surface_common
