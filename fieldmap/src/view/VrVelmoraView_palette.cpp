// The palette effects of a tick: colour cycling of water, fire and light
// entries, and the two brightness fades. They work on a copy of the map's
// palette and set the result into the back surface's colour table.
#include "vr/VrVelmoraView.h"

namespace {

struct CycleEntry {
    int kind;
    int entry;
    BYTE colours[3][3];  // columns A, B, C: red, green, blue
};

constexpr CycleEntry kCycle[] = {
    {1, 128, {{68, 34, 17}, {59, 42, 17}, {51, 51, 17}}},
    {1, 129, {{136, 68, 34}, {127, 76, 34}, {119, 85, 34}}},
    {1, 130, {{204, 119, 68}, {203, 118, 67}, {202, 117, 66}}},
    {1, 131, {{255, 170, 102}, {250, 165, 97}, {245, 160, 92}}},
    {1, 132, {{255, 221, 85}, {250, 216, 80}, {245, 211, 75}}},
    {1, 139, {{187, 68, 17}, {178, 76, 17}, {170, 85, 17}}},
    {1, 140, {{255, 136, 51}, {246, 144, 51}, {238, 153, 51}}},
    {2, 117, {{238, 255, 153}, {234, 255, 132}, {230, 255, 111}}},
    {3, 128, {{221, 153, 102}, {221, 159, 102}, {221, 162, 102}}},
    {3, 129, {{221, 170, 119}, {221, 176, 119}, {221, 179, 119}}},
    {3, 130, {{238, 221, 153}, {238, 232, 153}, {238, 238, 153}}},
    {3, 131, {{255, 238, 136}, {255, 249, 136}, {255, 255, 136}}},
    {3, 139, {{187, 170, 170}, {187, 181, 170}, {187, 187, 170}}},
};

// Green of entry 135 in kind 3, by (counter & 63) / 4.
constexpr BYTE kLightGreen[16] = {136, 154, 164, 173, 183, 192, 202, 211, 221, 211, 202, 192, 183, 173, 164, 154};

// Column of the cycle table by the counter's two low bits: A, B, C, B.
constexpr int kColumn[4] = {0, 1, 2, 1};

void put(VrPalette& palette, int entry, BYTE red, BYTE green, BYTE blue)
{
    palette.entries[entry].rgbRed = red;
    palette.entries[entry].rgbGreen = green;
    palette.entries[entry].rgbBlue = blue;
}

// One tick of a fade; true when it was running at the start of the tick.
bool stepFade(VrPaletteFade& fade)
{
    if (!fade.active) {
        return false;
    }
    const int before = fade.countdown--;
    if (before <= 0) {
        fade.countdown = fade.interval;
        ++fade.step;
        if (fade.steps <= 0) {
            // A fade without steps is at its end at once.
            fade.current = fade.to;
            fade.active = 0;
        } else {
            fade.current = fade.from + fade.step * (fade.to - fade.from) / fade.steps;
            if (fade.step >= fade.steps) {
                fade.active = 0;
            }
        }
    }
    return true;
}

}  // namespace

void VrVelmoraView::cyclePalette(VrPalette& copy)
{
    const int column = kColumn[cycleCounter & 3];
    for (const CycleEntry& e : kCycle) {
        if (e.kind == paletteCycleKind) {
            put(copy, e.entry, e.colours[column][0], e.colours[column][1], e.colours[column][2]);
        }
    }
    if (paletteCycleKind == 3) {
        put(copy, 135, 68, kLightGreen[(cycleCounter & 63) / 4], 221);
    }
    ++cycleCounter;
}

bool VrVelmoraView::paletteEffects()
{
    lock.enter();
    VrPalette copy;
    copy.assign(palette);
    bool upper = false;
    if (paletteCycleKind >= 1 && paletteCycleKind <= 3) {
        cyclePalette(copy);
        upper = true;
    }
    if (stepFade(fadeA)) {
        upper = true;
    }
    const bool lower = stepFade(fadeB);
    if (upper) {
        copy.scaleBrightness(fadeA.current, 96, 45);
    }
    if (lower) {
        copy.scaleBrightness(fadeB.current, 32, 64);
    }
    if (upper && lower) {
        backSurface.setColors(copy.entries, 32, 109);
    } else if (upper) {
        backSurface.setColors(copy.entries, 96, 45);
    } else if (lower) {
        backSurface.setColors(copy.entries, 32, 64);
    }
    const bool changed = upper || lower;
    if (changed) {
        repaintRect.unite(mapRect);
    }
    lock.leave();
    return changed;
}
