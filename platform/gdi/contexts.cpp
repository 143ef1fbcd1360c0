// The three kinds of device context: the screen's, a window's and memory
// contexts holding a bitmap.
#include "../user/window_geometry.h"
#include "dc.h"
#include "platform/kernel.h"
#include "platform/text.h"
#include "platform/user.h"
#include "window_dc.h"

namespace platform::gdi {

namespace {

// A window's (or, for a null window, the screen's) context: it draws into
// the desktop surface, clipped to what is visible of the window now.
class WindowContext final : public DeviceContext {
public:
    // The origin decides whether DeleteDC or ReleaseDC gives the context back. client is passed to
    // windowDrawArea to choose which part of the window is drawn into.
    WindowContext(Origin o, HWND hwnd, bool client) : DeviceContext(o), window(hwnd), clientArea(client) {}

    int deviceCaps(int index) const override { return displayCaps(index); }

    // The state is ignored. Placement and clip are asked from windowDrawArea afresh for each
    // session, and false is returned when it fails. Pixels, size and pitch are filled in later by
    // DrawSession, under the desktop lock.
    bool locate(const DcState&, Canvas& out) const override
    {
        platform::user::WindowDrawArea area;
        if (!platform::user::windowDrawArea(window, clientArea, area))
            return false;
        out.offset = area.origin;
        out.clip = std::move(area.visible);
        out.desktop = true;
        out.bits = 32;
        return true;
    }

    const HWND window;
    const bool clientArea;
    // releaseWindowDC removes only contexts that have this flag set.
    bool fromWindowSystem = false;  // made by makeWindowDC
};

class MemoryContext final : public DeviceContext {
public:
    // A new memory context starts with the stock bitmap selected, so locate succeeds and BITSPIXEL
    // is answered from that bitmap.
    MemoryContext() : DeviceContext(Origin::created)
    {
        auto mono = stockBitmap();
        change([&](DcState& s) { s.bitmap = mono; });
    }
    ~MemoryContext() override
    {
        // The bitmap's selectedIn is cleared only if it still names this context, so a bitmap that
        // another context took meanwhile keeps that claim.
        const std::shared_ptr<Bitmap> b = snapshot().bitmap;
        if (b) {
            const void* self = this;
            b->selectedIn.compare_exchange_strong(self, nullptr);
        }
    }

    bool memory() const override { return true; }

    int deviceCaps(int index) const override
    {
        // BITSPIXEL follows the selected bitmap's reported depth, or 1 when none is selected.
        // Every index other than BITSPIXEL and TECHNOLOGY falls back to the screen.
        if (index == BITSPIXEL) {
            const std::shared_ptr<Bitmap> b = snapshot().bitmap;
            return b ? b->reportedBits : 1;
        }
        if (index == TECHNOLOGY)
            return DT_RASDISPLAY;
        return displayCaps(index);
    }

    bool locate(const DcState& state, Canvas& out) const override
    {
        const Bitmap* b = state.bitmap.get();
        if (!b)
            return false;
        // The canvas is the bitmap itself, with no offset and one clip rectangle covering it, so
        // drawing is bounded only by the bitmap's size.
        out.top = b->row(0);
        out.pitch = b->pitch();
        out.width = b->width;
        out.height = b->height;
        out.bits = b->bits;
        out.table = b->table.data();
        out.tableSize = b->tableSize;
        out.offset = POINT{0, 0};
        out.clip = {RECT{0, 0, b->width, b->height}};
        out.desktop = false;
        return true;
    }
};

// The shared pointer is handed to the object table, and the handle returned is the one that table
// gives.
HDC publish(std::shared_ptr<DeviceContext> dc) { return static_cast<HDC>(addObject(std::move(dc))); }

HDC createDisplay(LPCSTR driver)
{
    // Only the driver name DISPLAY is accepted, in any letter case. The result is a screen context
    // with a null window, given back with DeleteDC.
    if (!driver || lstrcmpiA(driver, "DISPLAY") != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return publish(std::make_shared<WindowContext>(DeviceContext::Origin::created, nullptr, true));
}

HDC windowContext(HWND hwnd, bool client, bool forWindowSystem)
{
    // A null window is allowed and means the screen; a handle that is not null must name an
    // existing window.
    if (hwnd && !IsWindow(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    // The context is borrowed, so ReleaseDC, not DeleteDC, gives it back.
    auto dc = std::make_shared<WindowContext>(DeviceContext::Origin::borrowed, hwnd, client);
    dc->fromWindowSystem = forWindowSystem;
    return publish(std::move(dc));
}

} // namespace

HDC makeWindowDC(HWND hwnd, bool clientArea) { return windowContext(hwnd, clientArea, true); }

void releaseWindowDC(HDC dc)
{
    // This does nothing for handles that are not window contexts or were not made through
    // makeWindowDC, so contexts from GetDC are left for ReleaseDC.
    auto context = lookup<WindowContext>(dc);
    if (context && context->fromWindowSystem)
        removeObject(dc);
}

} // namespace platform::gdi

using platform::gdi::DeviceContext;

HDC CreateDCA(LPCSTR driver, LPCSTR, LPCSTR, const DEVMODEA*) { return platform::gdi::createDisplay(driver); }
HDC CreateICA(LPCSTR driver, LPCSTR, LPCSTR, const DEVMODEA*) { return platform::gdi::createDisplay(driver); }
HDC GetDC(HWND window) { return platform::gdi::windowContext(window, true, false); }

// The given context is not consulted: every memory context starts with the stock bitmap, whatever
// the argument.
HDC CreateCompatibleDC(HDC) { return platform::gdi::publish(std::make_shared<platform::gdi::MemoryContext>()); }

BOOL DeleteDC(HDC dc)
{
    auto context = platform::gdi::lookup<DeviceContext>(dc);
    // Each handle is accepted only by its own release call: created contexts by DeleteDC and
    // borrowed ones by ReleaseDC. The other call fails and leaves the context in place.
    if (!context || context->origin != DeviceContext::Origin::created)
        return FALSE;
    return platform::gdi::removeObject(dc) ? TRUE : FALSE;
}

int ReleaseDC(HWND, HDC dc)
{
    auto context = platform::gdi::lookup<DeviceContext>(dc);
    if (!context || context->origin != DeviceContext::Origin::borrowed)
        return 0;
    return platform::gdi::removeObject(dc) ? 1 : 0;
}

// An unknown handle gives 0, the same as an unknown index.
int GetDeviceCaps(HDC dc, int index)
{
    auto context = platform::gdi::lookup<DeviceContext>(dc);
    return context ? context->deviceCaps(index) : 0;
}

// The value returned is the new depth of the saved stack, 1 for the first save. RestoreDC accepts
// that level or a negative count back from the top.
int SaveDC(HDC dc)
{
    auto context = platform::gdi::lookup<DeviceContext>(dc);
    return context ? context->save() : 0;
}

BOOL RestoreDC(HDC dc, int saved)
{
    auto context = platform::gdi::lookup<DeviceContext>(dc);
    return context && context->restore(saved) ? TRUE : FALSE;
}
