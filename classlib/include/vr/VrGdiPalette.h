// VrGdiPalette: an owned logical palette made from a colour table, selected
// into a device context while a surface is copied there.
#pragma once

#include "platform/api.h"
#include "platform/gdi.h"

class VrDib;
class VrVSurface;

class VR_API VrGdiPalette {
public:
    VrGdiPalette();
    // Deletes the palette.
    virtual ~VrGdiPalette();
    VrGdiPalette(const VrGdiPalette&) = delete;
    VrGdiPalette& operator=(const VrGdiPalette&) = delete;

    // On success the old palette goes and the new one is kept; on failure
    // nothing changes. Nonzero on success.
    int createFrom(const LOGPALETTE* logical);
    // 0 when the picture has no colour table.
    int fromDib(const VrDib& picture);
    // The surface's 256 entries, each colour shifted right by `shift`.
    int fromSurface(const VrVSurface& surface, int shift);
    void deleteObject();

    HPALETTE palette;
};
