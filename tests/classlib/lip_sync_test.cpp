// Lip-sync: a wave layer's blocks drive its animation area. An audible block
// starts (or resumes) the animation, a silent one pauses it on its first
// frame, and the end of the sound stops it, from the output thread on a
// thread of its own.
#include <gtest/gtest.h>

#include <memory>

#include "animation_support.h"
#include "audio_backend.h"
#include "platform/audio.h"
#include "platform/msgbox.h"
#include "platform/vclock.h"
#include "vr/VrAnimationArea.h"
#include "vr/VrWave.h"
#include "wave_support.h"

namespace {

using vrtest::frameAt;

class LipSyncTest : public testing::Test {
protected:
    LipSyncTest() : target(32, 32)
    {
        platform::headless::clearMessageBoxes();
        target.create(32, 32, vrtest::kBackground);
        vrtest::makeFrames(frames, 2);
        // The mouth: frame 1 (open) on every tick; frame 0 is the closed one
        // that pausing and stopping show.
        mouth.setScript("b", 0);
        area.attachSurface(&target);
        area.setRect(VrRect(0, 0, 8, 8));
        area.relate(&frames);
        area.relate(&mouth);
        wave.layers[0].animation = &area;
    }
    ~LipSyncTest() override { platform::headless::clearMessageBoxes(); }

    // Until the stop handed to another thread is done.
    bool waitUntilStopped()
    {
        for (int i = 0; i < 100 && (area.isPlaying() || area.pendingStops.load() != 0); ++i) {
            Sleep(10);
        }
        return !area.isPlaying() && area.pendingStops.load() == 0;
    }

    vrtest::AudioBackendScope audio{platform::audio::Backend::Test};
    platform::VirtualClockScope clock{0};
    VrVSurface target;
    VrAnimationSurface frames;
    VrAnimationSequence mouth;
    VrAnimationArea area;
    VrWave wave;
};

TEST_F(LipSyncTest, TheMouthMovesWhileTheVoiceIsHeard)
{
    vrtest::load(wave.layers[0], {vrtest::fullBlock(1000), vrtest::fullBlock(0), vrtest::fullBlock(1000)},
                 VrWaveLayer::kBackup);
    vrtest::mixOnce(wave);
    ASSERT_TRUE(area.isPlaying());
    EXPECT_NE(area.backupSurface, nullptr);
    Sleep(25);
    EXPECT_EQ(frameAt(target, 0, 0), 1);

    vrtest::mixOnce(wave);  // silence: closed and held
    EXPECT_EQ(area.paused, 1);
    EXPECT_EQ(frameAt(target, 0, 0), 0);
    const unsigned thread = area.playThread.threadId;

    vrtest::mixOnce(wave);  // heard again: the same playback goes on
    EXPECT_EQ(area.paused, 0);
    EXPECT_EQ(area.playThread.threadId, thread);
    Sleep(25);
    EXPECT_EQ(frameAt(target, 0, 0), 1);

    // The sound is over: the output thread must not wait for the animation,
    // so it is stopped on a thread of its own, and closes the mouth.
    vrtest::mixOnce(wave);
    ASSERT_TRUE(waitUntilStopped());
    EXPECT_EQ(frameAt(target, 0, 0), 0);
}

TEST_F(LipSyncTest, AnAreaIsNotDestroyedUnderAStopStillPending)
{
    auto voiced = std::make_unique<VrAnimationArea>();
    voiced->attachSurface(&target);
    voiced->setRect(VrRect(0, 0, 8, 8));
    voiced->relate(&frames);
    voiced->relate(&mouth);
    wave.layers[1].animation = voiced.get();
    vrtest::load(wave.layers[1], {vrtest::fullBlock(1000)});
    vrtest::mixOnce(wave);
    ASSERT_TRUE(voiced->isPlaying());
    vrtest::mixOnce(wave);  // the end: the stop goes to a thread of its own
    voiced.reset();         // waits for it
    SUCCEED();
}

TEST_F(LipSyncTest, WithoutTheBackupFlagNothingIsSavedAndAStopHereIsAtOnce)
{
    vrtest::load(wave.layers[0], {vrtest::fullBlock(1000)}, VrWaveLayer::kKeep);
    vrtest::mixOnce(wave);
    ASSERT_TRUE(area.isPlaying());
    EXPECT_EQ(area.backupSurface, nullptr);
    wave.layers[0].finish(0);
    EXPECT_FALSE(area.isPlaying());
    EXPECT_EQ(frameAt(target, 0, 0), 0);
}

TEST_F(LipSyncTest, ASilentStartLeavesTheAnimationAlone)
{
    vrtest::load(wave.layers[0], {vrtest::fullBlock(0), vrtest::fullBlock(0)});
    vrtest::mixOnce(wave);
    EXPECT_FALSE(area.isPlaying());
    EXPECT_EQ(area.paused, 0);
    EXPECT_EQ(target.pixel(0, 0), vrtest::kBackground);
}

} // namespace
