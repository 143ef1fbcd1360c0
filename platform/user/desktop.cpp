// The desktop surface, exposure after windows change, and window frames.
#include "desktop.h"

#include <algorithm>

#include "../backend/present.h"
#include "regions.h"
#include "state.h"
#include "window_geometry.h"

namespace platform::user {

namespace {

// Used both when the surface is reallocated in ensureSize and when exposeScreenArea repaints the
// bare desktop.
constexpr std::uint32_t kDesktopColour = 0x000000;
// drawFrame fills the whole visible non-client region with this first; the caption colour is then
// painted over the caption band only.
constexpr std::uint32_t kFrameColour = 0xC0C0C0;
// drawFrame picks this or kInactiveCaption from the window's ncActive flag.
constexpr std::uint32_t kActiveCaption = 0x000080;
constexpr std::uint32_t kInactiveCaption = 0x808080;

// One screen-sized buffer of 32-bit pixels in rows of `width`, so pixel (x, y) sits at index y *
// width + x; `lock` guards the pixels and the size together.
struct Surface {
    std::mutex lock;
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
};

// Created on first use and never deleted, so the reference and the mutex inside stay valid for the
// rest of the process.
Surface& surface()
{
    static auto* s = new Surface;
    return *s;
}

// Lock held: sized to the screen, which may change between runs of tests.
void ensureSize()
{
    Surface& s = surface();
    const int w = GetSystemMetrics(SM_CXSCREEN);
    const int h = GetSystemMetrics(SM_CYSCREEN);
    // Reallocation only happens when the screen metrics differ, and it resets every pixel to the
    // desktop colour; for example, 640 by 480 gives 307200 pixels.
    if (s.width != w || s.height != h) {
        s.width = w;
        s.height = h;
        s.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), kDesktopColour);
    }
}

// Takes desktopLock itself, so callers must not hold it here; that is why the callers lock only
// around ensureSize and release before filling.
void fill(const RectList& region, std::uint32_t colour)
{
    std::lock_guard<std::mutex> guard(desktopLock());
    Surface& s = surface();
    for (const RECT& r0 : region) {
        // Each rectangle is clipped to the surface so no row or span leaves the buffer; for
        // example, {-10, 5, 20, 8} on a 640-wide screen becomes {0, 5, 20, 8}, which is three rows
        // of 20 pixels.
        const RECT r = intersection(r0, RECT{0, 0, s.width, s.height});
        for (int y = r.top; y < r.bottom; ++y)
            std::fill_n(&s.pixels[static_cast<std::size_t>(y) * s.width + r.left], r.right - r.left, colour);
    }
}

// Caller holds userLock. A hidden window is skipped along with its whole subtree, and so is a
// window whose outer rectangle misses `area`. Only the client part of the hit is invalidated, and
// it is erased. The frame is redrawn only when the window and client rectangles differ, meaning
// there is a non-client area.
void invalidateTree(const std::vector<HWND>& level, const RECT& area)
{
    for (HWND h : level) {
        const WindowPtr w = find(h);
        if (!w || !(w->style & WS_VISIBLE))
            continue;
        const RECT wr = screenWindowRect(*w);
        if (rectEmpty(intersection(wr, area)))
            continue;
        const RECT cr = screenClientRect(*w);
        RECT hit = intersection(cr, area);
        if (!rectEmpty(hit)) {
            const POINT o = clientOrigin(*w);
            // Converts the hit from screen to client coordinates; with the client origin at (100,
            // 50), {120, 60, 200, 90} becomes {20, 10, 100, 40}.
            OffsetRect(&hit, -o.x, -o.y);
            InvalidateRect(h, &hit, TRUE);
        }
        if (!EqualRect(&wr, &cr))
            drawFrame(h);
        invalidateTree(w->children, area);
    }
}

} // namespace

std::mutex& desktopLock() { return surface().lock; }

// The pitch is in bytes, at four per pixel. ensureSize runs first so the returned size matches the
// current screen metrics. A later resize may move `pixels`.
DesktopSurface desktopSurface()
{
    Surface& s = surface();
    ensureSize();
    return DesktopSurface{s.pixels.data(), s.width * 4, s.width, s.height};
}

// A null handle or the desktop handle means the whole screen at origin (0, 0), with no lookup. It
// returns false only for an unknown window. During painting, the paint clip is converted from
// client to screen coordinates by adding the origin before it narrows the visible region.
bool windowDrawArea(HWND hwnd, bool clientArea, WindowDrawArea& out)
{
    if (!hwnd || hwnd == desktopHandle()) {
        out.origin = POINT{0, 0};
        out.visible = {RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}};
        return true;
    }
    UserGuard guard(userLock());
    const WindowPtr w = find(hwnd);
    if (!w)
        return false;
    out.origin = clientArea ? clientOrigin(*w) : windowOrigin(*w);
    out.visible = visibleRegion(hwnd, clientArea);
    if (clientArea && w->inPaint) {
        RECT clip = w->paintClip;
        OffsetRect(&clip, out.origin.x, out.origin.y);
        clipTo(out.visible, clip);
    }
    return true;
}

// Each drawing path ends here, after its pixels are written, so the back end sees finished pixels.
void desktopChanged(const RECT& screenRect) { platform::backend::framePresented(screenRect); }

// The area is clipped to the screen first, and an empty area does nothing. The bare desktop is
// filled before the windows are invalidated, so their repaint lands on top of it. userLock is
// dropped between the steps, so fill never runs under it.
void exposeScreenArea(const RECT& area0)
{
    const RECT area = intersection(area0, RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
    if (rectEmpty(area))
        return;
    RectList bare{area};
    std::vector<HWND> tops;
    {
        UserGuard guard(userLock());
        // The bare part is the area minus every visible top-level window's outer rectangle.
        for (HWND h : topLevels()) {
            const WindowPtr w = find(h);
            if (w && (w->style & WS_VISIBLE))
                subtract(bare, screenWindowRect(*w));
        }
        tops = topLevels();
    }
    {
        std::lock_guard<std::mutex> guard(desktopLock());
        ensureSize();
    }
    fill(bare, kDesktopColour);
    {
        UserGuard guard(userLock());
        invalidateTree(tops, area);
    }
    desktopChanged(area);
}

// The frame is the window's visible region minus its client rectangle. The caption band is the
// SM_CYCAPTION rows above the client area, used only when both WS_CAPTION bits are set. The back
// end is told about the whole window rectangle, not just the drawn part.
void drawFrame(HWND hwnd)
{
    RectList frame;
    RectList caption;
    bool active = false;
    RECT wr{};
    {
        UserGuard guard(userLock());
        const WindowPtr w = find(hwnd);
        if (!w)
            return;
        wr = screenWindowRect(*w);
        frame = visibleRegion(hwnd, false);
        subtract(frame, screenClientRect(*w));
        active = w->ncActive;
        if ((w->style & WS_CAPTION) == WS_CAPTION) {
            const RECT c = screenClientRect(*w);
            caption = frame;
            clipTo(caption, RECT{c.left, c.top - GetSystemMetrics(SM_CYCAPTION), c.right, c.top - 1});
        }
    }
    // A window whose border is fully covered writes no pixels and sends no notification.
    if (frame.empty())
        return;
    {
        std::lock_guard<std::mutex> guard(desktopLock());
        ensureSize();
    }
    fill(frame, kFrameColour);
    fill(caption, active ? kActiveCaption : kInactiveCaption);
    desktopChanged(wr);
}

// clientRect is shifted by the client origin and then limited to the visible client region and,
// while painting, to the paint clip. For example, with the origin at (100, 50), {0, 0, 10, 10}
// becomes {100, 50, 110, 60}. The notification reports the whole shifted rectangle even when
// clipping drew less.
void fillClient(HWND hwnd, const RECT& clientRect, std::uint32_t xrgb)
{
    RectList region;
    RECT r = clientRect;
    {
        UserGuard guard(userLock());
        const WindowPtr w = find(hwnd);
        if (!w)
            return;
        const POINT o = clientOrigin(*w);
        OffsetRect(&r, o.x, o.y);
        region = visibleRegion(hwnd, true);
        if (w->inPaint) {
            RECT clip = w->paintClip;
            OffsetRect(&clip, o.x, o.y);
            clipTo(region, clip);
        }
    }
    clipTo(region, r);
    {
        std::lock_guard<std::mutex> guard(desktopLock());
        ensureSize();
    }
    fill(region, xrgb);
    desktopChanged(r);
}

} // namespace platform::user
