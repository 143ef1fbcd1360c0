// Animation areas: what one step draws (places, cutting to the area, the
// background put back, a relation that has ended, first frames, children,
// empty frames), and playback on its thread on the virtual clock with its
// end notice: a value handed to a click map or a Space key posted to the
// viewport's parent.
#include <gtest/gtest.h>

#include <memory>

#include "animation_support.h"
#include "platform/user.h"
#include "platform/vclock.h"
#include "vr/VrAnimationArea.h"
#include "vr/VrViewport.h"

namespace {

using vrtest::frameAt;
using vrtest::frameBase;
using vrtest::kBackground;

// A 64 x 48 target and an area (8, 8)-(40, 40) on it relating three frames
// to one sequence.
class AreaTest : public testing::Test {
protected:
    AreaTest() : target(64, 48)
    {
        target.create(64, 48, kBackground);
        vrtest::makeFrames(frames, 3);
        area.attachSurface(&target);
        area.setRect(VrRect(8, 8, 40, 40));
        area.relate(&frames);
        area.relate(&sequence);
    }

    void script(const char* text, int stopAtEnd = 0) { sequence.setScript(text, stopAtEnd); }

    VrVSurface target;
    VrAnimationSurface frames;
    VrAnimationSequence sequence;
    VrAnimationArea area;
};

TEST_F(AreaTest, EachTickDrawsTheNextFrameAtItsPlace)
{
    script("a(0,0)b(10,4)c(30,30)");
    EXPECT_EQ(area.tick(), 1);
    EXPECT_EQ(frameAt(target, 8, 8), 0);
    EXPECT_EQ(area.tick(), 1);
    EXPECT_EQ(frameAt(target, 18, 12), 1);
    // Without a backup nothing is put back: the first frame stays.
    EXPECT_EQ(frameAt(target, 8, 8), 0);
    // The third frame is cut at the area's far corner.
    EXPECT_EQ(area.tick(), 1);
    EXPECT_EQ(target.pixel(38, 38), frameBase(2));
    EXPECT_EQ(target.pixel(39, 39), frameBase(2) + 1 + 8);
    EXPECT_EQ(target.pixel(40, 40), kBackground);
}

TEST_F(AreaTest, AFrameCutAtTheLeftAndTopShowsItsFarPart)
{
    script("a(-4,-3)");
    VrRect changed;
    EXPECT_EQ(area.drawFrame(changed, 0, 0), 1);
    EXPECT_EQ(changed.left, 8);
    EXPECT_EQ(changed.top, 8);
    EXPECT_EQ(changed.right, 12);
    EXPECT_EQ(changed.bottom, 13);
    EXPECT_EQ(target.pixel(8, 8), frameBase(0) + 4 + 8 * 3);
    EXPECT_EQ(target.pixel(7, 8), kBackground);
    EXPECT_EQ(target.pixel(12, 8), kBackground);
}

TEST_F(AreaTest, AFrameFarOutsideDrawsNothing)
{
    script("a(2147483647,-2147483647)");
    VrRect changed;
    EXPECT_EQ(area.drawFrame(changed, 0, 0), 1);
    EXPECT_TRUE(IsRectEmpty(&changed));
}

TEST_F(AreaTest, TheBackupPutsTheBackgroundBackBeforeEachFrame)
{
    area.backup();
    ASSERT_NE(area.backupSurface, nullptr);
    script("a(0,0)b(10,4)");
    area.tick();
    EXPECT_EQ(frameAt(target, 8, 8), 0);
    VrRect changed;
    area.drawFrame(changed, 0, 0);
    EXPECT_EQ(frameAt(target, 18, 12), 1);
    EXPECT_EQ(target.pixel(8, 8), kBackground);
    // The whole area was put back, so the whole area changed.
    EXPECT_EQ(changed.left, 8);
    EXPECT_EQ(changed.bottom, 40);
}

TEST_F(AreaTest, AnEndedSequenceKeepsShowingItsLastFrame)
{
    area.backup();
    script("ab.", 1);
    EXPECT_EQ(area.tick(), 1);
    EXPECT_EQ(area.tick(), 1);
    EXPECT_EQ(frameAt(target, 8, 8), 1);
    // "." : no new frame and no background put back.
    target.pixelRow(20)[20] = 3;
    EXPECT_EQ(area.tick(), 1);
    EXPECT_EQ(target.pixel(20, 20), 3);
    // The end: background back, the last frame again, playback over.
    EXPECT_EQ(area.tick(), 0);
    EXPECT_EQ(frameAt(target, 8, 8), 1);
    EXPECT_EQ(target.pixel(20, 20), kBackground);
}

TEST_F(AreaTest, PauseShowsTheFirstFrameWhereTheAnimationStandsAndTicksDrawNothing)
{
    script("a(0,0)b(10,4)");
    area.tick();
    area.tick();
    area.pause(1);
    EXPECT_EQ(frameAt(target, 18, 12), 0);
    target.pixelRow(8)[8] = 3;
    EXPECT_EQ(area.tick(), 1);
    EXPECT_EQ(target.pixel(8, 8), 3);
    EXPECT_EQ(sequence.peekToken(), 0);  // the sequence did not move
    area.resume();
    area.tick();
    EXPECT_EQ(frameAt(target, 8, 8), 0);
}

TEST_F(AreaTest, TickIsOverWithoutTargetRelationOrWhenStopping)
{
    script("a");
    area.stopRequested = 1;
    EXPECT_EQ(area.tick(), 0);
    area.stopRequested = 0;
    EXPECT_EQ(area.tick(), 1);

    VrAnimationArea bare;
    bare.setRect(VrRect(0, 0, 8, 8));
    bare.relate(&sequence);
    EXPECT_EQ(bare.tick(), 0);  // no target
    VrAnimationArea unrelated;
    unrelated.attachSurface(&target);
    EXPECT_EQ(unrelated.tick(), 0);  // no relation
    VrRect changed(1, 1, 2, 2);
    EXPECT_EQ(unrelated.tickInto(changed), 0);
    EXPECT_TRUE(IsRectEmpty(&changed));
}

TEST_F(AreaTest, FramesWithoutAPictureDrawNothing)
{
    // z: an element of the vector that holds no frame; <9>a: beyond it.
    for (const char* text : {"z", "<9>a"}) {
        script(text);
        VrRect changed;
        EXPECT_EQ(area.drawFrame(changed, 0, 0), 1) << text;
        EXPECT_TRUE(IsRectEmpty(&changed)) << text;
    }
    EXPECT_EQ(target.pixel(8, 8), kBackground);
}

TEST_F(AreaTest, AHiddenRelationMovesOnWithoutDrawing)
{
    script("ab");
    EXPECT_EQ(area.setVisible("nothing", 0), 0);
    EXPECT_EQ(area.setVisible(VrAnimationArea::kDefaultRelation, 0), 1);
    EXPECT_EQ(area.tick(), 1);
    EXPECT_EQ(target.pixel(8, 8), kBackground);
    EXPECT_EQ(sequence.currentFrame, 0);
}

TEST_F(AreaTest, RelatingTakesTheFirstFramesSizeForAnAreaWithoutOne)
{
    VrAnimationArea sized;
    sized.setPosition(5, 6);
    sized.relate(&frames);
    EXPECT_EQ(sized.area.left, 5);
    EXPECT_EQ(sized.area.right, 5 + vrtest::kFrameSize);
    EXPECT_EQ(sized.area.bottom, 6 + vrtest::kFrameSize);
    EXPECT_EQ(sized.relations.count, 1);

    VrAnimationSurface empty;
    VrAnimationArea unsized;
    unsized.setPosition(5, 6);
    unsized.relate(&empty);
    EXPECT_EQ(unsized.area.width(), 0);
    // Both relate calls fill the one default relation.
    unsized.relate(&sequence);
    EXPECT_EQ(unsized.relations.count, 1);
    EXPECT_EQ(unsized.relationsByName.count, 1);
    EXPECT_EQ(unsized.findRelation(VrAnimationArea::kDefaultRelation)->surface, &empty);
}

TEST_F(AreaTest, AChildThatEndsEndsTheParent)
{
    VrAnimationSequence once;
    once.setScript("c(20,20)", 1);
    VrAnimationArea child;
    child.attachSurface(&target);
    child.setRect(VrRect(0, 0, 64, 48));
    child.relate(&frames);
    child.relate(&once);
    area.addChild(&child);
    area.addChild(&area);  // never its own child
    EXPECT_EQ(area.children.count, 1);
    script("ab");
    EXPECT_EQ(area.tick(), 1);
    EXPECT_EQ(frameAt(target, 20, 20, 3), 2);
    EXPECT_EQ(area.tick(), 0);
}

// A target that records its change notices.
class NoticedSurface : public VrVSurface {
public:
    NoticedSurface() : VrVSurface(64, 48) {}
    void onChanged(const VrRect* rect) override
    {
        ++notices;
        last = *rect;
    }
    int notices = 0;
    VrRect last;
};

TEST_F(AreaTest, WithoutAViewportTheTargetIsToldWhatChanged)
{
    NoticedSurface noticed;
    area.attachSurface(&noticed);
    script("a(2,3)");
    area.tick();
    EXPECT_EQ(noticed.notices, 1);
    EXPECT_EQ(noticed.last.left, 10);
    EXPECT_EQ(noticed.last.top, 11);
    EXPECT_EQ(noticed.last.right, 18);
    EXPECT_EQ(noticed.last.bottom, 19);
    script(".");
    area.tick();
    EXPECT_EQ(noticed.notices, 1);  // nothing changed, nothing told
}

// ---- playback on the thread -----------------------------------------------------

class PlaybackTest : public AreaTest {
protected:
    platform::VirtualClockScope clock{1000};
    vrtest::RecordingNotices notices;
};

TEST_F(PlaybackTest, AnEndingAnimationTellsTheClickMapAfterItsLastStep)
{
    script("ab.", 1);
    area.setNotice(1, 42, &notices);
    const DWORD start = GetTickCount();
    area.play(0);
    EXPECT_TRUE(area.isPlaying());
    area.playThread.wait(INFINITE);
    ASSERT_EQ(notices.values, std::vector<int>{42});
    // Steps at 0, 20, 40 and 60 ms; the last one is paced out too.
    EXPECT_EQ(notices.ticks[0] - start, 80u);
    EXPECT_EQ(frameAt(target, 8, 8), 1);
}

TEST_F(PlaybackTest, NoNoticeWhenNoticesAreOff)
{
    script("a", 1);
    area.setNotice(0, 42, &notices);
    area.play(0);
    area.playThread.wait(INFINITE);
    EXPECT_TRUE(notices.values.empty());
}

TEST_F(PlaybackTest, StopEndsWithoutNoticeAndShowsTheFirstFrame)
{
    script("a(0,0)b(10,4)");
    area.setNotice(1, 42, &notices);
    area.play(0);
    Sleep(30);  // steps at 0 and 20 ms have run
    area.stop(1);
    EXPECT_FALSE(area.isPlaying());
    EXPECT_EQ(area.stopRequested, 0);
    EXPECT_TRUE(notices.values.empty());
    EXPECT_EQ(frameAt(target, 18, 12), 0);
    // A second stop has no thread to stop and draws nothing.
    target.pixelRow(12)[18] = 3;
    area.stop(1);
    EXPECT_EQ(target.pixel(18, 12), 3);
}

TEST_F(PlaybackTest, PlayWhileRunningDoesNothing)
{
    script("ab");
    area.play(0);
    const unsigned first = area.playThread.threadId;
    area.play(1);
    EXPECT_EQ(area.playThread.threadId, first);
    EXPECT_EQ(area.backupSurface, nullptr);
    area.stop(0);
    // Once stopped it plays again, with its backup this time.
    area.play(1);
    EXPECT_TRUE(area.isPlaying());
    EXPECT_NE(area.backupSurface, nullptr);
    area.stop(0);
}

TEST_F(PlaybackTest, NothingPlaysWithoutATargetOrARelation)
{
    VrAnimationArea unrelated;
    unrelated.attachSurface(&target);
    unrelated.play(0);
    EXPECT_FALSE(unrelated.isPlaying());
    EXPECT_EQ(unrelated.playThread.handle, nullptr);
}

TEST_F(PlaybackTest, DestroyingAPlayingAreaStopsItWithoutNotice)
{
    script("ab");
    auto playing = std::make_unique<VrAnimationArea>();
    playing->attachSurface(&target);
    playing->setRect(VrRect(0, 0, 16, 16));
    playing->relate(&frames);
    playing->relate(&sequence);
    playing->setNotice(1, 5, &notices);
    playing->play(0);
    Sleep(50);
    playing.reset();
    EXPECT_TRUE(notices.values.empty());
}

TEST_F(PlaybackTest, AProcedureThatEndsAtOnceDoesNotHoldPlayUp)
{
    script("ab");
    area.play(0, [](void*) -> unsigned { return 0; });
    area.playThread.wait(INFINITE);
    EXPECT_FALSE(area.isPlaying());
}

TEST_F(PlaybackTest, AStopFromThePlaybackThreadItselfDoesNotWaitForItself)
{
    script("ab");
    area.play(0, [](void* argument) -> unsigned {
        auto* self = static_cast<VrAnimationArea*>(argument);
        self->started.set();
        self->stop(1);
        return 7;
    });
    area.playThread.wait(INFINITE);
    EXPECT_FALSE(area.isPlaying());
}

// The viewport lives in a hidden parent window, as a scene's viewports live
// in the main window; a Space key-down reaches the parent when playback ends.
class HiddenParent : public VrWindow {
public:
    HiddenParent() : VrWindow(nullptr, "AnimationParent") {}
    int showCommand() override { return SW_HIDE; }
    DWORD style() override { return WS_OVERLAPPEDWINDOW; }
};

TEST_F(PlaybackTest, AnEndingAnimationPostsSpaceToTheViewportsParent)
{
    HiddenParent parent;
    ASSERT_TRUE(parent.create());
    VrViewport viewport(parent.handle, "AnimationView", RECT{0, 0, 64, 48});
    ASSERT_TRUE(viewport.createWith(SW_SHOWNORMAL));
    viewport.surface.create(64, 48, kBackground);
    area.attachViewport(&viewport);
    EXPECT_EQ(area.target, &viewport.surface);
    script("ab", 1);
    area.setNotice(1, 0, nullptr);
    area.play(0);
    area.playThread.wait(INFINITE);
    EXPECT_EQ(frameAt(viewport.surface, 8, 8), 1);
    MSG msg{};
    ASSERT_TRUE(PeekMessageA(&msg, parent.handle, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(VK_SPACE));
    EXPECT_EQ(msg.lParam, 0);
    EXPECT_FALSE(PeekMessageA(&msg, parent.handle, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    // The drawn step was handed to the window to repaint.
    RECT dirty{};
    EXPECT_TRUE(GetUpdateRect(viewport.handle, &dirty, FALSE));
    EXPECT_EQ(dirty.left, 8);
}

TEST_F(PlaybackTest, AStepForALayerLeavesTheWindowAlone)
{
    HiddenParent parent;
    ASSERT_TRUE(parent.create());
    VrViewport viewport(parent.handle, "AnimationView", RECT{0, 0, 64, 48});
    ASSERT_TRUE(viewport.createWith(SW_SHOWNORMAL));
    ValidateRect(viewport.handle, nullptr);
    area.attachViewport(&viewport);
    script("a(1,2)");
    VrRect changed(0, 0, 1, 1);
    EXPECT_EQ(area.tickInto(changed), 1);
    EXPECT_EQ(changed.left, 9);
    EXPECT_EQ(changed.top, 10);
    RECT dirty{};
    EXPECT_FALSE(GetUpdateRect(viewport.handle, &dirty, FALSE));
    area.pause(0);
    EXPECT_EQ(area.tickInto(changed), 1);
    EXPECT_TRUE(IsRectEmpty(&changed));
}

TEST_F(PlaybackTest, AStoppedAnimationPostsNothing)
{
    HiddenParent parent;
    ASSERT_TRUE(parent.create());
    VrViewport viewport(parent.handle, "AnimationView", RECT{0, 0, 64, 48});
    ASSERT_TRUE(viewport.createWith(SW_SHOWNORMAL));
    area.attachViewport(&viewport);
    script("ab", 1);  // would end, and tell, at 40 ms
    area.setNotice(1, 0, nullptr);
    area.play(0);
    Sleep(10);
    area.stop(0);
    MSG msg{};
    EXPECT_FALSE(PeekMessageA(&msg, parent.handle, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
}

} // namespace
