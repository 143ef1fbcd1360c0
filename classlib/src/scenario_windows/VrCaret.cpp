/*
 * Owns the system caret for one window. It saves the blink time when the caret is made and
 * restores it when the caret is destroyed.
 */
#include "vr/VrCaret.h"

VrCaret::VrCaret() : window(nullptr), width(0), height(0), savedBlinkTime(0) {}

VrCaret::~VrCaret() { destroy(); }

int VrCaret::create(HWND owner, int w, int h, HBITMAP bitmap)
{
    destroy();
    // If the old caret could not be destroyed, `window` is still set and create fails.
    if (window != nullptr || !CreateCaret(owner, bitmap, w, h))
        return 0;
    window = owner;
    width = w;
    height = h;
    savedBlinkTime = GetCaretBlinkTime();
    return 1;
}

void VrCaret::destroy()
{
    // A failed DestroyCaret leaves every field as it was.
    if (window == nullptr || !DestroyCaret())
        return;
    SetCaretBlinkTime(savedBlinkTime);
    window = nullptr;
    width = 0;
    height = 0;
    savedBlinkTime = 0;
}

void VrCaret::setPos(int x, int y)
{
    if (window != nullptr)
        SetCaretPos(x, y);
}

VrPoint& VrCaret::position()
{
    // Returns -1, -1 when there is no caret.
    point.x = -1;
    point.y = -1;
    if (window != nullptr)
        GetCaretPos(&point);
    return point;
}
