// The main view's picture operations of the scene side: a picture over the
// map, its colours, and a paced palette fade.
#include <algorithm>

#include "vr/VrStopwatch.h"
#include "vr/VrVelmoraView.h"

void VrVelmoraView::drawPicture(const char* picture, int x, int y, int key, int first, int count)
{
    // Loaded before the lock is taken: a picture that cannot be read throws
    // without leaving the view locked against its update thread.
    VrVSurface loaded(16, 16);
    loaded.loadResource(picture, nullptr);
    lock.enter();
    loaded.drawTo(overlaySurface, x, y, 0, 0, loaded.width(), loaded.height(), key);
    if (count > 0) {
        setColours(loaded.colourTable(), first, count);
    }
    dirtyRect.uniteWith(x, y, loaded.width(), loaded.height());
    lock.leave();
}

void VrVelmoraView::setColours(const RGBQUAD* table, int first, int count)
{
    backSurface.setColors(table, first, count);
    palette.copyFrom(backSurface);
}

void VrVelmoraView::fadePalette(int steps, int msPerStep, int flags)
{
    if (steps < 1 || backSurface.colourTable() == nullptr) {
        return;
    }
    RGBQUAD target[VrVSurface::kColours];
    std::copy_n(backSurface.colourTable(), VrVSurface::kColours, target);
    auto black = [&](int from, int to) { std::fill(target + from, target + to + 1, RGBQUAD{0, 0, 0, 0}); };
    if ((flags & 2) != 0) {
        black(32, 95);
    }
    if ((flags & 1) != 0) {
        black(96, 140);
    }
    if ((flags & 4) != 0) {
        black(0, 31);
        black(141, 255);
    }
    for (int i = 1; i <= steps; ++i) {
        VrStopwatch pacing;
        backSurface.fadePalette(target, i, steps);
        repaint(nullptr, FALSE);
        pacing.pace(static_cast<DWORD>(msPerStep));
    }
}
