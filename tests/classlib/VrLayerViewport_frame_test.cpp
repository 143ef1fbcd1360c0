// The layer viewport's frame machinery: scroll modes and brightness fades
// stepped frame by frame without a thread, callbacks, the notice of a
// finished scroll item, and the frame thread's start and stop on the
// virtual clock.
#include <gtest/gtest.h>

#include <atomic>
#include <utility>
#include <vector>

#include "layer_viewport_support.h"
#include "platform/user.h"
#include "platform/vclock.h"

using vrtest::RecordingViewport;
using vrtest::sameRect;

namespace {

// Layer `index` with a source of w x h seen through a rect of rw x rh,
// starting at (sx, sy); a small hidden image, so frames compose nothing.
void scrollingLayer(VrLayerViewport& view, int index, int w, int h, int rw, int rh, int sx, int sy)
{
    view.setLayer(index, w, h, 0, 0, 16, 16, 0, 0, rw, rh, sx, sy, -2, 16, -1, 0);
}

// Runs one frame, discards the interval it reports, and returns the layer's source offset after
// that frame.
std::pair<int, int> frame(VrLayerViewport& view, int index)
{
    int interval = 0;
    view.frameStep(interval);
    return {view.layers[index].sourceX, view.layers[index].sourceY};
}

TEST(VrLayerViewportFrame, RestartingScrollGoesBackToItsStart)
{
    RecordingViewport view(640, 480);
    scrollingLayer(view, 3, 1280, 640, 640, 315, 640, 325);
    // The scroll moves by (-2, -1) every second frame, so the first frame leaves the start
    // unchanged.
    view.setLayerScroll(3, -2, -1, 2, VrLayerSurface::SCROLL_RESTART);
    EXPECT_EQ(frame(view, 3), std::make_pair(640, 325)) << "every second frame";
    EXPECT_EQ(frame(view, 3), std::make_pair(638, 324));
    for (int i = 2; i < 640; ++i) {
        frame(view, 3);
    }
    // 640 frames make 320 steps, which take x from 640 to 0 and y from 325 to 5.
    EXPECT_EQ(frame(view, 3).first, 0);
    EXPECT_EQ(view.layers[3].sourceY, 5) << "after 320 steps";
    frame(view, 3);
    // The next step would take x to -2, so the source goes back to its start and the scroll stays
    // on.
    EXPECT_EQ(frame(view, 3), std::make_pair(640, 325)) << "x = -2 leaves the range";
    EXPECT_EQ(view.layers[3].scrolling, 1);
}

TEST(VrLayerViewportFrame, BouncingScrollTurnsAtBothEdges)
{
    RecordingViewport view(640, 480);
    // The source is 321 high and the view 315 high, so y can range from 0 to 6.
    scrollingLayer(view, 0, 640, 321, 640, 315, 0, 3);
    view.setLayerScroll(0, 0, -1, 2, VrLayerSurface::SCROLL_BOUNCE_Y);
    std::vector<int> ys;
    for (int i = 0; i < 32; ++i) {
        ys.push_back(frame(view, 0).second);
    }
    // Each value holds for two frames. At 0 and at 6 it holds for four, because the step that
    // turns around reverses the direction without moving.
    const std::vector<int> expected = {3, 2, 2, 1, 1, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4,
                                       4, 5, 5, 6, 6, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1};
    EXPECT_EQ(ys, expected);
}

TEST(VrLayerViewportFrame, UnflaggedScrollStopsAtItsLastOffsetAndQueuesNothingMore)
{
    RecordingViewport view(200, 100);
    scrollingLayer(view, 1, 100, 50, 40, 30, 50, 10);
    // With the source 100 wide and the view 40 wide, the offset may reach 60. After 54 and 58, the
    // next step to 62 would pass 60, so the scroll stops at 58 and turns off.
    view.setLayerScroll(1, 4, 0, 1, 0);  // x may go up to 60
    std::vector<int> xs;
    for (int i = 0; i < 5; ++i) {
        xs.push_back(frame(view, 1).first);
    }
    EXPECT_EQ(xs, (std::vector<int>{54, 58, 58, 58, 58}));
    EXPECT_EQ(view.layers[1].scrolling, 0);
    EXPECT_EQ(view.layers[1].scrollStartX, 50);
    // Set again, it starts from where the last one left it.
    view.setLayerScroll(1, -8, 0, 1, 0);
    EXPECT_EQ(frame(view, 1).first, 50);
    EXPECT_EQ(view.layers[1].scrollStartX, 58);
}

TEST(VrLayerViewportFrame, WhileSuspendedScrollsMoveButNothingIsDrawn)
{
    RecordingViewport view(64, 48);
    view.setLayer(0, 64, 48, 0, 0, 64, 48, 0, 0, 32, 24, 0, 0, -2, 16, -1, 0);
    vrtest::paintPattern(view.layers[0].image);
    view.showLayer(0, 255, -1);
    view.setLayerScroll(0, 1, 0, 1, VrLayerSurface::SCROLL_WRAP_X);
    view.drawCount = -1;
    frame(view, 0);
    frame(view, 0);
    // Two frames while suspended move the source to x = 2 but draw nothing.
    EXPECT_TRUE(view.repaints.empty());
    EXPECT_EQ(view.layers[0].sourceX, 2);
    view.drawCount = 0;
    frame(view, 0);
    // When drawing resumes, one frame makes a single repaint of the 32 x 24 view. Pixel (0, 0) is
    // then compared with colour entry 3, after the third one-pixel step.
    ASSERT_EQ(view.repaints.size(), 1u);
    EXPECT_TRUE(sameRect(view.repaints[0].rect, VrRect(0, 0, 32, 24)));
    EXPECT_EQ(vrtest::pixel32(view.surface, 0, 0), vrtest::entry32(view.layers[0].image, 3));
}

TEST(VrLayerViewportFrame, CallbacksRunInSlotOrderEachFrame)
{
    RecordingViewport view;
    std::vector<int> calls;
    struct Arg {
        std::vector<int>* calls;
        int tag;
    } a{&calls, 10}, b{&calls, 20}, c{&calls, 30};
    auto note = [](VrLayerViewport* v, void* arg) {
        auto* x = static_cast<Arg*>(arg);
        x->calls->push_back(x->tag);
        v->addDirtyRect(VrRect(0, 0, 4, 4));
        return 0;
    };
    view.setFrameCallback(3, note, &a);
    view.setFrameCallback(1, note, &b);
    view.setFrameCallback(0, note, &c);
    // Slots 4 and -1 never run their callback, since c's tag 30 is seen only once. Clearing slot 7
    // also changes nothing.
    view.setFrameCallback(4, note, &c);
    view.setFrameCallback(-1, note, &c);
    view.clearFrameCallback(1);
    view.clearFrameCallback(7);
    int interval = 0;
    EXPECT_EQ(view.frameStep(interval), 1);
    // Callbacks run in slot order: slot 0 (tag 30), then slot 3 (tag 10). Slot 1 was cleared.
    EXPECT_EQ(calls, (std::vector<int>{30, 10}));
    // With no interval set, a frame reports 50.
    EXPECT_EQ(interval, 50);
    ASSERT_EQ(view.repaints.size(), 1u) << "what the callbacks queued is drawn in the same frame";
    view.frameStop = 1;
    interval = 7;
    // When frameStop is set, the frame returns 0 at once, runs no callbacks and leaves interval as
    // it was.
    EXPECT_EQ(view.frameStep(interval), 0);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(interval, 7);
}

class Finishing : public VrLayerScrollItem {
public:
    // Reports an empty change and returns 0, which makes the item finished on its first tick.
    int tickInto(VrRect& changed) override
    {
        changed.set(0, 0, 0, 0);
        return 0;
    }
};

TEST(VrLayerViewportFrame, AFinishedScrollItemReachesTheQueueAsKind5)
{
    vrtest::ParentWindow parent;
    RecordingViewport view(160, 120, parent.handle);
    ASSERT_TRUE(view.create());
    view.setLayer(6, 16, 16, 0, 0, 16, 16, 0, 0, 16, 16, 0, 0, -2, 16, -1, 0);
    view.layers[6].scrollRects.add(new Finishing, 1);
    view.layers[6].animationsActive = 1;
    int interval = 0;
    view.frameStep(interval);
    MSG msg;
    // The finished item's notice arrives as a posted message, so the queue must be pumped before
    // the record is read.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&msg);
    }
    VrMouseRecord record;
    view.onUser(WM_VIEWPORT_TAKE_INPUT, 0, reinterpret_cast<LPARAM>(&record));
    EXPECT_EQ(record.kind, 5);
    // The record's x holds the index of the layer whose item finished.
    EXPECT_EQ(record.x, 6);
}

// ---- brightness --------------------------------------------------------------------------

struct FadeCase {
    const char* name;
    int start, percent, steps, ms;
    std::vector<int> set;
    // The least time the whole fade may take, in milliseconds.
    DWORD atLeast;
};

class Fade : public ::testing::TestWithParam<FadeCase> {};

TEST_P(Fade, SetsEachStepsBrightness)
{
    const FadeCase c = GetParam();
    platform::VirtualClockScope clock(1000);
    RecordingViewport view;
    view.setLayer(2, 16, 16, 0, 0, 16, 16, 0, 0, 16, 16, 0, 0, -2, 16, -1, 0);
    view.layers[2].setBrightness(c.start, 0);
    std::vector<int> seen;
    view.onRepaint = [&] { seen.push_back(view.layers[2].brightness); };
    const DWORD start = GetTickCount();
    view.fadeLayerBrightness(2, c.percent, c.steps, c.ms);
    // Repeated values make no repaint. Code-8 values outside 0..200 are clamped, so 250 shows as
    // 200 and -5 ends at 0.
    EXPECT_EQ(seen, c.set) << c.name;
    EXPECT_GE(GetTickCount() - start, c.atLeast) << c.name;
}

std::vector<int> upBy4()
{
    std::vector<int> v;
    for (int p = 4; p <= 96; p += 4) {
        v.push_back(p);
    }
    v.push_back(100);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Cases, Fade,
                         ::testing::Values(FadeCase{"upInTwentyFive", 0, 100, 25, 10, upBy4(), 240},
                                           FadeCase{"downByOneEachStep", 100, 97, 10, 5, {99, 98, 97}, 10},
                                           FadeCase{"noStepsSetsAtOnce", 100, 30, 0, 50, {30}, 0},
                                           FadeCase{"oneStep", 0, 250, 1, 50, {200}, 0},
                                           FadeCase{"clampedBelow", 50, -5, 2, 10, {25, 0}, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VrLayerViewportFrame, BrightnessRecoloursFromThePaletteAndSkipsTheSameValue)
{
    RecordingViewport view;
    view.setLayer(0, 16, 16, 0, 0, 16, 16, 0, 0, 16, 16, 0, 0, -2, 16, -1, 0);
    vrtest::fillLayer(view.layers[0], 9);
    VrLayerSurface& layer = view.layers[0];
    layer.setBrightness(100, 1);
    // Setting the brightness the layer already has makes no repaint.
    EXPECT_TRUE(view.repaints.empty()) << "the value it has";
    layer.setBrightness(250, 1);
    EXPECT_EQ(layer.brightness, 200);
    EXPECT_EQ(vrtest::entry32(layer.image, 9), 0xFFFFFFu & 0x00FFFFFF);
    layer.setBrightness(-5, 1);
    EXPECT_EQ(layer.brightness, 0);
    EXPECT_EQ(vrtest::entry32(layer.image, 9) & 0xFFFFFF, 0u);
    layer.setBrightness(100, 1);
    // The colours are rebuilt from the layer's palette copy, so the red of 9 comes back after
    // going to 0.
    EXPECT_EQ(layer.image.colourTable()[9].rgbRed, 9) << "nothing lost on the way down";
    EXPECT_EQ(view.repaints.size(), 3u);
}

// ---- the thread --------------------------------------------------------------------------

TEST(VrLayerViewportFrame, ThreadRunsFramesAndStopsWithinTwoIntervals)
{
    platform::VirtualClockScope clock(1000);
    RecordingViewport view;
    // Stopping a thread that never started takes no time on the clock.
    view.stopThread();  // never started: returns at once
    EXPECT_EQ(GetTickCount(), 1000u);
    std::atomic<int> frames{0};
    view.setFrameCallback(
        0,
        [](VrLayerViewport*, void* arg) {
            ++*static_cast<std::atomic<int>*>(arg);
            return 0;
        },
        &frames);
    EXPECT_EQ(view.startFrameThread(50), 1);
    EXPECT_EQ(view.isFrameThreadRunning(), 1);
    // Starting again while the thread runs returns 1 and keeps the first interval, 50.
    EXPECT_EQ(view.startFrameThread(20), 1);
    EXPECT_EQ(view.setFrameInterval(40), 50) << "a running thread keeps its interval";
    Sleep(400);
    // 400 ms at 50 ms per frame is about 8 frames, and the range allows for timing on either side.
    EXPECT_GE(frames.load(), 8);
    EXPECT_LE(frames.load(), 12);
    const DWORD before = GetTickCount();
    view.stopThread();
    // The stop must finish within 80 ms, under two 50 ms intervals, and no frame may run after it.
    EXPECT_LE(GetTickCount() - before, 80u);
    EXPECT_EQ(view.isFrameThreadRunning(), 0);
    const int after = frames.load();
    Sleep(200);
    EXPECT_EQ(frames.load(), after);
    // Restarted, its callbacks and interval still hold.
    EXPECT_EQ(view.startFrameThread(40), 1);
    Sleep(200);
    view.stopThread();
    EXPECT_GT(frames.load(), after);
}

// The scenario thread changing layers, scrolls, brightness and running
// effects while the frame thread draws: every shared member goes through
// viewLock (the ThreadSanitizer build checks it).
TEST(VrLayerViewportFrame, ScenarioChangesWhileTheThreadRuns)
{
    platform::VirtualClockScope clock(1000);
    VrLayerViewport view(nullptr, "layerView", 0, 0, 96, 64);
    view.setLayer(0, 96, 64, 0, 0, 96, 64, 0, 0, 96, 64, 0, 0, -2, 16, -1, 0);
    vrtest::paintPattern(view.layers[0].image);
    view.showLayer(0, 255, -1);
    view.setLayerScroll(0, 1, 1, 1, VrLayerSurface::SCROLL_WRAP_X | VrLayerSurface::SCROLL_WRAP_Y);
    std::atomic<int> frames{0};
    view.setFrameCallback(
        2,
        [](VrLayerViewport* v, void* arg) {
            ++*static_cast<std::atomic<int>*>(arg);
            v->addDirtyRect(VrRect(0, 0, 8, 8));
            return 0;
        },
        &frames);
    ASSERT_EQ(view.startFrameThread(10), 1);
    for (int i = 0; i < 6; ++i) {
        view.setLayer(5, 32, 32, 0, 0, 32, 32, 10, 10, 32, 32, 0, 0, 0, 8, -1, 0);
        view.showLayer(5, 9, 0);
        view.fadeLayerBrightness(0, i % 2 == 0 ? 40 : 100, 3, 10);
        view.setLayerScroll(5, -1, 0, 2, VrLayerSurface::SCROLL_BOUNCE_X);
        view.rectEffect(VrRect(0, 0, 48, 32), 17);
        view.setFrameInterval(10 + i);
        // Each round ends by clearing layer 5, so after the last round layerUsed(5) must report 0.
        view.clearLayer(5, 1);
    }
    view.stopThread();
    EXPECT_GT(frames.load(), 20);
    EXPECT_EQ(view.layerUsed(5), 0);
}

}  // namespace
