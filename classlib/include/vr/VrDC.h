// A device-context holder: a window's context, a memory context it made, or
// one it only borrows, and what each `select` code replaced so that `restore`
// can put it back. A new holder takes the screen's context.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/api.h"
#include "platform/gdi.h"
#include "platform/win32_types.h"

class VR_API VrDC {
public:
    // Where `hdc` came from, which decides how `release` gives it back.
    enum Kind : int {
        windowDC = 1,    // GetDC(window); ReleaseDC
        memoryDC = 2,    // CreateCompatibleDC; DeleteDC
        borrowedDC = 4,  // someone else's; only forgotten
    };

    // What `select` sets and `restore` puts back.
    enum Code : int {
        bitmapCode = 256,
        paletteCode = 512,
        objectCode768 = 768,  // a pen, brush or other object, kept apart
        objectCode1024 = 1024,
        fontCode = 1280,
        unkeptCode = 1536,  // selected without keeping the old object
        bkModeCode = 1792,
        textColourCode = 2048,
    };

    // A value for `select`: any GDI handle, or a background mode or colour.
    class Selection {
    public:
        template <class T>
        Selection(T* handle) : value(reinterpret_cast<std::uintptr_t>(handle))
        {
        }
        Selection(std::nullptr_t) : value(0) {}
        Selection(long long number) : value(static_cast<std::uintptr_t>(number)) {}
        std::uintptr_t value;
    };

    // The screen's context: no window, kind 1.
    VrDC();
    // Releases.
    virtual ~VrDC();
    VrDC(const VrDC&) = delete;
    VrDC& operator=(const VrDC&) = delete;

    // Releases first. Kind 1: `handle` is the window (null: the screen) and
    // its context is taken with GetDC. Kind 2: a new memory context
    // compatible with `handle` (an HDC or null). Kind 4: `handle` is an HDC
    // taken as it is. Nonzero when a context is held afterwards.
    BOOL attach(void* handle, int kind);
    // GdiFlush, then ReleaseDC (kind 1) or DeleteDC (kind 2); kind 4 is only
    // forgotten. Clears kind, window and hdc.
    void release();

    // Without a context 0. For the codes above: selects and keeps what was
    // replaced (except 1536), returning the replaced value. Any other code:
    // nothing, returning the code.
    std::uintptr_t select(Selection object, int code, BOOL forceBackground = FALSE);
    // Puts back what `select` kept for `code`; nonzero when something was put
    // back. Other codes, and no context: 0.
    BOOL restore(int code);

    int kind;
    HWND window;
    HDC hdc;
    HBITMAP oldBitmap;
    HPALETTE oldPalette;
    HGDIOBJ oldObject768;
    HGDIOBJ oldObject1024;
    HGDIOBJ oldFont;
    int oldBkMode;
    COLORREF oldTextColour;
};
