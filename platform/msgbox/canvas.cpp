/*
 * Draws the platform's boxes and menus. fill and outline paint rectangles straight into a Frame's
 * XRGB pixels. Canvas wraps a 32-bit top-down DIB section, selected into a memory DC together with
 * a fixed-pitch Shift-JIS font, for GDI text. A caller builds a Frame, copies it in with put,
 * draws text, then copies the result back with take; both copies assume the Frame has the canvas's
 * width and height.
 */
#include "canvas.h"

#include <algorithm>
#include <cstring>

namespace platform::picture {

namespace {

// "ＭＳ ゴシック" in code page 932, spelled as bytes because the fuzz build
// compiles literals as UTF-8.
constexpr const char* kFace = "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e";

} // namespace

void fill(Frame& f, const RECT& r, std::uint32_t colour)
{
    // Clips the rectangle to the frame, so any part outside it, or an empty or inverted rectangle,
    // writes nothing.
    for (int y = std::max<int>(r.top, 0); y < std::min<int>(r.bottom, f.height); ++y)
        for (int x = std::max<int>(r.left, 0); x < std::min<int>(r.right, f.width); ++x)
            f.pixels[static_cast<std::size_t>(y) * f.width + x] = colour;
}

void outline(Frame& f, const RECT& r, std::uint32_t colour)
{
    // Four one-pixel strips along the top, bottom, left and right edges, each clipped by fill.
    fill(f, RECT{r.left, r.top, r.right, r.top + 1}, colour);
    fill(f, RECT{r.left, r.bottom - 1, r.right, r.bottom}, colour);
    fill(f, RECT{r.left, r.top, r.left + 1, r.bottom}, colour);
    fill(f, RECT{r.right - 1, r.top, r.right, r.bottom}, colour);
}

Canvas::Canvas(int width, int height, int fontHeight, int weight)
{
    BITMAPINFO info{};
    // A negative height makes the section top-down, so row 0 is the top row, as in Frame.
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    dc_ = CreateCompatibleDC(nullptr);
    oldBitmap_ = SelectObject(dc_, bitmap_);
    LOGFONTA lf{};
    lf.lfHeight = fontHeight;
    lf.lfWeight = weight;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfPitchAndFamily = FIXED_PITCH;
    // Copies at most LF_FACESIZE - 1 bytes, and the zeroed LOGFONTA keeps the name terminated.
    std::strncpy(lf.lfFaceName, kFace, LF_FACESIZE - 1);
    font_ = CreateFontIndirectA(&lf);
    oldFont_ = SelectObject(dc_, font_);
    SetBkMode(dc_, TRANSPARENT);
}

Canvas::~Canvas()
{
    SelectObject(dc_, oldFont_);
    SelectObject(dc_, oldBitmap_);
    DeleteObject(font_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
}

int Canvas::textWidth(const std::string& text) const
{
    SIZE size{};
    GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
}

int Canvas::lineHeight() const
{
    TEXTMETRICA tm{};
    GetTextMetricsA(dc_, &tm);
    return tm.tmHeight + tm.tmExternalLeading + 2;
}

void Canvas::put(const Frame& f) { std::memcpy(bits_, f.pixels.data(), f.pixels.size() * 4); }

void Canvas::text(int x, int y, const std::string& text, std::uint32_t colour)
{
    SetTextColor(dc_, RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF));
    TextOutA(dc_, x, y, text.data(), static_cast<int>(text.size()));
}

void Canvas::take(Frame& f) const
{
    // Finishes pending GDI drawing before the bits are read; clearing the top byte of each pixel
    // leaves plain XRGB.
    GdiFlush();
    const auto* p = static_cast<const std::uint32_t*>(bits_);
    for (std::size_t i = 0; i < f.pixels.size(); ++i)
        f.pixels[i] = p[i] & 0xFFFFFFu;
}

} // namespace platform::picture
