// Fixtures of the animation tests: a target surface of one colour, an
// animation surface whose frame n is an 8 x 8 block whose pixel (x, y) is
// frameBase(n) + x + 8 y, and a click map stand-in that records notices.
#pragma once

#include <vector>

#include "vr/VrAnimationArea.h"

namespace vrtest {

constexpr int kBackground = 7;
constexpr int kFrameSize = 8;

inline int frameBase(int n) { return 16 + 72 * n; }

inline void fillSurface(VrVSurface& s, int width, int height, int index) { s.create(width, height, index); }

// Frames 0 .. count - 1, drawn opaque.
inline void makeFrames(VrAnimationSurface& frames, int count)
{
    for (int n = 0; n < count; ++n) {
        VrAnimationSurfaceContainer* c = frames.frames.increase(static_cast<unsigned>(n));
        c->frame.create(kFrameSize, kFrameSize, 0);
        for (int y = 0; y < kFrameSize; ++y) {
            for (int x = 0; x < kFrameSize; ++x) {
                c->frame.pixelRow(y)[x] = static_cast<BYTE>(frameBase(n) + x + 8 * y);
            }
        }
        c->value = -2;
    }
    frames.count = count;
}

// Which frame's top-left pixel is at (x, y): its number, or -1 for anything else.
inline int frameAt(const VrVSurface& s, int x, int y, int frameCount = 2)
{
    const int v = s.pixel(x, y);
    for (int n = 0; n < frameCount; ++n) {
        if (v == frameBase(n)) {
            return n;
        }
    }
    return -1;
}

class RecordingNotices : public VrAnimationNoticeTarget {
public:
    void postNotice(int value) override
    {
        values.push_back(value);
        ticks.push_back(GetTickCount());
    }
    std::vector<int> values;
    std::vector<DWORD> ticks;
};

} // namespace vrtest
