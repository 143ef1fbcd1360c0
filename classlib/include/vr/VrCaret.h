// VrCaret: the thread's one caret held for a window. Creating it saves the
// blink time in force, destroying it puts that time back, so a window that
// changes the blink rate while it has the caret leaves no trace.
#pragma once

#include "platform/api.h"
#include "platform/gdi.h"
#include "platform/user.h"
#include "vr/VrRect.h"

class VR_API VrCaret {
public:
    // Holds no caret.
    VrCaret();
    // `destroy`.
    virtual ~VrCaret();
    VrCaret(const VrCaret&) = delete;
    VrCaret& operator=(const VrCaret&) = delete;

    // `destroy` first; 0 when a caret is still held afterwards (its
    // destruction failed) or CreateCaret fails; else 1 with the window, size
    // and present blink time kept.
    int create(HWND window, int width, int height, HBITMAP bitmap);
    // When a caret is held and DestroyCaret succeeds: the saved blink time is
    // put back and everything cleared. A failed DestroyCaret changes nothing.
    void destroy();
    // SetCaretPos when a caret is held.
    void setPos(int x, int y);
    // (-1, -1), or GetCaretPos when a caret is held.
    VrPoint& position();

    HWND window;  // null = no caret held
    int width;
    int height;
    UINT savedBlinkTime;
    VrPoint point;
};
