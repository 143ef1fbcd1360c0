// VrLayerSurface: one of the 48 layers of a layer viewport. An 8-bit image
// placed in a layer space, a rectangle of the viewport through which part of
// that space is seen, a transparent key, a blend level (0-16) with which it
// is composed over the layers below, and up to 256 cells (controls) that
// mark their shape in a cell map for mouse hits.
//
// Three coordinate spaces meet here: viewport coordinates; the layer space,
// in which the viewport point at the top-left of `rect` is (sourceX,
// sourceY); and the image's pixels, whose top-left lies at the top-left of
// `pictureRect` in the layer space. A scrolling layer with a wrap flag sees
// its layer space repeat every (wrapWidth, wrapHeight).
//
// The layer reaches its viewport only through VrLayerOwner, which the
// layer viewport implements; a layer without one (free, or in tests) draws
// but reports nothing.
#pragma once

#include "platform/api.h"
#include "vr/VrCriticalSection.h"
#include "vr/VrList.h"
#include "vr/VrPalette.h"
#include "vr/VrRect.h"
#include "vr/VrVSurface.h"

class VrLayerCell;
class VrLayerSurface;
class VrVSurface24;

// What a layer asks of the viewport that owns it.
class VR_API VrLayerOwner {
public:
    virtual ~VrLayerOwner();
    // Queue `rect` (viewport coordinates) for composition, and with
    // `repaint` also show it now. Takes the viewport's own lock, and is
    // safe to call while that lock is held.
    virtual void invalidate(const VrRect& rect, int repaint) = 0;
    // Queue `rect` for the next redraw without drawing.
    virtual void addDirtyRect(const VrRect& rect) = 0;
    // The same two, from a layer announcing its own change (after bumping
    // its `changes`): the owner may then trust that nothing else changed.
    virtual void layerInvalidate(const VrRect& rect, int repaint) { invalidate(rect, repaint); }
    virtual void layerDirtyRect(const VrRect& rect) { addDirtyRect(rect); }
    // Drop the control key (layer index x 256 + cell number).
    virtual void removeControl(int key) = 0;
    // A scroll item of layer `index` has ended (the viewport posts
    // WM_LBUTTONDOWN with wParam -2 and lParam `index` to its window).
    virtual void scrollItemEnded(int index) = 0;
};

// Something that moves over a layer frame by frame (an animation area of a
// scrolling layer). tickInto empties `changed`, draws its next step, leaves
// what it changed (layer-space coordinates) there, and returns
// 0 once it has finished.
class VR_API VrLayerScrollItem {
public:
    virtual ~VrLayerScrollItem();
    virtual int tickInto(VrRect& changed) = 0;
};

// The layer's image: its change notice reaches the layer's invalidateRect,
// so an animation frame drawn into a shown layer gets repainted.
class VR_API VrLayerSurfaceImage : public VrVSurface {
public:
    explicit VrLayerSurfaceImage(VrLayerSurface* layer);
    void onChanged(const VrRect* rect) override;

    VrLayerSurface* layer;
};

class VR_API VrLayerSurface {
public:
    static constexpr int kCells = 256;

    // Scroll flag bits.
    static constexpr int SCROLL_WRAP_X = 1;
    static constexpr int SCROLL_WRAP_Y = 2;
    static constexpr int SCROLL_BOUNCE_X = 4;
    static constexpr int SCROLL_BOUNCE_Y = 8;
    static constexpr int SCROLL_RESTART = 16;

    VrLayerSurface();
    virtual ~VrLayerSurface();
    VrLayerSurface(const VrLayerSurface&) = delete;
    VrLayerSurface& operator=(const VrLayerSurface&) = delete;

    // Every member back to its state after reset; the cell slots stay.
    void init();
    // Only for an attached layer: cells removed, init, image 16 x 16.
    void reset();
    void setup(int wrapWidth, int wrapHeight, int pictureX, int pictureY, int imageWidth, int imageHeight, int key,
               int blendLevel, int ignoreHits);
    // 0 with nothing changed when already attached.
    int attach(VrLayerOwner* viewport, int index, int order, int x, int y, int width, int height, int sourceX,
               int sourceY);
    // A width or height of 0 or less keeps the present one.
    void setRect(int x, int y, int width, int height, int sourceX, int sourceY);
    // Width or height 0 means the surface's; key -2 first takes its colours.
    void drawSurface(const VrVSurface& surface, int x, int y, int sourceX, int sourceY, int width, int height,
                     int key);
    void takePalette(const VrVSurface& surface, int first, int count);
    // One entry of `palette`, and the same colour in the image at once.
    void setPaletteEntry(int index, int red, int green, int blue);
    // Composes the layer's part of `area` (viewport coordinates) into
    // `destination`; 1 when something was drawn.
    int draw(VrVSurface24& destination, const VrRect& area);
    // True when draw would set every pixel of `area` (viewport coordinates)
    // from this layer alone, whatever lies below: shown at level 16 or
    // more, without a key, not wrapping, and its picture seen over all of
    // `area`.
    bool covers(const VrRect& area) const;

    // The cell in slot n, if any, is hidden and detached, and its control key
    // dropped from the viewport.
    void removeCell(int n);
    void removeAllCells();
    int keyIndex() const;

    void toViewport(VrRect& r) const;
    void toLayer(VrRect& r) const;
    // toViewport, then the part inside `rect`; 0 when empty.
    int clipToLayer(VrRect& r) const;
    // Image rectangle (null: all of it) to the viewport, with repaint,
    // while the layer is shown and not blended away.
    void invalidateRect(const VrRect* imageRect);

    // ---- scrolling, stepped by the viewport's frame step ----------------------
    void setScroll(int stepX, int stepY, int frames, int flags);
    void stopScroll();
    // One frame: moves the source point every `scrollFrames` frames and
    // queues the layer's rectangle; 1 when it queued it.
    int scrollStep();
    // One frame of every scroll item; finished ones are reported and deleted.
    void scrollRectStep();
    // Recolours the image from `palette` at `percent` (0-200).
    void setBrightness(int percent, int repaint);

    // ---- pictures, cells and hits (VrLayerSurface_cells.cpp) ----------------
    // Cells removed; the picture becomes the image, its size the wrap size
    // and `pictureRect`; a key of -1 becomes the top-left pixel's index.
    void loadPicture(const char* file, int pictureKey, int level, int newIgnoreHits);
    // Null: the whole image.
    void fillImage(int index, const VrRect* imageRect);
    // The cell map (8 bits, the image's size) unless there is one; throws
    // NotEnoughMemoryException when it cannot be had.
    void create();
    void fillCellMap(int value, int newIgnoreHits);
    // Under layerLock, for a detached cell and n in 0-255: the slot's old
    // cell is removed and the cell attached (VrLayerCell::attach).
    void addCell(int n, VrLayerCell* cell, int x, int y, int flags);
    // The control key (index x 256 + cell number) at a viewport point; 0 for
    // none. Opaque pixels of a shown layer cover the layers below.
    int hitAt(int x, int y);
    void pointToLayer(int& x, int& y) const;
    // On enabled cells only (activateCell: 1 when it ran).
    int activateCell(int n);
    void deactivateCell(int n);
    void releaseCell(int n);
    int hitCell(int n, int x, int y);
    // Any cell.
    int mouseCell(int n, int x, int y);

    bool wrapping() const { return scrolling != 0 && (scrollFlags & (SCROLL_WRAP_X | SCROLL_WRAP_Y)) != 0; }

    VrLayerOwner* viewport;
    int index;
    VrRect rect;
    int blendLevel;
    int sourceX, sourceY;
    int wrapWidth, wrapHeight;
    VrPalette palette;
    int brightness;
    VrLayerSurfaceImage image;
    VrRect pictureRect;
    int key;
    int shown;
    int order;
    int scrolling;
    int scrollStartX, scrollStartY;
    int scrollStepX, scrollStepY;
    int scrollFlags;
    int scrollFrames;
    int scrollCounter;
    int animationsActive;  // 1 while scrollRects holds items
    VrObjectList<VrLayerScrollItem> scrollRects;
    VrCriticalSection layerLock;
    VrVSurface* cellMap;  // owned; null until the first cell
    int ignoreHits;
    VrLayerCell* cells[kCells];
    // Counts the changes the layer announced (image notices, scroll steps,
    // brightness), so the viewport can tell it from its still layers.
    unsigned changes = 0;

private:
    // A piece of the layer space (already inside one period), shown
    // (periodX, periodY) further on.
    int composePiece(VrVSurface24& destination, VrRect piece, long long periodX, long long periodY);
};
