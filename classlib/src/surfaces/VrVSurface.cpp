// VrVSurface: life cycle, the memory DC, and the colour tables.
#include "vr/VrVSurface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "surface_common.h"
#include "vr/VrHeap.h"
#include "vr/VrPalette.h"
#include "vr/VrSystemInfo.h"

// create begins by calling destroy, which works on these members, so they start null and zero.
VrVSurface::VrVSurface(int width, int height)
    : bitmap(nullptr), header(nullptr), bits(nullptr), dcLocks(0), hasMmx(0), rowSeed(0)
{
    reset();
    create(width, height, -1);
}

VrVSurface::~VrVSurface()
{
    destroy();
    dc.release();
}

void VrVSurface::reset()
{
    vr::surface_common::reset(*this);
}

void VrVSurface::destroy()
{
    vr::surface_common::destroy(*this);
}

// A negative biHeight marks a top-down bitmap; the height is its absolute value either way.
int VrVSurface::height() const
{
    if (header == nullptr) {
        return 0;
    }
    const LONG h = header->bmiHeader.biHeight;
    return h < 0 ? -h : h;
}

VrDC& VrVSurface::getDC()
{
    return vr::surface_common::getDC(*this);
}

void VrVSurface::releaseDC()
{
    vr::surface_common::releaseDC(*this);
}

// Builds an 8-bit DIB section of the given size. A fillIndex in 0..255 fills every pixel; any
// other value skips the fill.
void VrVSurface::create(int width, int height, int fillIndex)
{
    destroy();
    VrDC screen;
    header = static_cast<BITMAPINFO*>(VrHeap::malloc(kHeaderBytes, VrHeap::kZero | VrHeap::kThrow));
    // On a palette-based screen only indexes 0 to 9 and 246 to 255 are copied from the system
    // palette; the other entries stay as allocated.
    if ((GetDeviceCaps(screen.hdc, RASTERCAPS) & RC_PALETTE) != 0) {
        PALETTEENTRY system[kColours] = {};
        GetSystemPaletteEntries(screen.hdc, 0, kColours, system);
        for (int i = 0; i < kColours; ++i) {
            if (i < 10 || i >= 246) {
                header->bmiColors[i] = RGBQUAD{system[i].peBlue, system[i].peGreen, system[i].peRed, 0};
            }
        }
    } else {
        // On other screens the table is a grey ramp, entry i being (i, i, i).
        setGreyPalette(0);
    }
    BITMAPINFOHEADER& h = header->bmiHeader;
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = 8;
    void* pixels = nullptr;
    bitmap = CreateDIBSection(screen.hdc, header, DIB_RGB_COLORS, &pixels, nullptr, 0);
    // bits stays null when CreateDIBSection fails.
    bits = bitmap != nullptr ? static_cast<BYTE*>(pixels) : nullptr;
    if (fillIndex >= 0 && fillIndex <= 255) {
        fill(fillIndex, nullptr);
    }
}

void VrVSurface::copyFrom(const VrVSurface& source)
{
    // Copying from itself returns at once, because create would destroy the pixels before they
    // were read.
    if (&source == this) {
        return;
    }
    create(source.width(), source.height(), -1);
    copyPalette(source);
    // Key -2 copies every pixel, unkeyed.
    source.drawTo(*this, 0, 0, 0, 0, source.width(), source.height(), -2);
}

void VrVSurface::setEntry(int index, int red, int green, int blue)
{
    // Indexes outside 0..255 are ignored. The new colour reaches the DIB only at the next
    // applyColourTable.
    if (header == nullptr || index < 0 || index > 255) {
        return;
    }
    header->bmiColors[index] =
        RGBQUAD{static_cast<BYTE>(blue), static_cast<BYTE>(green), static_cast<BYTE>(red), 0};
}

void VrVSurface::setGreyPalette(int withStatics)
{
    if (header == nullptr) {
        return;
    }
    for (int i = 0; i < kColours; ++i) {
        const BYTE g = static_cast<BYTE>(i);
        header->bmiColors[i] = RGBQUAD{g, g, g, 0};
    }
    if (withStatics != 0) {
        // A non-zero withStatics lets VrPalette put its static colours over the ramp.
        VrPalette::putStaticColours(header->bmiColors);
    }
}

void VrVSurface::applyColourTable()
{
    if (header != nullptr) {
        applyColourTable(header->bmiColors);
    }
}

void VrVSurface::applyColourTable(const RGBQUAD* entries)
{
    // The DC is held only for the call and released straight after.
    VrDC& held = getDC();
    SetDIBColorTable(held.hdc, 0, kColours, entries);
    releaseDC();
}

void VrVSurface::copyPalette(const VrVSurface& source)
{
    if (header == nullptr || source.header == nullptr) {
        return;
    }
    // Copying from itself skips the memcpy but still applies the table.
    if (&source != this) {
        std::memcpy(header->bmiColors, source.header->bmiColors, sizeof(RGBQUAD) * kColours);
    }
    applyColourTable();
}

void VrVSurface::setColors(const RGBQUAD* entries, int first, int count)
{
    if (header == nullptr || entries == nullptr) {
        return;
    }
    // first is clamped to 0..255 and count cut to the entries left, so first 250 with count 10
    // copies 6. entries is read from first as well, so it must be a full 256-entry table.
    first = std::clamp(first, 0, 255);
    count = std::min(count, kColours - first);
    if (count > 0) {
        std::memmove(header->bmiColors + first, entries + first, sizeof(RGBQUAD) * static_cast<size_t>(count));
    }
    applyColourTable();
}

void VrVSurface::copyColors(const RGBQUAD* entries, int to, int from, int count)
{
    if (header == nullptr || entries == nullptr || to < 0 || to > 255 || from < 0 || from > 255) {
        return;
    }
    // count is at least 1 and stops at the table's end for the higher of to and from: to 250, from
    // 10, count 20 copies 6.
    count = std::max(count, 1);
    count = std::min(count, kColours - std::max(to, from));
    std::memmove(header->bmiColors + to, entries + from, sizeof(RGBQUAD) * static_cast<size_t>(count));
    applyColourTable();
}

void VrVSurface::fadePalette(const RGBQUAD* target, int step, int steps)
{
    if (header == nullptr || target == nullptr) {
        return;
    }
    // A step out of range, or steps below 1, stores the target and applies it. Within range the
    // stored table is left alone, so every step mixes from the same start colours.
    if (step < 0 || step > steps || steps < 1) {
        std::memcpy(header->bmiColors, target, sizeof(RGBQUAD) * kColours);
        applyColourTable();
        return;
    }
    // A quarter circle: quick at first, settling at the target.
    const double t = std::sqrt(static_cast<double>(step) * (2.0 * steps - step)) / steps;
    // With 4 steps, t is about 0.66, 0.87, 0.97 and 1 for steps 1 to 4.
    RGBQUAD shown[kColours];
    for (int i = 0; i < kColours; ++i) {
        const RGBQUAD& own = header->bmiColors[i];
        const RGBQUAD& to = target[i];
        // The mix truncates: from 0 towards 255 at t 0.66 gives 168.
        auto mix = [t](BYTE a, BYTE b) { return static_cast<BYTE>(static_cast<int>(t * (b - a) + a)); };
        shown[i] = RGBQUAD{mix(own.rgbBlue, to.rgbBlue), mix(own.rgbGreen, to.rgbGreen), mix(own.rgbRed, to.rgbRed),
                           own.rgbReserved};
    }
    applyColourTable(shown);
}

void VrVSurface::onChanged(const VrRect*) {}
