/*
 * Keeps a clip's present frame in a 32-bit DIB section with the top row first. The constructor
 * makes the section at the clip's size and shows frame 0; show moves the AviCanvas to a frame and
 * copies its pixels into the section; paint copies the section to a DC through a memory DC. If the
 * section cannot be made, show still moves the canvas but paint draws nothing.
 */
#include "frame_view.h"

#include <algorithm>

namespace platform::movie {

FrameView::FrameView(std::shared_ptr<const AviClip> clip) : canvas_(std::move(clip))
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width();
    info.bmiHeader.biHeight = -height();  // top row first, as the canvas
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dib_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<std::uint32_t*>(bits);
    show(0);
}

FrameView::~FrameView()
{
    if (dib_)
        DeleteObject(dib_);
}

void FrameView::show(std::size_t index)
{
    canvas_.show(index);
    if (bits_)
        std::copy(canvas_.pixels().begin(), canvas_.pixels().end(), bits_);
}

void FrameView::paint(HDC dc, int x, int y) const
{
    if (!dib_ || !dc)
        return;
    HDC memory = CreateCompatibleDC(dc);
    if (!memory)
        return;
    HGDIOBJ old = SelectObject(memory, dib_);
    BitBlt(dc, x, y, width(), height(), memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
}

} // namespace platform::movie
