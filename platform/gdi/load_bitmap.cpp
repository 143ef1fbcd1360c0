// LoadBitmapA: bitmap resources as DIB sections.
#include "packed_dib.h"
#include "platform/kernel.h"
#include "platform/resources.h"

// Finds the RT_BITMAP resource, parses it as a packed DIB into a bottom-up DIB section and
// registers it; data that will not parse sets ERROR_RESOURCE_DATA_NOT_FOUND and yields null.
HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name)
{
    const void* bytes = nullptr;
    DWORD size = 0;
    if (!platform::findResourceBytes(instance, RT_BITMAP, name, bytes, size))
        return nullptr;
    auto b = platform::gdi::bitmapFromPackedDib(bytes, size);
    if (!b) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    return static_cast<HBITMAP>(platform::gdi::addObject(b));
}
