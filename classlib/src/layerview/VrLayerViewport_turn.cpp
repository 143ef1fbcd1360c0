// VrLayerViewport: the turn effects (60 to 63). A picture is drawn frame by
// frame squeezed about its middle line by the sine of an angle - rows for a
// turn about the horizontal axis (60, 62), columns about the vertical axis
// (61, 63); a negative sine mirrors it.
#include <cmath>
#include <memory>

#include "previous_content.h"
#include "vr/VrLayerViewport.h"
#include "vr/VrVSurface.h"

using vr::effects::PreviousContent;

namespace {

// sin(d degrees) x 65536, truncated toward zero; entry 330 is -32767, as the
// turns have always drawn it.
const int* sineTable()
{
    static const auto table = [] {
        std::unique_ptr<int[]> s(new int[360]);
        for (int d = 0; d < 360; ++d) {
            s[d] = static_cast<int>(std::trunc(std::sin(d * 3.14159265358979323846 / 180.0) * 65536.0));
        }
        s[330] = -32767;
        return s;
    }();
    return table.get();
}

// What a frame is drawn over: a palette index, or a surface of the
// picture's size.
struct Background {
    int index;
    const VrVSurface* surface;
};

// One frame of `picture` at `angle` into `work`.
void squeeze(const VrVSurface& picture, VrVSurface& work, int angle, bool rows, int key, const Background& back)
{
    if (back.surface != nullptr) {
        back.surface->drawTo(work, 0, 0, 0, 0, work.width(), work.height(), -2);
    } else {
        work.fill(back.index, nullptr);
    }
    if (!picture.hasPixels() || !work.hasPixels()) {
        return;
    }
    const int sine = sineTable()[((angle % 360) + 360) % 360];
    const int width = picture.width();
    const int height = picture.height();
    const int lines = rows ? height : width;
    const int c = lines / 2;
    if (key == -1) {
        key = picture.pixel(0, 0);
    }
    int previous = -1;
    for (int i = 0; i < lines; ++i) {
        const int d = c + static_cast<int>(static_cast<long long>(i - c) * sine / 65536);
        if (d == previous || d < 0 || d >= lines) {
            previous = d;
            continue;
        }
        previous = d;
        if (rows) {
            const BYTE* from = picture.pixelRow(i);
            BYTE* to = work.pixelRow(d);
            for (int x = 0; x < width; ++x) {
                if (key == -2 || from[x] != key) {
                    to[x] = from[x];
                }
            }
        } else {
            for (int y = 0; y < height; ++y) {
                const BYTE v = picture.pixelRow(y)[i];
                if (key == -2 || v != key) {
                    work.pixelRow(y)[d] = v;
                }
            }
        }
    }
}

}  // namespace

void VrLayerViewport::turn(VrLayerSurface& layer, int effect)
{
    const VrRect p = pendingRect;
    const bool rows = effect == 60 || effect == 62;
    const bool full = effect == 62 || effect == 63;
    const VrVSurface& picture = *pendingPicture;

    // Frames from `from` by `step` up to (not including) `to`.
    auto frames = [&](const VrVSurface& turning, int from, int to, int step, int key, const Background& back) {
        VrVSurface work(turning.width(), turning.height());
        work.copyPalette(turning);
        for (int angle = from; step > 0 ? angle < to : angle > to; angle += step) {
            squeeze(turning, work, angle, rows, key, back);
            viewLock.enter();
            work.drawTo(layer.image, p.left, p.top, 0, 0, p.width(), p.height(), -2);
            invalidateLayer(layer.index, 1);
            viewLock.leave();
        }
    };

    viewLock.enter();
    PreviousContent previous(layer.image, p);
    const int keyIndex = layer.keyIndex() < 0 ? 0 : layer.keyIndex();
    viewLock.leave();

    if (pendingKey == -2) {
        const Background plain{keyIndex, nullptr};
        if (full) {
            frames(previous.copy, 450, 180, -10, -2, plain);
        } else {
            frames(previous.copy, 90, 0, -10, -2, plain);
        }
        viewLock.enter();
        layer.takePalette(picture, 0, 256);
        viewLock.leave();
        frames(picture, 0, 90, 10, -2, plain);
        viewLock.enter();
        picture.drawTo(layer.image, p.left, p.top, pendingSourceX, pendingSourceY, p.width(), p.height(), -2);
        invalidateLayer(layer.index, 1);
        viewLock.leave();
        return;
    }
    const Background over{256, &previous.copy};
    if (full) {
        frames(picture, 360, 90, -10, pendingKey, over);
    } else {
        frames(picture, 0, 90, 10, pendingKey, over);
    }
    viewLock.enter();
    picture.drawTo(previous.copy, 0, 0, pendingSourceX, pendingSourceY, p.width(), p.height(), pendingKey);
    previous.copy.drawTo(layer.image, p.left, p.top, 0, 0, p.width(), p.height(), -2);
    invalidateLayer(layer.index, 1);
    viewLock.leave();
}
