// Pictures of the desktop surface and PNG output.
#include <png.h>

#include <cstdio>
#include <memory>

#include "../user/state.h"
#include "../user/window_geometry.h"
#include "platform/backend.h"

namespace platform {

namespace {

// Clips the rectangle to the desktop surface under the desktop lock. For example, {-10, -10, 20,
// 20} on a 640×480 surface becomes {0, 0, 20, 20}, a 20×20 frame. When nothing overlaps, an empty
// frame is returned. The top byte of each pixel is masked off.
Frame cut(const RECT& r0)
{
    Frame f;
    std::lock_guard<std::mutex> guard(user::desktopLock());
    const user::DesktopSurface s = user::desktopSurface();
    const RECT r{std::max<LONG>(r0.left, 0), std::max<LONG>(r0.top, 0), std::min<LONG>(r0.right, s.width),
                 std::min<LONG>(r0.bottom, s.height)};
    if (r.right <= r.left || r.bottom <= r.top)
        return f;
    f.width = r.right - r.left;
    f.height = r.bottom - r.top;
    f.pixels.resize(static_cast<std::size_t>(f.width) * f.height);
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            f.pixels[static_cast<std::size_t>(y) * f.width + x] =
                s.pixels[static_cast<std::size_t>(r.top + y) * s.width + r.left + x] & 0xFFFFFF;
    return f;
}

} // namespace

// The screen rectangle comes from the system metrics, then is clipped by cut like any other.
Frame captureScreen() { return cut(RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}); }

Frame captureWindow(HWND hwnd, bool clientArea)
{
    RECT r;
    {
        // The rectangle is read under the user lock, and that lock is released before cut takes
        // the desktop lock, so the two are never held together here.
        user::UserGuard guard(user::userLock());
        const user::WindowPtr w = user::find(hwnd);
        // An unknown handle gives an empty frame.
        if (!w)
            return Frame{};
        r = clientArea ? user::screenClientRect(*w) : user::screenWindowRect(*w);
    }
    return cut(r);
}

bool writePng(const Frame& frame, const std::string& path)
{
    // Rejects empty frames and pixel buffers shorter than width × height before any file is
    // created.
    if (frame.width <= 0 || frame.height <= 0 ||
        frame.pixels.size() < static_cast<std::size_t>(frame.width) * frame.height)
        return false;
    // The file is closed by fclose on every return path.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    std::vector<png_byte> row(static_cast<std::size_t>(frame.width) * 3);
    // libpng reports errors by longjmp back to this point; the write structures are then destroyed
    // and false is returned.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width), static_cast<png_uint_32>(frame.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const std::uint32_t p = frame.pixels[static_cast<std::size_t>(y) * frame.width + x];
            // Splits 0x00RRGGBB into bytes: 0x123456 gives 0x12, 0x34, 0x56.
            row[x * 3] = static_cast<png_byte>(p >> 16);
            row[x * 3 + 1] = static_cast<png_byte>(p >> 8);
            row[x * 3 + 2] = static_cast<png_byte>(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace platform
