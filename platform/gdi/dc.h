// Internal to platform/gdi: device contexts, their selections and attributes,
// and the surface a context draws into.
#pragma once

#include <mutex>
#include <vector>

#include "gdi_objects.h"
#include "objects.h"

namespace platform::gdi {

class Font;

struct DcState {
    std::shared_ptr<Bitmap> bitmap;  // memory contexts only
    std::shared_ptr<Palette> palette;
    std::shared_ptr<Brush> brush;
    std::shared_ptr<Pen> pen;
    std::shared_ptr<Font> font;
    COLORREF textColour = 0;
    COLORREF bkColour = 0xFFFFFF;
    int bkMode = OPAQUE;
    UINT textAlign = TA_LEFT | TA_TOP;
    int stretchMode = BLACKONWHITE;
};

// Where a context's drawing lands: rows of pixels, the offset of the
// context's (0, 0) and the rectangles it may touch (canvas coordinates).
struct Canvas {
    std::uint8_t* top = nullptr;  // row 0
    std::ptrdiff_t pitch = 0;     // from a row to the one below
    int width = 0;
    int height = 0;
    int bits = 32;  // 8 or 32
    const RGBQUAD* table = nullptr;  // 8 bits: the colour table
    int tableSize = 0;
    POINT offset{0, 0};
    std::vector<RECT> clip;
    bool desktop = false;  // the window system's surface (lock, report changes)

    std::uint8_t* row(int y) const { return top + pitch * y; }
};

class DeviceContext : public GdiObject {
public:
    // How the context is given back: DeleteDC for created ones, ReleaseDC
    // for those from GetDC.
    enum class Origin { created, borrowed };
    explicit DeviceContext(Origin o);
    bool deletable() const override { return false; }
    // GetDeviceCaps; 0 for an index the context does not know.
    virtual int deviceCaps(int index) const = 0;
    virtual bool memory() const { return false; }
    // Fills the canvas's placement and clip (not the pixels of the desktop,
    // which need its lock). False when there is nothing to draw into.
    virtual bool locate(const DcState& state, Canvas& out) const = 0;

    DcState snapshot() const;
    // Changes the state under the context's lock.
    template <class F>
    auto change(F&& f)
    {
        std::lock_guard<std::mutex> guard(lock_);
        return f(state_);
    }
    int save();
    bool restore(int saved);

    const Origin origin;

private:
    mutable std::mutex lock_;
    DcState state_;
    std::vector<DcState> saved_;
};

// The screen's capabilities (display contexts and what memory contexts
// do not answer themselves).
int displayCaps(int index);

// Locks what must be locked for drawing into one context (and reading a
// second one), binds the desktop's pixels, and reports the changed part of
// the desktop when it ends.
class DrawSession {
public:
    DrawSession(const DeviceContext& dest, const DcState& destState, const DeviceContext* source = nullptr,
                const DcState* sourceState = nullptr);
    ~DrawSession();
    DrawSession(const DrawSession&) = delete;
    DrawSession& operator=(const DrawSession&) = delete;

    bool ok() const { return ok_; }
    Canvas& dest() { return dest_; }
    Canvas* source() { return hasSource_ ? &source_ : nullptr; }
    // A rectangle of the destination canvas was drawn.
    void touched(const RECT& canvasRect);

private:
    Canvas dest_;
    Canvas source_;
    bool hasSource_ = false;
    bool ok_ = false;
    std::unique_lock<std::mutex> desktopGuard_;
    RECT touched_{0, 0, 0, 0};
};

} // namespace platform::gdi
