// VrVSurface24: the true-colour surface, a DIB section of 32 bits a pixel
// (blue, green, red, fourth byte) despite its name. The layer viewport
// composes into one and copies it to its window; 8-bit surfaces are drawn
// onto it with VrVSurface::drawTo32. Only getDC/releaseDC lock.
#pragma once

#include "platform/api.h"
#include "platform/gdi.h"
#include "platform/win32_types.h"
#include "vr/VrCriticalSection.h"
#include "vr/VrDC.h"
#include "vr/VrRect.h"

class VrDib;
class VrFile;
class VrVSurface;

class VR_API VrVSurface24 {
public:
    VrVSurface24(int width, int height);
    virtual ~VrVSurface24();
    VrVSurface24(const VrVSurface24&) = delete;
    VrVSurface24& operator=(const VrVSurface24&) = delete;

    // 8, 24 and 32 bits; other depths and an empty picture leave it as it is.
    virtual void takeDib(const VrDib& picture);
    // A resource id of the program's own module, or a file name.
    virtual void loadResource(const char* nameOrId);
    // The pixels are not filled.
    virtual void create(int width, int height);
    virtual void stretchTo(VrVSurface24& destination, int x, int y, int width, int height);
    virtual void stretchTo(VrVSurface& destination, int x, int y, int width, int height);
    virtual void drawToDC(HDC dc, const VrRect& rect);
    virtual void drawToDC(HDC dc);
    virtual void bitBltToDC(HDC dc, int x, int y, int width, int height, int sourceX, int sourceY);
    virtual void paintWindow(HWND window);
    virtual void drawDib(const VrDib& picture);
    virtual void tileTo(VrVSurface24& destination, const VrRect* rect);
    virtual void tileToDC(HDC dc, const VrRect& rect);
    virtual void write(VrFile& file);
    virtual void read(VrFile& file);
    virtual void saveBmp(const char* name);
    virtual void writeBmp(VrFile& file);

    void reset();
    void destroy();
    VrDC& getDC();
    void releaseDC();
    // Clipped as VrVSurface::drawTo; 0 when nothing was drawn.
    int drawTo(VrVSurface24& destination, int x, int y, int sourceX, int sourceY, int width, int height) const;

    int width() const { return header != nullptr ? header->biWidth : 0; }
    int height() const { return header != nullptr ? header->biHeight : 0; }
    int stride() const { return width() * 4; }
    bool hasPixels() const { return bits != nullptr; }
    // Row y counted from the top; the caller keeps it inside.
    BYTE* pixelRow(int y) const { return bits + static_cast<size_t>(height() - 1 - y) * stride(); }
    BYTE* pixelAt(int x, int y) const { return pixelRow(y) + x * 4; }

    HBITMAP bitmap;
    BITMAPINFOHEADER* header;
    BYTE* bits;
    int hasMmx;
    VrCriticalSection lock;
    VrDC dc;
    int dcLocks;
};
