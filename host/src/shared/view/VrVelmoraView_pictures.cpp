// The main view's picture operations for the scenes: a picture into the
// overlay, colour entries, and a palette fade with repaints.
#include <algorithm>
#include <cstring>

#include "platform/user.h"
#include "vr/VrStopwatch.h"
#include "vr/VrVelmoraView.h"

void VrVelmoraView::drawPicture(const char* picture, int x, int y, int key, int first, int count)
{
    // Loaded before the lock is taken: a file that cannot be read throws
    // without leaving the view locked.
    VrVSurface source(16, 16);
    source.loadResource(picture, nullptr);
    lock.enter();
    const int w = source.width();
    const int h = source.height();
    if (w > 0 && h > 0) {
        source.drawTo(overlaySurface, x, y, 0, 0, w, h, key);
        if (count > 0 && source.colourTable() != nullptr) {
            setColours(source.colourTable(), first, count);
        }
        dirtyRect.uniteWith(x, y, w, h);
    }
    lock.leave();
}

void VrVelmoraView::setColours(const RGBQUAD* table, int first, int count)
{
    backSurface.setColors(table, first, count);
    palette.copyFrom(backSurface);
}

void VrVelmoraView::fadePalette(int steps, int milliseconds, int flags)
{
    if (steps < 1) {
        return;
    }
    RGBQUAD target[256] = {};
    if (const RGBQUAD* current = backSurface.colourTable()) {
        std::memcpy(target, current, sizeof target);
    }
    auto blacken = [&target](int from, int to) {
        for (int i = from; i <= to; ++i) {
            target[i] = RGBQUAD{};
        }
    };
    if ((flags & 2) != 0) {
        blacken(32, 95);
    }
    if ((flags & 1) != 0) {
        blacken(96, 140);
    }
    if ((flags & 4) != 0) {
        blacken(0, 31);
        blacken(141, 255);
    }
    VrStopwatch pace;
    for (int i = 1; i <= steps; ++i) {
        pace.lap();
        backSurface.fadePalette(target, i, steps);
        if (handle != nullptr) {
            InvalidateRect(handle, nullptr, FALSE);
            UpdateWindow(handle);
        }
        pace.pace(static_cast<DWORD>(milliseconds));
    }
}
