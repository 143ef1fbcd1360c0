// The display's device context: its capabilities are the screen's
// (platform::screenMode), read at each question.
#include "gdi_objects.h"
#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/text.h"

namespace {

// GetDeviceCaps is answered from the screen mode, read again at each call; the values match those
// of displayCaps.
class DisplayContext final : public platform::gdi::DeviceContext {
public:
    using DeviceContext::DeviceContext;

    int deviceCaps(int index) const override
    {
        const platform::DisplayMode screen = platform::screenMode();
        // Eight bits or fewer per pixel counts as a palette device.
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
        // The size is 1 << bitsPerPixel: 4 bits gives 16 entries and 8 bits gives 256.
        case SIZEPALETTE: return palette ? 1 << screen.bitsPerPixel : 0;
        case NUMRESERVED: return palette ? 20 : 0;
        case VREFRESH: return static_cast<int>(screen.frequency);
        default: return 0;
        }
    }
};

// The origin is stored with the context, so a created handle is released by DeleteDC and a
// borrowed one by ReleaseDC.
HDC newDisplayContext(platform::gdi::DeviceContext::Origin origin)
{
    return reinterpret_cast<HDC>(platform::gdi::addObject(std::make_shared<DisplayContext>(origin)));
}

HDC createDisplay(LPCSTR driver)
{
    // A null driver, or any name other than DISPLAY compared without case, fails with
    // ERROR_INVALID_PARAMETER.
    if (!driver || lstrcmpiA(driver, "DISPLAY") != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return newDisplayContext(platform::gdi::DeviceContext::Origin::created);
}

} // namespace

HDC CreateDCA(LPCSTR driver, LPCSTR, LPCSTR, const DEVMODEA*) { return createDisplay(driver); }
HDC CreateICA(LPCSTR driver, LPCSTR, LPCSTR, const DEVMODEA*) { return createDisplay(driver); }

HDC GetDC(HWND window)
{
    if (window) {
        // Window device contexts come with the window system.
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    // Only a null window reaches this line, and it gets a borrowed screen context that ReleaseDC
    // gives back.
    return newDisplayContext(platform::gdi::DeviceContext::Origin::borrowed);
}
