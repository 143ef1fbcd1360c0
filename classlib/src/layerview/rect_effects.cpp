#include "rect_effects.h"

#include <algorithm>

#include "platform/user.h"
#include "vr/VrRandom.h"
#include "vr/VrStopwatch.h"
#include "vr/VrWindow.h"

namespace vr::effects {

namespace {

void show(VrWindow& window, const VrRect& r, const VrRect& inside)
{
    VrRect part(r);
    // A step's shape may reach past the effect's rectangle (the growing box
    // of code 20 on a small rectangle); only the rectangle is shown, the rest
    // of the surface may hold what is not to be seen yet.
    if (part.intersect(inside)) {
        window.repaint(&part, FALSE);
    }
}

}  // namespace

void wipe(VrWindow& window, const VrRect& r, int code)
{
    const int W = r.width();
    const int H = r.height();
    const int extra = (code == 20 || code == 23) ? 2 : 0;
    const int sw = std::max(1, W / 8 + extra);
    const int sh = std::max(1, H / 8 + extra);
    const int L = r.left, T = r.top, Rt = r.right, B = r.bottom;
    for (int i = 1; i <= 8; ++i) {
        VrStopwatch watch;
        if (i == 8) {
            window.repaint(&r, FALSE);
            watch.pace(20);
            break;
        }
        const int w = i * sw;
        const int h = i * sh;
        switch (code) {
        case 10: show(window, VrRect(L, T, L + w, T + h), r); break;
        case 11: show(window, VrRect(L, T, L + w, B), r); break;
        case 12: show(window, VrRect(L, B - h, L + w, B), r); break;
        case 13: show(window, VrRect(L, B - h, Rt, B), r); break;
        case 14: show(window, VrRect(Rt - w, B - h, Rt, B), r); break;
        case 15: show(window, VrRect(Rt - w, T, Rt, B), r); break;
        case 16: show(window, VrRect(Rt - w, T, Rt, T + h), r); break;
        case 17: show(window, VrRect(L, T, Rt, T + h), r); break;
        case 18: {
            const int top = T + (H - h) / 2;
            show(window, VrRect(L, top, Rt, top + h), r);
            break;
        }
        case 19: {
            const int left = L + (W - w) / 2;
            show(window, VrRect(left, T, left + w, B), r);
            break;
        }
        case 20: {
            const int left = L + (W - w) / 2;
            const int top = T + (H - h) / 2;
            show(window, VrRect(left, top, left + w, top + h), r);
            break;
        }
        case 21:
            show(window, VrRect(L, T, Rt, T + h / 2), r);
            show(window, VrRect(L, B - h / 2, Rt, B), r);
            break;
        case 22:
            show(window, VrRect(L, T, L + w / 2, B), r);
            show(window, VrRect(Rt - w / 2, T, Rt, B), r);
            break;
        default:  // 23: the four edges close toward the centre
            show(window, VrRect(L, T, Rt, T + h / 2), r);
            show(window, VrRect(L, B - h / 2, Rt, B), r);
            show(window, VrRect(L, T, L + w / 2, B), r);
            show(window, VrRect(Rt - w / 2, T, Rt, B), r);
            break;
        }
        watch.pace(20);
    }
}

namespace {

// One line: a column (x from the left) or a row (y from the top).
void line(VrWindow& window, const VrRect& r, bool column, int at)
{
    const VrRect part = column ? VrRect(r.left + at, r.top, r.left + at + 1, r.bottom)
                               : VrRect(r.left, r.top + at, r.right, r.top + at + 1);
    window.repaint(&part, FALSE);
}

// A pass over every other line from `first` by `step`; with pauses, 1 ms
// after the 1st, 7th, 13th ... line.
void pass(VrWindow& window, const VrRect& r, bool column, int first, int step, bool pause)
{
    const int extent = column ? r.width() : r.height();
    int n = 0;
    for (int at = first; at >= 0 && at < extent; at += step, ++n) {
        line(window, r, column, at);
        if (pause && n % 6 == 0) {
            Sleep(1);
        }
    }
}

int lastOdd(int extent)
{
    const int last = extent - 1;
    return last % 2 == 1 ? last : last - 1;
}

}  // namespace

void interlace(VrWindow& window, const VrRect& r, int code)
{
    switch (code) {
    case 50:
        pass(window, r, false, 0, 2, true);
        pass(window, r, false, lastOdd(r.height()), -2, true);
        break;
    case 51:
        pass(window, r, true, 0, 2, true);
        pass(window, r, true, lastOdd(r.width()), -2, true);
        break;
    default:  // 52
        pass(window, r, true, 0, 2, true);
        pass(window, r, false, 0, 2, true);
        pass(window, r, true, lastOdd(r.width()), -2, true);
        break;
    }
}

void interlacePrePass(VrWindow& window, const VrRect& r)
{
    pass(window, r, true, 0, 2, false);
    pass(window, r, false, 0, 2, false);
    Sleep(50);
}

void randomLines(VrWindow& window, const VrRect& r, bool rows)
{
    const int extent = rows ? r.height() : r.width();
    VrRandom random;
    random.makePermutation(extent);
    for (int* at = random.cursor; *at >= 0; ++at) {
        line(window, r, !rows, *at);
    }
}

namespace {

// Down now, or pressed since the last test.
bool rightButtonPressed()
{
    return (GetAsyncKeyState(VK_RBUTTON) & 0x8001) != 0;
}

// Draws blocks of a x b in a random order until `limit` blocks are drawn (0:
// all of them). False when the right mouse button ends the dissolve.
bool blockStage(VrWindow& window, const VrRect& r, int a, int b, int limit)
{
    const int columns = (r.width() + a - 1) / a;
    const int rows = (r.height() + b - 1) / b;
    VrRandom random;
    random.makePermutation(columns * rows);
    int drawn = 0;
    for (int* block = random.cursor; *block >= 0; ++block) {
        if (limit > 0 && drawn >= limit) {
            break;
        }
        const int column = *block % columns;
        const int row = *block / columns;
        const int left = r.left + column * a;
        const int top = r.top + row * b;
        const VrRect part(left, top, std::min<int>(left + a, r.right), std::min<int>(top + b, r.bottom));
        window.repaint(&part, FALSE);
        ++drawn;
        if (drawn % columns == 0 && rightButtonPressed()) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool randomBlocks(VrWindow& window, const VrRect& r, int blockW, int blockH)
{
    return blockStage(window, r, blockW, blockH, 0);
}

void growingBlocks(VrWindow& window, const VrRect& r)
{
    const int area = r.width() * r.height();
    struct Stage {
        int size;
        int limit;
    };
    const Stage stages[] = {{4, area / 512 + 1}, {8, area / 512 + 1}, {16, area / 1024 + 1}, {32, 0}};
    for (const Stage& stage : stages) {
        if (!blockStage(window, r, stage.size, stage.size, stage.limit)) {
            return;
        }
        if (stage.limit == 0) {
            return;
        }
    }
}

}  // namespace vr::effects
