/*
 * Wraps one device context of one of three kinds: a window's DC from GetDC, a memory DC compatible
 * with another DC, or a borrowed DC that it never frees. It remembers what each select replaced,
 * so that restore can put it back. attach always releases the previous DC first, and release
 * flushes GDI and then frees the DC according to its kind. A newly built object holds the DC of
 * the whole screen, since GetDC is given a null window.
 */
#include "vr/VrDC.h"

VrDC::VrDC()
    : kind(0),
      window(nullptr),
      hdc(nullptr),
      oldBitmap(nullptr),
      oldPalette(nullptr),
      oldObject768(nullptr),
      oldObject1024(nullptr),
      oldFont(nullptr),
      oldBkMode(0),
      oldTextColour(0)
{
    attach(nullptr, windowDC);
}

VrDC::~VrDC() { release(); }

BOOL VrDC::attach(void* handle, int newKind)
{
    release();
    switch (newKind) {
    case windowDC:
        window = static_cast<HWND>(handle);
        hdc = GetDC(window);
        break;
    case memoryDC:
        hdc = CreateCompatibleDC(static_cast<HDC>(handle));
        break;
    case borrowedDC:
        hdc = static_cast<HDC>(handle);
        break;
    default:
        break;
    }
    // After a failure window is cleared, and kind stays at 0 from release, so the object holds
    // nothing.
    if (!hdc) {
        window = nullptr;
        return FALSE;
    }
    kind = newKind;
    return TRUE;
}

void VrDC::release()
{
    if (hdc) {
        GdiFlush();
        if (kind == windowDC)
            ReleaseDC(window, hdc);
        else if (kind == memoryDC)
            DeleteDC(hdc);
    }
    kind = 0;
    window = nullptr;
    hdc = nullptr;
}

// Each code has one slot. Selecting twice with the same code keeps only the second old value, so
// restore then puts back the first selection rather than the original one. unkeptCode selects
// without remembering, and an unknown code just returns the code.
std::uintptr_t VrDC::select(Selection object, int code, BOOL forceBackground)
{
    if (!hdc)
        return 0;
    auto asObject = reinterpret_cast<HGDIOBJ>(object.value);
    auto number = [](auto handle) { return reinterpret_cast<std::uintptr_t>(handle); };
    switch (code) {
    case bitmapCode:
        oldBitmap = reinterpret_cast<HBITMAP>(SelectObject(hdc, asObject));
        return number(oldBitmap);
    case paletteCode:
        oldPalette = SelectPalette(hdc, reinterpret_cast<HPALETTE>(object.value), forceBackground);
        return number(oldPalette);
    case objectCode768:
        oldObject768 = SelectObject(hdc, asObject);
        return number(oldObject768);
    case objectCode1024:
        oldObject1024 = SelectObject(hdc, asObject);
        return number(oldObject1024);
    case fontCode:
        oldFont = SelectObject(hdc, asObject);
        return number(oldFont);
    case unkeptCode:
        return number(SelectObject(hdc, asObject));
    case bkModeCode:
        // For these two codes object.value carries the mode or the colour itself, not a handle.
        oldBkMode = SetBkMode(hdc, static_cast<int>(object.value));
        return static_cast<std::uintptr_t>(oldBkMode);
    case textColourCode:
        oldTextColour = SetTextColor(hdc, static_cast<COLORREF>(object.value));
        return oldTextColour;
    default:
        return static_cast<std::uintptr_t>(code);
    }
}

// Returns FALSE for unkeptCode and for unknown codes, and also when the selection cannot be put
// back.
BOOL VrDC::restore(int code)
{
    if (!hdc)
        return FALSE;
    switch (code) {
    case bitmapCode:
        return SelectObject(hdc, reinterpret_cast<HGDIOBJ>(oldBitmap)) != nullptr;
    case paletteCode:
        return SelectPalette(hdc, oldPalette, FALSE) != nullptr;
    case objectCode768:
        return SelectObject(hdc, oldObject768) != nullptr;
    case objectCode1024:
        return SelectObject(hdc, oldObject1024) != nullptr;
    case fontCode:
        return SelectObject(hdc, oldFont) != nullptr;
    case bkModeCode:
        return SetBkMode(hdc, oldBkMode) != 0;
    case textColourCode:
        return SetTextColor(hdc, oldTextColour) != CLR_INVALID;
    default:
        return FALSE;
    }
}
