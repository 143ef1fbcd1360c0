// Internal: a clip's present frame in a 32-bit DIB section, ready to be
// copied into a window.
#pragma once

#include <memory>

#include "avi_file.h"
#include "platform/gdi.h"

namespace platform::movie {

class FrameView {
public:
    explicit FrameView(std::shared_ptr<const AviClip> clip);
    ~FrameView();
    FrameView(const FrameView&) = delete;
    FrameView& operator=(const FrameView&) = delete;

    // Shows frame `index` (held to the last).
    void show(std::size_t index);
    int frame() const { return canvas_.current(); }
    int frames() const { return static_cast<int>(canvas_.clip()->frames.size()); }
    int lastFrame() const { return frames() - 1; }
    int width() const { return canvas_.clip()->width; }
    int height() const { return canvas_.clip()->height; }
    DWORD frameMs() const { return canvas_.clip()->frameMs; }
    // Copies the frame to `dc` with its top-left corner at (x, y).
    void paint(HDC dc, int x, int y) const;

private:
    AviCanvas canvas_;
    HBITMAP dib_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

} // namespace platform::movie
