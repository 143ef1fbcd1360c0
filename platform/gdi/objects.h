// Internal to platform/gdi: bitmaps, palettes, brushes and pens.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "gdi_objects.h"
#include "platform/gdi.h"

namespace platform::gdi {

// 8 bits (indexes into `table`) or 32 bits (0x00RRGGBB) a pixel.
class Bitmap final : public GdiObject {
public:
    int objectType() const override { return OBJ_BITMAP; }

    // Null when the size is not positive or the pixels would pass 1 GiB.
    // Pixels are zero; rows are padded to 4 bytes.
    static std::shared_ptr<Bitmap> make(int width, int height, int bits, bool topDown);

    std::uint8_t* row(int y) const
    {
        const int stored = topDown ? y : height - 1 - y;
        return memory.get() + static_cast<std::size_t>(stored) * stride;
    }
    std::ptrdiff_t pitch() const { return topDown ? static_cast<std::ptrdiff_t>(stride) : -static_cast<std::ptrdiff_t>(stride); }
    std::size_t byteSize() const { return stride * static_cast<std::size_t>(height); }

    int width = 0;
    int height = 0;
    int bits = 8;          // 8 or 32: how the pixels are held
    int reportedBits = 8;  // what GetObjectA and GetDeviceCaps say (1 for monochrome)
    bool topDown = false;
    bool dibSection = false;
    std::size_t stride = 0;
    std::unique_ptr<std::uint8_t[], void (*)(void*)> memory{nullptr, std::free};
    std::array<RGBQUAD, 256> table{};
    int tableSize = 0;  // entries of `table` in use (8-bit only)
    BITMAPINFOHEADER info{};  // a DIB section's header as created
    // The context it is selected into (a bitmap goes into one at a time).
    std::atomic<const void*> selectedIn{nullptr};
};

class Palette final : public GdiObject {
public:
    int objectType() const override { return OBJ_PAL; }
    mutable std::mutex lock;
    std::vector<PALETTEENTRY> entries;
};

class Brush final : public GdiObject {
public:
    int objectType() const override { return OBJ_BRUSH; }
    bool null = false;
    COLORREF colour = 0;
};

class Pen final : public GdiObject {
public:
    int objectType() const override { return OBJ_PEN; }
    bool null = false;
    int width = 1;
    COLORREF colour = 0;
};

class Font;

// Stock objects (made on first use, never deleted).
std::shared_ptr<GdiObject> stockObject(int index);
std::shared_ptr<Bitmap> stockBitmap();  // the 1 x 1 monochrome bitmap of a new memory context

} // namespace platform::gdi
