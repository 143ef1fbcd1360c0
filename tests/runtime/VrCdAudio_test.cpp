// The CD-audio player over a folder of track files the tests write, on the
// virtual clock: track count, the end position, playing to the end, repeat,
// stop, and the cases that must answer 0.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio_backend.h"
#include "platform/audio.h"
#include "platform/kernel.h"
#include "platform/mm.h"
#include "platform/vclock.h"
#include "test_env.h"
#include "vr/VrCdAudio.h"
#include "wave_writer.h"

namespace {

using platform::audio::Backend;

constexpr std::size_t kSecond = 44100;
constexpr std::size_t kCdFrame = kSecond / 75;

class VrCdAudioTest : public testing::Test {
protected:
    void TearDown() override
    {
        cd.reset();
        platform::audio::takeRecording();
    }

    // Track 1 is a data track (no file); track 2 lasts 2 s and 5 CD frames;
    // track 10 closes the disc.
    void writeDisc()
    {
        dir.write("track02.wav", vrtest::steadyStereoWave(2 * kSecond + 5 * kCdFrame, 1000));
        dir.write("track10.wav", vrtest::steadyStereoWave(kSecond / 2, -1000));
    }

    vrtest::AudioBackendScope audio{Backend::Null};
    platform::VirtualClockScope clock{5000};
    vrtest::TempDir dir;
    // The player finds its track files in the folder VELMORA_CD_DIR names.
    vrtest::EnvironmentScope cdDir{"VELMORA_CD_DIR", dir.path()};
    std::unique_ptr<VrCdAudio> cd = std::make_unique<VrCdAudio>();
};

TEST_F(VrCdAudioTest, PlayBeforeTheTrackCountAnswersZeroWithoutTheDevice)
{
    writeDisc();
    EXPECT_EQ(cd->play(2, 0), 0);
    EXPECT_EQ(cd->deviceId, VrCdAudio::kNoDevice);
    EXPECT_EQ(cd->lastError, 0u);
    EXPECT_EQ(cd->thread.handle, nullptr);
}

TEST_F(VrCdAudioTest, TheTrackCountBoundsTheTracksThatPlay)
{
    writeDisc();
    ASSERT_EQ(cd->readTrackCount(), 1);
    EXPECT_EQ(cd->trackCount, 10);
    EXPECT_EQ(cd->play(11, 0), 0);
    EXPECT_EQ(cd->play(0, 0), 0);
    EXPECT_EQ(cd->deviceId, VrCdAudio::kNoDevice);
}

TEST_F(VrCdAudioTest, NoDiscGivesZeroAndTheErrorText)
{
    EXPECT_EQ(cd->readTrackCount(), 0);
    EXPECT_EQ(cd->trackCount, -1);
    EXPECT_NE(cd->lastError, 0u);
    EXPECT_GT(cd->errorText.length(), 0);
}

TEST_F(VrCdAudioTest, ADataTrackDoesNotCountAsStarted)
{
    writeDisc();
    ASSERT_EQ(cd->readTrackCount(), 1);
    EXPECT_EQ(cd->play(1, 0), 0);
    EXPECT_NE(cd->lastError, 0u);
    EXPECT_EQ(cd->deviceId, VrCdAudio::kNoDevice);
}

TEST_F(VrCdAudioTest, ATrackPlaysFromItsStartToItsEndThenTheDeviceCloses)
{
    writeDisc();
    ASSERT_EQ(cd->readTrackCount(), 1);
    platform::audio::startRecording();
    const DWORD start = GetTickCount();
    ASSERT_EQ(cd->play(2, 0), 1);
    EXPECT_NE(cd->deviceId, VrCdAudio::kNoDevice);
    EXPECT_EQ(cd->isPlaying(), 1);
    // 2 s 5 frames: the length is MSF, the end position TMSF track:00:02:05.
    EXPECT_EQ(cd->trackLength(cd->deviceId, 2), MCI_MAKE_MSF(0, 2, 5));
    EXPECT_EQ(cd->playParams.dwFrom, 2u);
    EXPECT_EQ(cd->playParams.dwTo, MCI_MAKE_TMSF(2, 0, 2, 5));

    cd->thread.wait(INFINITE);
    const DWORD ended = GetTickCount() - start;
    EXPECT_GE(ended, 2067u);
    EXPECT_LE(ended, 3100u) << "the end is looked for once a second";
    EXPECT_EQ(cd->deviceId, VrCdAudio::kNoDevice);
    EXPECT_EQ(cd->lastError, 0u);

    // Only track 2 played (its samples are 1000; track 10's are -1000).
    const auto pcm = platform::audio::takeRecording();
    std::size_t loud = 0;
    for (std::int16_t v : pcm) {
        EXPECT_GE(v, 0);
        loud += v == 1000;
        if (v < 0)
            break;
    }
    EXPECT_EQ(loud, (2 * kSecond + 5 * kCdFrame) * 2);
}

TEST_F(VrCdAudioTest, RepeatPlaysAgainUntilStopWhichTakesEffectWithin100Ms)
{
    writeDisc();
    ASSERT_EQ(cd->readTrackCount(), 1);
    ASSERT_EQ(cd->play(2, 1), 1);
    Sleep(7050);  // three and a half times the track
    EXPECT_EQ(cd->thread.isAlive(), 1);
    EXPECT_NE(cd->deviceId, VrCdAudio::kNoDevice);
    EXPECT_EQ(cd->isPlaying(), 1);
    const DWORD before = GetTickCount();
    cd->stop();
    EXPECT_LE(GetTickCount() - before, 100u);
    EXPECT_EQ(cd->thread.isAlive(), 0);
    EXPECT_EQ(cd->deviceId, VrCdAudio::kNoDevice);
}

TEST_F(VrCdAudioTest, StopWithNothingPlayingReturnsAtOnce)
{
    writeDisc();
    const DWORD before = GetTickCount();
    cd->stop();
    EXPECT_EQ(GetTickCount(), before);
}

TEST_F(VrCdAudioTest, PlayingAnotherTrackStopsTheFirstAndTheObjectGoesWhilePlaying)
{
    writeDisc();
    ASSERT_EQ(cd->readTrackCount(), 1);
    ASSERT_EQ(cd->play(2, 1), 1);
    Sleep(300);
    ASSERT_EQ(cd->play(10, 1), 1);
    EXPECT_EQ(cd->track, 10);
    EXPECT_EQ(cd->playParams.dwTo, MCI_MAKE_TMSF(10, 0, 0, 38));  // 0.5 s rounds up to 38 frames
    Sleep(300);
    cd.reset();  // stops and waits for the play thread
}

} // namespace
