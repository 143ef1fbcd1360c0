// Sounds played through the output on the null device and the virtual
// clock: a streamed file comes out exactly as its samples, a short one ends
// and closes the device, MP3 files decode to their length.
#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <memory>

#include "audio_backend.h"
#include "mapped_drive.h"
#include "platform/audio.h"
#include "platform/kernel.h"
#include "platform/msgbox.h"
#include "platform/vclock.h"
#include "sound_files.h"
#include "vr/VrMp3.h"
#include "vr/VrWave.h"

namespace {

using namespace vrtest;
using platform::audio::Backend;

class WavePlayTest : public testing::Test {
protected:
    void SetUp() override
    {
        platform::headless::clearMessageBoxes();
        clock = std::make_unique<platform::VirtualClockScope>(1000);
        wave = std::make_unique<VrWave>();
        ASSERT_TRUE(wave->deviceAvailable);
    }
    void TearDown() override
    {
        wave.reset();
        clock.reset();
        platform::audio::takeRecording();
        EXPECT_TRUE(platform::headless::messageBoxes().empty());
    }

    // Plays until the device has closed again; what was heard.
    std::vector<std::int16_t> playToTheEnd(const char* name, DWORD flags)
    {
        platform::audio::startRecording();
        wave->play(0, name, nullptr, flags);
        EXPECT_NE(wave->device, nullptr);
        for (int i = 0; i < 2000 && wave->device != nullptr; ++i)
            Sleep(100);
        EXPECT_EQ(wave->device, nullptr);
        return platform::audio::takeRecording();
    }

    // The output mixes in periods, so what is heard ends with the silence
    // that fills the last period after the sound's last sample.
    static void expectSame(const std::vector<std::int16_t>& heard, const std::vector<std::int16_t>& samples)
    {
        const auto first = std::mismatch(heard.begin(), heard.end(), samples.begin(), samples.end());
        ASSERT_GE(heard.size(), samples.size()) << "first difference at sample " << (first.first - heard.begin());
        const auto diff = std::mismatch(samples.begin(), samples.end(), heard.begin());
        EXPECT_TRUE(diff.first == samples.end()) << "first difference at sample " << (diff.first - samples.begin());
        const std::size_t rest = heard.size() - samples.size();
        EXPECT_LT(rest, 2u * 441u);
        EXPECT_TRUE(std::all_of(heard.end() - static_cast<std::ptrdiff_t>(rest), heard.end(),
                                [](std::int16_t v) { return v == 0; }));
    }

    AudioBackendScope audio{Backend::Null};
    MappedDrive drive{'T'};
    std::unique_ptr<platform::VirtualClockScope> clock;
    std::unique_ptr<VrWave> wave;
};

TEST_F(WavePlayTest, AStreamedFileIsHeardExactlyAsItsSamples)
{
    // Longer than the twenty blocks in memory, and not a whole number of them.
    const auto samples = noise(8192 * 25 + 1234, 2);
    drive.folder.write("long.wav", pcmWave(2, 44100, 16, pcmBytes(samples)));
    expectSame(playToTheEnd("long.wav", 0x10), samples);
    EXPECT_FALSE(wave->layers[0].isActive());
    EXPECT_EQ(wave->layers[0].feeder, nullptr);
}

TEST_F(WavePlayTest, AShortStreamedFileEndsAndClosesTheDevice)
{
    const auto samples = noise(8192 * 3 + 100, 2);
    drive.folder.write("short.wav", pcmWave(2, 44100, 16, pcmBytes(samples)));
    expectSame(playToTheEnd("short.wav", 0x10), samples);
}

TEST_F(WavePlayTest, AWholeSoundIsHeardToItsLastSample)
{
    const auto samples = noise(8192 * 2 + 10, 2);
    drive.folder.write("whole.wav", pcmWave(2, 44100, 16, pcmBytes(samples)));
    expectSame(playToTheEnd("whole.wav", 0), samples);
}

TEST_F(WavePlayTest, ALoopingStreamWrapsWithoutAGap)
{
    const auto samples = noise(8192 * 21 + 500, 2);
    drive.folder.write("loop.wav", pcmWave(2, 44100, 16, pcmBytes(samples)));
    platform::audio::startRecording();
    wave->play(1, "loop.wav", nullptr, 0x10 | 2);
    Sleep(10000);  // about 2.5 times round
    EXPECT_TRUE(wave->layers[1].isActive());
    wave->stop();
    const auto heard = platform::audio::takeRecording();
    EXPECT_FALSE(wave->layers[1].isActive());
    ASSERT_GE(heard.size(), 2 * samples.size());
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), heard.begin()));
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), heard.begin() + static_cast<std::ptrdiff_t>(samples.size())));
}

TEST_F(WavePlayTest, StopChannelEndsOnlyAPlayingLayer)
{
    drive.folder.write("loop.wav", pcmWave(2, 44100, 16, pcmBytes(noise(1000, 2))));
    wave->stopChannel(5);  // nothing there
    wave->play(5, "loop.wav", nullptr, 2);
    Sleep(500);
    EXPECT_TRUE(wave->layers[5].isActive());
    wave->stopChannel(5);
    EXPECT_FALSE(wave->layers[5].isActive());
    EXPECT_EQ(wave->layers[5].blocks.count, 0);
    wave->stop();
    EXPECT_EQ(wave->device, nullptr);
}

// ---- MP3 ------------------------------------------------------------------------

class Mp3Test : public testing::Test {
protected:
    void SetUp() override
    {
        if (!haveTool("lame"))
            GTEST_SKIP() << "lame is not installed";
        drive.folder.write("in.wav", pcmWave(2, 44100, 16, pcmBytes(noise(kFrames, 2))));
        ASSERT_TRUE(run("lame --quiet --cbr -b 128 " + drive.folder.file("in.wav") + " " + drive.folder.file("a.mp3")));
        mp3 = readAll(drive.folder.file("a.mp3"));
        ASSERT_GT(mp3.size(), 417u);
    }

    static constexpr std::size_t kFrames = 44100 + 777;
    MappedDrive drive{'T'};
    std::string mp3;
};

TEST_F(Mp3Test, ALameFileDecodesToItsLength)
{
    VrMp3 decoder;
    decoder.create("a.mp3", 4096);  // many reads of the file
    ASSERT_NE(decoder.file, nullptr);
    DWORD bytes = 0;
    for (int i = 0; i < 100; ++i) {
        VrWaveLayerBuffer block;
        block.fillFromMp3(decoder);
        bytes += block.used;
        if (block.used < block.capacity)
            break;
    }
    EXPECT_EQ(bytes / 4, kFrames);
}

TEST_F(Mp3Test, AFileOfTheKnownStartLoadsIntoALayer)
{
    // The engine starts only on a padded first frame; the encoder's first
    // frame (its information frame) is made padded by one byte.
    std::string padded = mp3;
    ASSERT_EQ(static_cast<unsigned char>(padded[2]), 0x90);
    padded[2] = static_cast<char>(0x92);
    padded.insert(417, 1, '\0');
    drive.folder.write("p.mp3", padded);
    VrWaveLayer layer;
    layer.create("p.mp3", VrWaveLayer::kPlaying, nullptr, nullptr, 0);
    ASSERT_EQ(layer.kind, VrWaveLayer::kMp3);
    DWORD bytes = 0;
    VrListWalker<VrObjectList<VrWaveLayerBuffer>> walker(layer.blocks);
    while (auto* node = walker.next())
        bytes += node->object->used;
    EXPECT_EQ(bytes / 4, kFrames);
    EXPECT_EQ(layer.decoder, nullptr);  // all of it fitted in twenty blocks
    EXPECT_EQ(layer.feeder, nullptr);
}

// A mono stream at 22,050 Hz, encoded with its information frame (frame
// count and the encoder's delay and padding).
class Mp3AtAnotherRateTest : public Mp3Test {
protected:
    void SetUp() override
    {
        Mp3Test::SetUp();
        if (IsSkipped())
            return;
        drive.folder.write("half.wav", pcmWave(1, 22050, 16, pcmBytes(noise(kHalfFrames, 1))));
        ASSERT_TRUE(run("lame --quiet -V 9 " + drive.folder.file("half.wav") + " " + drive.folder.file("half.mp3")));
        half = readAll(drive.folder.file("half.mp3"));
        info = std::min(half.find("Xing"), half.find("Info"));
        ASSERT_LT(info, 64u) << "no information frame";
        ASSERT_TRUE(half[info + 7] & 1) << "no frame count";
    }

    // Output frames, and the processor time of this thread that the decode took.
    static std::size_t decode(const std::string& bytes, double& seconds)
    {
        timespec before{};
        timespec after{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
        const auto pcm =
            platform::audio::Mp3Decoder::decodeAll(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
        seconds = static_cast<double>(after.tv_sec - before.tv_sec) + (after.tv_nsec - before.tv_nsec) / 1e9;
        return pcm ? pcm->size() / 2 : 0;
    }

    static constexpr std::size_t kHalfFrames = 22050 + 333;
    std::string half;
    std::size_t info = 0;
};

TEST_F(Mp3AtAnotherRateTest, ComesOutAtTheOutputRateAtItsLength)
{
    double seconds = 0;
    // Linear interpolation holds the last stream frame back: one output frame less.
    EXPECT_NEAR(static_cast<double>(decode(half, seconds)), 2.0 * kHalfFrames, 2.0);
}

TEST_F(Mp3AtAnotherRateTest, AnInformationFrameClaimingAnyLengthCostsNoTime)
{
    std::string damaged = half;
    for (int i = 0; i < 4; ++i)
        damaged[info + 8 + i] = static_cast<char>(i < 3 ? 0xFF : 0xF0);
    double seconds = 0;
    const std::size_t frames = decode(damaged, seconds);
    EXPECT_LT(seconds, 5.0) << "the claimed length was walked";
    // The padding is no longer known to be padding: at most a frame more.
    EXPECT_GE(frames, 2 * kHalfFrames - 2);
    EXPECT_LE(frames, 2 * kHalfFrames + 2 * 1152);
}

} // namespace
