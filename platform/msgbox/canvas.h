// Internal to platform/msgbox: drawing the platform's own boxes and menus.
// A 32-bit top-down section with a memory context and a font of the game's
// own face ("ＭＳ ゴシック"), so that Japanese reads wherever the game's text
// does; and the plain fills and outlines of a picture.
#pragma once

#include <string>

#include "platform/backend.h"
#include "platform/gdi.h"

namespace platform::picture {

void fill(Frame& f, const RECT& r, std::uint32_t colour);
void outline(Frame& f, const RECT& r, std::uint32_t colour);

class Canvas {
public:
    Canvas(int width, int height, int fontHeight, int weight = FW_NORMAL);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool ready() const { return bitmap_ != nullptr && bits_ != nullptr && dc_ != nullptr; }
    int textWidth(const std::string& text) const;
    // A line's height, with a little air.
    int lineHeight() const;
    // The frame's pixels (of the canvas's size) as the canvas's.
    void put(const Frame& f);
    // Code page 932 text at (x, y) in an XRGB colour, over what is there.
    void text(int x, int y, const std::string& text, std::uint32_t colour);
    // The canvas's pixels into the frame (of the canvas's size).
    void take(Frame& f) const;

private:
    void* bits_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr;
    HFONT font_ = nullptr;
    HGDIOBJ oldFont_ = nullptr;
};

} // namespace platform::picture
