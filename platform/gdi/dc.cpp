// The state every device context keeps, and drawing sessions.
#include "dc.h"

#include <algorithm>

#include "../user/window_geometry.h"
#include "font.h"
#include "platform/kernel.h"

namespace platform::gdi {

// Every context starts with the stock palette, white brush, black pen and system font; all other
// fields take DcState's defaults.
DeviceContext::DeviceContext(Origin o) : origin(o)
{
    state_.palette = std::static_pointer_cast<Palette>(stockObject(DEFAULT_PALETTE));
    state_.brush = std::static_pointer_cast<Brush>(stockObject(WHITE_BRUSH));
    state_.pen = std::static_pointer_cast<Pen>(stockObject(BLACK_PEN));
    state_.font = std::static_pointer_cast<Font>(stockObject(SYSTEM_FONT));
}

// The copy is taken under the lock, so a drawing call works on a consistent state even while other
// threads change the context.
DcState DeviceContext::snapshot() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return state_;
}

int DeviceContext::save()
{
    std::lock_guard<std::mutex> guard(lock_);
    // Level n is kept in saved_[n - 1], and the depth after the push is the level to pass to
    // RestoreDC.
    saved_.push_back(state_);
    return static_cast<int>(saved_.size());
}

bool DeviceContext::restore(int saved)
{
    std::lock_guard<std::mutex> guard(lock_);
    const int depth = static_cast<int>(saved_.size());
    // A negative value counts back from the newest save: with depth 3, -1 gives level 3 and -3
    // gives level 1. Zero, or a level beyond the depth, fails.
    const int level = saved < 0 ? depth + 1 + saved : saved;
    if (level < 1 || level > depth)
        return false;
    DcState restored = saved_[static_cast<std::size_t>(level - 1)];
    // A bitmap can only come back when no other context took it meanwhile.
    if (restored.bitmap != state_.bitmap) {
        // The restored bitmap is claimed before the current one is released, so a failed claim
        // leaves both the state and the stack unchanged.
        const void* expected = nullptr;
        if (restored.bitmap && !restored.bitmap->selectedIn.compare_exchange_strong(expected, this))
            return false;
        if (state_.bitmap)
            state_.bitmap->selectedIn.store(nullptr);
    }
    state_ = std::move(restored);
    // The restored level and every newer one are dropped, so restoring level 2 of 3 leaves a depth
    // of 1.
    saved_.resize(static_cast<std::size_t>(level - 1));
    return true;
}

// Each call reads the current screen mode. A mode of 8 bits or fewer counts as palette-based; at 8
// bits it gives a SIZEPALETTE of 256, with 20 entries reserved.
int displayCaps(int index)
{
    const platform::DisplayMode screen = platform::screenMode();
    const bool palette = screen.bitsPerPixel <= 8;
    switch (index) {
    case TECHNOLOGY: return DT_RASDISPLAY;
    case HORZRES: return static_cast<int>(screen.width);
    case VERTRES: return static_cast<int>(screen.height);
    case BITSPIXEL: return static_cast<int>(screen.bitsPerPixel);
    case PLANES: return 1;
    case NUMCOLORS: return palette ? 20 : -1;
    case RASTERCAPS:
        return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB |
               (palette ? RC_PALETTE : 0);
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case SIZEPALETTE: return palette ? 1 << screen.bitsPerPixel : 0;
    case NUMRESERVED: return palette ? 20 : 0;
    case VREFRESH: return static_cast<int>(screen.frequency);
    default: return 0;
    }
}

namespace {

// The canvas is pointed at the desktop's pixels, and each clip rectangle is cut to the surface,
// dropping any that end up empty. For example, {-5, 10, 50, 20} on a surface 40 wide becomes {0,
// 10, 40, 20}.
void bindDesktop(Canvas& c, const platform::user::DesktopSurface& s)
{
    c.top = reinterpret_cast<std::uint8_t*>(s.pixels);
    c.pitch = s.pitch;
    c.width = s.width;
    c.height = s.height;
    c.bits = 32;
    std::vector<RECT> clipped;
    for (const RECT& r : c.clip) {
        const RECT k{std::max<LONG>(r.left, 0), std::max<LONG>(r.top, 0), std::min<LONG>(r.right, s.width),
                     std::min<LONG>(r.bottom, s.height)};
        if (k.left < k.right && k.top < k.bottom)
            clipped.push_back(k);
    }
    c.clip = std::move(clipped);
}

} // namespace

DrawSession::DrawSession(const DeviceContext& dest, const DcState& destState, const DeviceContext* source,
                         const DcState* sourceState)
{
    // The session is usable only when the destination, and the source if one is given, could both
    // be located.
    ok_ = dest.locate(destState, dest_);
    if (source && sourceState) {
        hasSource_ = source->locate(*sourceState, source_);
        ok_ = ok_ && hasSource_;
    }
    if (!ok_)
        return;
    if (dest_.desktop || (hasSource_ && source_.desktop)) {
        // The desktop lock is held from here until the destructor, so the bound desktop pixels
        // stay valid for the whole session. A session over memory contexts only takes no lock.
        desktopGuard_ = std::unique_lock<std::mutex>(platform::user::desktopLock());
        const platform::user::DesktopSurface s = platform::user::desktopSurface();
        // A desktop without pixels makes the session fail; the lock is still held until
        // destruction.
        if (!s.pixels) {
            ok_ = false;
            return;
        }
        if (dest_.desktop)
            bindDesktop(dest_, s);
        if (hasSource_ && source_.desktop) {
            // Reading the screen: what lies under other windows is read as it is.
            source_.clip = {RECT{0, 0, s.width, s.height}};
            bindDesktop(source_, s);
        }
    }
}

void DrawSession::touched(const RECT& r)
{
    if (r.left >= r.right || r.top >= r.bottom)
        return;
    // An empty touched_ means nothing has been drawn yet, so the first rectangle replaces it.
    // Later rectangles grow it to their bounding box.
    if (touched_.left >= touched_.right) {
        touched_ = r;
        return;
    }
    touched_.left = std::min(touched_.left, r.left);
    touched_.top = std::min(touched_.top, r.top);
    touched_.right = std::max(touched_.right, r.right);
    touched_.bottom = std::max(touched_.bottom, r.bottom);
}

DrawSession::~DrawSession()
{
    // The lock is released before the change is reported, so desktopChanged runs without the
    // desktop lock held.
    if (desktopGuard_.owns_lock())
        desktopGuard_.unlock();
    if (ok_ && dest_.desktop && touched_.left < touched_.right)
        platform::user::desktopChanged(touched_);
}

} // namespace platform::gdi
