// The mixer and the output thread: what a mixing pass writes (clipping, the
// doubling of slow sounds, volumes, silence), how layers end or loop, and the
// start/stop protocol against the hand-driven test device on the virtual
// clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "audio_backend.h"
#include "platform/audio.h"
#include "platform/kernel.h"
#include "platform/msgbox.h"
#include "platform/vclock.h"
#include "vr/VrWave.h"
#include "wave_support.h"

namespace {

using platform::audio::Backend;
using vrtest::fullBlock;
using vrtest::kCd;
using vrtest::load;
using vrtest::makeBlock;
using vrtest::Samples;
using Format = vrtest::Format;

class WaveTest : public testing::Test {
protected:
    void SetUp() override { platform::headless::clearMessageBoxes(); }
    void TearDown() override { platform::headless::clearMessageBoxes(); }

    Samples mixOnce(VrWave& wave) { return vrtest::mixOnce(wave); }

    vrtest::AudioBackendScope audio{Backend::Test};
};

// ---- mixing ------------------------------------------------------------------

struct LayerCase {
    Format format;
    std::vector<int> values;
    int volumeLeft = 256;
    int volumeRight = 256;
};

struct MixCase {
    const char* name;
    std::vector<LayerCase> layers;
    Samples expected;  // interleaved left, right
};

class MixTable : public WaveTest, public testing::WithParamInterface<MixCase> {};

TEST_P(MixTable, OnePassWritesTheExpectedSamples)
{
    VrWave wave;
    ASSERT_TRUE(wave.deviceAvailable);
    int i = 0;
    for (const LayerCase& l : GetParam().layers) {
        load(wave.layers[i], {makeBlock(l.format, l.values)});
        wave.layers[i].volumeLeft = l.volumeLeft;
        wave.layers[i].volumeRight = l.volumeRight;
        i += 3;  // any layers, not only the first ones
    }
    EXPECT_EQ(mixOnce(wave), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MixTable,
    testing::Values(
        MixCase{"OneLayerIsCopied", {{kCd, {1000, -1000, 32767, -32768}}}, {1000, -1000, 32767, -32768}},
        MixCase{"TwoFullScaleLayersClip",
                {{kCd, {30000, -30000, 20000, -20000}}, {kCd, {30000, -30000, 20000, -20000}}},
                {32767, -32768, 32767, -32768}},
        MixCase{"LayersAdd", {{kCd, {100, 200}}, {kCd, {-50, 50}}, {kCd, {1000, 1000, 700, 700}}}, {1050, 1250, 700, 700}},
        // Bytes 138, 148, 108 widen to 2560, 5120, -5120.
        MixCase{"SlowEightBitMonoIsDoubledByInterpolation",
                {{{22050, 8, 1}, {138, 148, 108}}},
                {2560, 2560, 3840, 3840, 5120, 5120, 0, 0, -5120, -5120, -5120, -5120}},
        MixCase{"MonoGoesToBothSides", {{{44100, 16, 1}, {300, -7000}}}, {300, 300, -7000, -7000}},
        MixCase{"VolumesScaleAfterAveraging",
                {{{22050, 16, 2}, {1000, -1000, 3001, -3001}, 128, 64}},
                {500, -250, 1000, -501, 1500, -751, 1500, -751}},
        MixCase{"SilenceKeepsItsLength", {{kCd, {5, -5, 10, 0, -10, 3}}}, {0, 0, 0, 0, 0, 0}},
        MixCase{"ASilentLayerBesideAnotherAddsNothing", {{kCd, {9, 9}}, {kCd, {400, -400}}}, {400, -400}}),
    [](const testing::TestParamInfo<MixCase>& info) { return info.param.name; });

TEST_F(WaveTest, ASlowSoundOfAnyRateIsMixedAsDoubled)
{
    VrWave wave;
    auto* b = makeBlock({11025, 16, 1}, {100, 300});
    load(wave.layers[0], {b});
    // Time still advances by the block's factor (four output frames an
    // input frame), the part past the doubled samples being silence.
    EXPECT_EQ(mixOnce(wave), (Samples{100, 100, 200, 200, 300, 300, 300, 300, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(b->rate, 22050u);
}

TEST_F(WaveTest, FormatsTheMixerCannotTakeMakeNoBlock)
{
    // A rate above 22,050 other than 44,100 would double past one output
    // buffer; one above 44,100 would divide by zero.
    for (Format f : {Format{48000, 16, 2}, Format{32000, 16, 1}, Format{44100, 24, 2}, Format{44100, 16, 3},
                     Format{0, 16, 2}, Format{500, 8, 1}}) {
        VrWaveLayerBuffer b;
        EXPECT_EQ(b.create(f.rate, f.bits, f.channels), nullptr) << f.rate << " " << f.bits << " " << f.channels;
        EXPECT_FALSE(VrWaveLayerBuffer::formatFits(f.rate, f.bits, f.channels));
    }
}

TEST_F(WaveTest, BlockSizesFillOneOutputBuffer)
{
    struct Case {
        Format f;
        DWORD capacity;
    };
    for (Case c : {Case{{22050, 16, 1}, 8192}, Case{{44100, 16, 2}, 32768}, Case{{22050, 8, 1}, 4096},
                   Case{{22050, 16, 2}, 16384}, Case{{44100, 8, 1}, 8192}}) {
        VrWaveLayerBuffer b;
        ASSERT_NE(b.create(c.f.rate, c.f.bits, c.f.channels), nullptr);
        EXPECT_EQ(b.capacity, c.capacity);
        EXPECT_EQ(b.capacity * b.factor, VrWave::kBufferBytes);
    }
}

TEST_F(WaveTest, ASoundEndsAfterItsLastBlockUnlessItLoops)
{
    VrWave wave;
    load(wave.layers[0], {fullBlock(1000), fullBlock(2000)});
    load(wave.layers[1], {makeBlock(kCd, {700, 700})}, VrWaveLayer::kLoop);
    EXPECT_EQ(mixOnce(wave)[0], 1700);
    EXPECT_EQ(mixOnce(wave)[0], 2700);
    // The looping layer alone is left; the other has ended and gone.
    const Samples third = mixOnce(wave);
    EXPECT_EQ(third, (Samples{700, 700}));
    EXPECT_EQ(wave.layers[0].blocks.count, 0);
    EXPECT_FALSE(wave.layers[0].isActive());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(mixOnce(wave), (Samples{700, 700}));
    EXPECT_TRUE(wave.layers[1].isActive());
}

TEST_F(WaveTest, AKeptSoundStaysLoadedAfterItsEnd)
{
    VrWave wave;
    load(wave.layers[2], {makeBlock(kCd, {100, 200})}, VrWaveLayer::kKeep);
    mixOnce(wave);
    EXPECT_TRUE(mixOnce(wave).empty());
    EXPECT_EQ(wave.layers[2].blocks.count, 1);
    EXPECT_FALSE(wave.layers[2].isActive());
}

// ---- the output protocol on the test device ----------------------------------------

class WaveProtocolTest : public WaveTest {
protected:
    void SetUp() override
    {
        WaveTest::SetUp();
        clock = std::make_unique<platform::VirtualClockScope>(1000);
        wave = std::make_unique<VrWave>();
        ASSERT_TRUE(wave->deviceAvailable);
    }
    void TearDown() override
    {
        wave.reset();
        clock.reset();
        EXPECT_TRUE(platform::headless::messageBoxes().empty());
        WaveTest::TearDown();
    }

    // Waits until the output thread has handled everything posted to it:
    // on the virtual clock time moves only when it waits for messages.
    static void settle() { Sleep(1); }

    // The first sample of each queued buffer, oldest first.
    static std::vector<int> queuedTags()
    {
        std::vector<int> tags;
        for (const auto& q : platform::audio::queuedWaveBuffers()) {
            std::int16_t v;
            std::memcpy(&v, q.bytes.data(), 2);
            tags.push_back(v);
        }
        return tags;
    }

    static void release()
    {
        ASSERT_TRUE(platform::audio::releaseWaveBuffer());
        settle();
    }

    std::unique_ptr<platform::VirtualClockScope> clock;
    std::unique_ptr<VrWave> wave;
};

TEST_F(WaveProtocolTest, AStartWithNoActiveLayerOpensNothing)
{
    wave->start();
    EXPECT_EQ(wave->device, nullptr);
    EXPECT_TRUE(queuedTags().empty());
}

TEST_F(WaveProtocolTest, EachDoneBufferIsRefilledAndTheLastOnePlaysToItsEnd)
{
    load(wave->layers[4], {fullBlock(100), fullBlock(200), fullBlock(300)});
    wave->start();
    ASSERT_NE(wave->device, nullptr);
    EXPECT_EQ(queuedTags(), (std::vector<int>{100, 200}));
    release();
    EXPECT_EQ(queuedTags(), (std::vector<int>{200, 300}));
    // The mix for the buffer just done is empty, but the other one still
    // plays: the device stays open until it is done.
    release();
    EXPECT_EQ(queuedTags(), (std::vector<int>{300}));
    EXPECT_NE(wave->device, nullptr);
    release();
    EXPECT_TRUE(queuedTags().empty());
    EXPECT_EQ(wave->device, nullptr);
}

TEST_F(WaveProtocolTest, ASoundStartedWhileOneBufferRanDryFillsItAgain)
{
    load(wave->layers[0], {fullBlock(100), fullBlock(200), fullBlock(300)});
    wave->start();
    release();
    release();  // buffer 1 ran dry, buffer 2 (block 3) still plays
    load(wave->layers[1], {fullBlock(4000), fullBlock(5000)});
    wave->start();  // the device is open: nothing more here
    EXPECT_EQ(queuedTags(), (std::vector<int>{300}));
    release();  // both buffers are filled again
    EXPECT_EQ(queuedTags(), (std::vector<int>{4000, 5000}));
}

TEST_F(WaveProtocolTest, AStopFinishesEveryPlayingLayerAndClosesTheDevice)
{
    load(wave->layers[0], {fullBlock(100)}, VrWaveLayer::kLoop);
    load(wave->layers[9], {fullBlock(200)}, VrWaveLayer::kLoop);
    wave->start();
    ASSERT_EQ(queuedTags().size(), 2u);
    wave->stop();
    settle();  // the notices of the reset buffers arrive after the close
    EXPECT_EQ(wave->device, nullptr);
    EXPECT_TRUE(queuedTags().empty());
    EXPECT_FALSE(wave->layers[0].isActive());
    EXPECT_EQ(wave->layers[9].blocks.count, 0);

    load(wave->layers[3], {fullBlock(700), fullBlock(800)});
    wave->start();
    EXPECT_EQ(queuedTags(), (std::vector<int>{700, 800}));
}

TEST_F(WaveProtocolTest, AnEmptyFirstMixLeavesNoDeviceOpen)
{
    load(wave->layers[0], {makeBlock(kCd, {})});
    wave->start();
    EXPECT_EQ(wave->device, nullptr);
}

} // namespace
