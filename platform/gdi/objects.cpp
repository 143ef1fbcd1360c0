#include "gdi_objects.h"
#include "platform/gdi.h"

using platform::gdi::DeviceContext;

BOOL DeleteObject(HGDIOBJ object)
{
    auto found = platform::gdi::lookupObject(object);
    if (!found || !found->deletable())
        return FALSE;
    return platform::gdi::removeObject(object) ? TRUE : FALSE;
}

BOOL DeleteDC(HDC dc)
{
    auto context = platform::gdi::lookup<DeviceContext>(dc);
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

int GetDeviceCaps(HDC dc, int index)
{
    auto context = platform::gdi::lookup<DeviceContext>(dc);
    return context ? context->deviceCaps(index) : 0;
}
