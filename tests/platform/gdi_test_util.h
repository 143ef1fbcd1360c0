// Shared by the GDI tests: DIB sections in memory contexts, and their pixels
// read straight from the section's memory (so a test sees the layout, not
// what GetPixel says).
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/gdi.h"

namespace vrtest {

struct Dib {
    Dib(int w, int h, int bitCount, bool topDown = false, const std::vector<RGBQUAD>& table = {})
        : width(w), height(h), bits(bitCount), topDown(topDown)
    {
        std::vector<std::uint8_t> block(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
        auto* info = reinterpret_cast<BITMAPINFO*>(block.data());
        info->bmiHeader = BITMAPINFOHEADER{40, w, topDown ? -h : h, 1, static_cast<WORD>(bitCount), BI_RGB, 0, 0, 0,
                                           static_cast<DWORD>(table.size()), 0};
        if (!table.empty())
            std::memcpy(block.data() + sizeof(BITMAPINFOHEADER), table.data(), table.size() * sizeof(RGBQUAD));
        bitmap = CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &pixels, nullptr, 0);
        dc = CreateCompatibleDC(nullptr);
        old = SelectObject(dc, bitmap);
    }
    ~Dib()
    {
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    Dib(const Dib&) = delete;
    Dib& operator=(const Dib&) = delete;

    int stride() const { return ((width * bits / 8) + 3) & ~3; }
    // Row y counted from the top, wherever the section keeps it.
    std::uint8_t* row(int y) const
    {
        return static_cast<std::uint8_t*>(pixels) + static_cast<std::size_t>(topDown ? y : height - 1 - y) * stride();
    }
    std::uint8_t& at8(int x, int y) const { return row(y)[x]; }
    std::uint32_t at32(int x, int y) const
    {
        std::uint32_t v;
        std::memcpy(&v, row(y) + x * 4, 4);
        return v;
    }
    void set32(int x, int y, std::uint32_t v) const { std::memcpy(row(y) + x * 4, &v, 4); }

    int width, height, bits;
    bool topDown;
    HBITMAP bitmap = nullptr;
    void* pixels = nullptr;
    HDC dc = nullptr;
    HGDIOBJ old = nullptr;
};

inline std::vector<RGBQUAD> greyTable()
{
    std::vector<RGBQUAD> t(256);
    for (int i = 0; i < 256; ++i)
        t[i] = RGBQUAD{static_cast<BYTE>(i), static_cast<BYTE>(i), static_cast<BYTE>(i), 0};
    return t;
}

} // namespace vrtest
