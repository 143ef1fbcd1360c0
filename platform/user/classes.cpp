// Window classes and class longs.
#include <cstring>

#include "platform/text.h"
#include "state.h"

using namespace platform::user;

namespace {

// Rounds a byte count up to four-byte slots: 6 bytes give 2 slots, 0 or less gives none.
std::size_t slots(int bytes) { return bytes > 0 ? (static_cast<std::size_t>(bytes) + 3) / 4 : 0; }

} // namespace

ATOM RegisterClassA(const WNDCLASSA* wc)
{
    if (!wc || !wc->lpszClassName || wc->cbClsExtra < 0 || wc->cbWndExtra < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    UserGuard guard(userLock());
    // The lookup and the insertion happen under one hold of userLock, so two registrations of one
    // name cannot both pass.
    if (findClass(wc->lpszClassName)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    auto c = std::make_shared<WindowClass>();
    // A class named by an atom keeps an empty name.
    c->name = IS_INTRESOURCE(wc->lpszClassName) ? std::string() : std::string(wc->lpszClassName);
    c->style = wc->style;
    c->proc = wc->lpfnWndProc;
    c->classExtraBytes = wc->cbClsExtra;
    c->windowExtraBytes = wc->cbWndExtra;
    c->instance = wc->hInstance;
    c->icon = wc->hIcon;
    c->cursor = wc->hCursor;
    c->background = wc->hbrBackground;
    if (wc->lpszMenuName && IS_INTRESOURCE(wc->lpszMenuName)) {
        c->menuIsId = true;
        // An integer menu name keeps only its low word as the id.
        c->menuId = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(wc->lpszMenuName));
    } else if (wc->lpszMenuName) {
        c->menuName = wc->lpszMenuName;
    }
    c->extra.assign(slots(wc->cbClsExtra), 0);
    addClass(c);
    return c->atom;
}

int GetClassNameA(HWND hwnd, LPSTR buffer, int size)
{
    const WindowPtr w = findOrFail(hwnd);
    if (!w || !buffer || size <= 0)
        return 0;
    // The name is cut to size - 1 bytes plus the terminator, and the returned length is that of
    // the copy.
    lstrcpynA(buffer, w->cls->name.c_str(), size);
    return lstrlenA(buffer);
}

ULONG_PTR GetClassLongPtrA(HWND hwnd, int index)
{
    UserGuard guard(userLock());
    const WindowPtr w = findOrFail(hwnd);
    if (!w)
        return 0;
    WindowClass& c = *w->cls;
    if (index >= 0) {
        // Non-negative indexes address the extra slots and must be multiples of 4 inside them:
        // with cbClsExtra 6 there are 2 slots, so 0 and 4 are valid and 8 is not.
        if (index % 4 != 0 || static_cast<std::size_t>(index / 4) >= c.extra.size()) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        return static_cast<ULONG_PTR>(c.extra[static_cast<std::size_t>(index / 4)]);
    }
    // Negative indexes name the class fields.
    switch (index) {
    case GCL_STYLE:
        return c.style;
    case GCL_WNDPROC:
        return reinterpret_cast<ULONG_PTR>(c.proc);
    case GCL_CBCLSEXTRA:
        return static_cast<ULONG_PTR>(c.classExtraBytes);
    case GCL_CBWNDEXTRA:
        return static_cast<ULONG_PTR>(c.windowExtraBytes);
    case GCL_HMODULE:
        return reinterpret_cast<ULONG_PTR>(c.instance);
    case GCL_HICON:
        return reinterpret_cast<ULONG_PTR>(c.icon);
    case GCL_HCURSOR:
        return reinterpret_cast<ULONG_PTR>(c.cursor);
    case GCL_HBRBACKGROUND:
        return reinterpret_cast<ULONG_PTR>(c.background);
    default:
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
}

// The pointer-sized value is cut to 32 bits.
DWORD GetClassLongA(HWND hwnd, int index) { return static_cast<DWORD>(GetClassLongPtrA(hwnd, index)); }
