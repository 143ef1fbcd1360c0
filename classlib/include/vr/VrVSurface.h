// VrVSurface: the engine's drawing surface, an 8-bit palette-indexed DIB
// section of 256 colours. Pictures are loaded into it, drawn between
// surfaces with a colour key, blended onto 32-bit surfaces, scaled, tiled,
// filled, faded and saved.
//
// Colour keys of drawing: -2 copies opaque, -1 makes the index of the
// source's top-left pixel transparent, 0-255 make that index transparent.
// Blend levels onto 32 bits run 0 (nothing) to 16 (copy); in between each
// byte becomes (old * (16 - level) + entry * level) >> 4.
//
// Only getDC/releaseDC lock; an owner that shares a surface between threads
// serialises pixel operations with its own lock. A surface whose DIB section
// could not be made has no pixels, and every pixel operation on it (as
// source or destination) draws nothing.
#pragma once

#include "platform/api.h"
#include "platform/gdi.h"
#include "platform/win32_types.h"
#include "vr/VrCriticalSection.h"
#include "vr/VrDC.h"
#include "vr/VrRect.h"

class VrDib;
class VrFile;
class VrPathName;
class VrVSurface24;

class VR_API VrVSurface {
public:
    static constexpr int kColours = 256;
    static constexpr DWORD kHeaderBytes = sizeof(BITMAPINFOHEADER) + kColours * sizeof(RGBQUAD);  // 1,064

    VrVSurface(int width, int height);
    // Destroys, releases `dc`.
    virtual ~VrVSurface();
    VrVSurface(const VrVSurface&) = delete;
    VrVSurface& operator=(const VrVSurface&) = delete;

    // ---- virtual operations --------------------------------------------------
    virtual void loadFile(const VrPathName& name);
    virtual void loadNamed(const char* name);
    // 8-bit pictures keep their indexes and colours; 24 and 32 bits become
    // grey. Other depths and an empty picture leave the surface unchanged.
    virtual void takeDib(const VrDib& picture);
    // A resource id (at most 0xFFFF) in `module`, or a file name.
    virtual void loadResource(const char* nameOrId, HMODULE module);
    // A fill index outside 0-255 leaves the pixels as made (zero).
    virtual void create(int width, int height, int fillIndex = -1);
    virtual void stretchTo(VrVSurface& destination, int x, int y, int width, int height);
    virtual void drawToDC(HDC dc, const VrRect& rect);
    virtual void drawToDC(HDC dc);
    virtual void bitBltToDC(HDC dc, int x, int y, int width, int height, int sourceX, int sourceY);
    virtual void paintWindow(HWND window);
    virtual void drawDib(const VrDib& picture);
    virtual void tileTo(VrVSurface& destination, const VrRect* rect, int givePalette);
    virtual void tileToDC(HDC dc, const VrRect& rect);
    virtual void copyColors(const RGBQUAD* entries, int to, int from, int count);
    virtual void setColors(const RGBQUAD* entries, int first, int count);
    virtual void copyPalette(const VrVSurface& source);
    virtual void setPaletteFromDib(const VrDib& picture);
    virtual void fadePalette(const RGBQUAD* target, int step, int steps);
    virtual void write(VrFile& file);
    virtual void read(VrFile& file);
    virtual void saveBmpVia(const char* name, DWORD seed);
    virtual void saveBmp(const char* name);
    virtual void writeBmp(VrFile& file);
    // The change notice after the pixels of `rect` (null: all) changed
    // behind the owner's back, as an animation frame does.
    virtual void onChanged(const VrRect* rect);

    // ---- the rest --------------------------------------------------------------
    void reset();
    void destroy();
    VrDC& getDC();
    void releaseDC();
    void copyFrom(const VrVSurface& source);
    void setEntry(int index, int red, int green, int blue);
    void setGreyPalette(int withStatics);

    // 0 when nothing was drawn.
    int drawTo(VrVSurface& destination, int x, int y, int sourceX, int sourceY, int width, int height,
               int key) const;
    int zoomTo(VrVSurface& destination, int x, int y, int sourceX, int sourceY, int width, int height,
               int xFactor, int yFactor) const;
    int drawTo32(VrVSurface24& destination, int x, int y, int sourceX, int sourceY, int width, int height,
                 int level) const;
    int drawTo32Keyed(VrVSurface24& destination, int x, int y, int sourceX, int sourceY, int width,
                      int height, int level, int key) const;
    void fill(int index, const VrRect* rect);
    // `read`, telling whether the form was taken (1) or refused (0; the
    // file position and the surface are then unchanged).
    int readForm(VrFile& file);

    // ---- geometry --------------------------------------------------------------
    int width() const { return header != nullptr ? header->bmiHeader.biWidth : 0; }
    int height() const;  // |biHeight|
    int stride() const { return (width() + 3) & ~3; }
    bool hasPixels() const { return bits != nullptr; }
    // Pixel (x, y), y counted from the top; the caller keeps it inside.
    BYTE* pixelRow(int y) const { return bits + static_cast<size_t>(height() - 1 - y) * stride(); }
    BYTE pixel(int x, int y) const { return pixelRow(y)[x]; }
    // The surface's own copy of its colour table (null without a header).
    RGBQUAD* colourTable() const { return header != nullptr ? header->bmiColors : nullptr; }

    HBITMAP bitmap;
    BITMAPINFO* header;  // kHeaderBytes bytes: the header and 256 entries
    BYTE* bits;
    VrCriticalSection lock;
    VrDC dc;
    int dcLocks;
    int hasMmx;
    DWORD rowSeed;
    VrRect rect;

private:
    // The DIB section's table from `header`'s 256 entries (under getDC).
    void applyColourTable();
    void applyColourTable(const RGBQUAD* entries);
};

// One frame of an animation surface: a picture and the key it is drawn
// with; value -3 marks an element that holds no frame.
class VR_API VrAnimationSurfaceContainer {
public:
    static constexpr int kEmpty = -3;

    VrAnimationSurfaceContainer();
    virtual ~VrAnimationSurfaceContainer();
    // The frame vector grows by assignment: the frame's pixels and colours
    // are copied.
    VrAnimationSurfaceContainer& operator=(const VrAnimationSurfaceContainer& other);
    VrAnimationSurfaceContainer(const VrAnimationSurfaceContainer&) = delete;
    // Tag "VrAnimationSurfaceContainer", int32 value, the frame's surface form.
    virtual void write(VrFile& file);
    // Nothing for a closed file or another tag (position unchanged); a
    // value that is no key (below -3 or above 255) is refused before the
    // frame is read, with the position put back.
    virtual void read(VrFile& file);

    void clear() { value = kEmpty; }
    // Nothing for an empty element; else drawTo with the value as the key.
    int draw(VrVSurface& target, int x, int y, int sourceX, int sourceY, int width, int height) const;

    VrVSurface frame;
    int value;
};
