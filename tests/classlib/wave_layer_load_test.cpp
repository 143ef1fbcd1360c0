// Loading sounds into a layer: block sizes by format, whole or streamed,
// bad files and their message, and the request flags.
#include <gtest/gtest.h>

#include "mapped_drive.h"
#include "message_box_scope.h"
#include "platform/msgbox.h"
#include "sound_files.h"
#include "vr/Diagnostic.h"
#include "vr/VrWave.h"

namespace {

using namespace vrtest;

class LayerLoadTest : public testing::Test {
protected:
    // Collects the used bytes of each block in list order, for comparison with an expected cut.
    std::vector<DWORD> blockSizes(VrWaveLayer& layer)
    {
        std::vector<DWORD> sizes;
        VrListWalker<VrObjectList<VrWaveLayerBuffer>> walker(layer.blocks);
        while (auto* node = walker.next())
            sizes.push_back(node->object->used);
        return sizes;
    }

    MessageBoxScope boxScope;
    // Files written into drive.folder are opened by their bare names in create.
    MappedDrive drive{'T'};
};

struct SizeCase {
    const char* name;
    unsigned channels, rate, bits;
    std::size_t dataBytes;
    std::vector<DWORD> blocks;
};

class BlockSizes : public LayerLoadTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(BlockSizes, AWholeSoundIsCutIntoOutputBuffers)
{
    const SizeCase& c = GetParam();
    drive.folder.write("s.wav", pcmWave(c.channels, c.rate, c.bits, std::string(c.dataBytes, '\x60')));
    VrWaveLayer layer;
    // The last argument comes back as notifyValue; a whole load leaves no source open and every
    // block ready.
    layer.create("s.wav", VrWaveLayer::kPlaying, nullptr, nullptr, 3);
    EXPECT_EQ(layer.kind, VrWaveLayer::kPcm);
    EXPECT_EQ(blockSizes(layer), c.blocks);
    EXPECT_EQ(layer.ready.count, layer.blocks.count);
    EXPECT_EQ(layer.source, nullptr);
    EXPECT_TRUE(layer.isActive());
    EXPECT_EQ(layer.notifyValue, 3);
}

// The block size scales with the byte rate: 44,100 bytes a second give 8192-byte blocks, four
// times that rate 32768, half of it 4096; 20000 bytes cut as 8192 + 8192 + 3616.
INSTANTIATE_TEST_SUITE_P(Formats, BlockSizes,
                         testing::Values(SizeCase{"Mono22050Sixteen", 1, 22050, 16, 20000, {8192, 8192, 3616}},
                                         SizeCase{"Stereo44100Sixteen", 2, 44100, 16, 70000, {32768, 32768, 4464}},
                                         SizeCase{"Mono22050Eight", 1, 22050, 8, 5000, {4096, 904}},
                                         SizeCase{"Stereo22050Eight", 2, 22050, 8, 9000, {8192, 808}}),
                         [](const testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

// Streaming is turned down here: the streamed bit is cleared while keep stays, and the sound is
// cut into the same three blocks as the table.
TEST_F(LayerLoadTest, ASmallMonoSoundIsLoadedWholeEvenWhenStreamingIsAsked)
{
    drive.folder.write("m.wav", pcmWave(1, 22050, 16, std::string(20000, '\x60')));
    VrWaveLayer layer;
    layer.create("m.wav", VrWaveLayer::kStreamed | VrWaveLayer::kKeep, nullptr, nullptr, 0);
    EXPECT_EQ(layer.feeder, nullptr);
    EXPECT_EQ(layer.flags & VrWaveLayer::kStreamed, 0u);
    EXPECT_NE(layer.flags & VrWaveLayer::kKeep, 0u);
    EXPECT_EQ(layer.blocks.count, 3);
    EXPECT_FALSE(layer.isActive());  // the play bit was not asked
}

// A streamed sound holds only twenty blocks in memory and keeps a feeder and source open; the keep
// bit is dropped, and stop releases feeder, source and blocks.
TEST_F(LayerLoadTest, AStreamedSoundKeepsTwentyBlocksAndItsFileAndIsNeverKept)
{
    drive.folder.write("st.wav", pcmWave(2, 44100, 16, pcmBytes(tone(8192 * 30, 2))));
    VrWaveLayer layer;
    layer.create("st.wav", VrWaveLayer::kStreamed | VrWaveLayer::kKeep, nullptr, nullptr, 0);
    EXPECT_EQ(layer.blocks.count, 20);
    EXPECT_NE(layer.feeder, nullptr);
    EXPECT_NE(layer.source, nullptr);
    EXPECT_EQ(layer.flags & VrWaveLayer::kKeep, 0u);
    layer.stop();
    EXPECT_EQ(layer.feeder, nullptr);
    EXPECT_EQ(layer.source, nullptr);
    EXPECT_EQ(layer.blocks.count, 0);
}

TEST_F(LayerLoadTest, AFileThatIsNoSoundIsReportedAndLeavesTheLayerStopped)
{
    // 48000 Hz is a rate the head reader refuses, so the load reports one message box with the
    // file name and leaves kind kNone with no blocks.
    drive.folder.write("bad.wav", pcmWave(2, 48000, 16, std::string(100, '\x60')));
    VrWaveLayer layer;
    layer.create("bad.wav", VrWaveLayer::kPlaying, nullptr, nullptr, 0);
    EXPECT_EQ(layer.kind, VrWaveLayer::kNone);
    EXPECT_EQ(layer.blocks.count, 0);
    EXPECT_EQ(layer.source, nullptr);
    const auto boxes = platform::headless::messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "VrString class");
    EXPECT_EQ(boxes[0].text, std::string("指定されたファイル") + "bad.wav" +
                                 "は、\nPCM/DVI ADPCM/MP3ファイルではないか、または壊れています。");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_SETFOREGROUND | MB_TASKMODAL));
}

TEST_F(LayerLoadTest, AMissingFileThrowsAfterCancel)
{
    // The scripted Cancel answers the box for the missing file, after which create throws and the
    // layer stays inactive.
    platform::headless::scriptMessageBoxAnswers({IDCANCEL});
    VrWaveLayer layer;
    EXPECT_THROW(layer.create("none.wav", VrWaveLayer::kPlaying, nullptr, nullptr, 0), CannotOpenException);
    EXPECT_FALSE(layer.isActive());
}

TEST_F(LayerLoadTest, LoadingReplacesThePlayingSound)
{
    drive.folder.write("a.wav", pcmWave(2, 44100, 16, std::string(70000, '\x60')));
    drive.folder.write("b.wav", pcmWave(1, 22050, 8, std::string(100, '\x60')));
    VrWaveLayer layer;
    layer.create("a.wav", VrWaveLayer::kPlaying | VrWaveLayer::kLoop, nullptr, nullptr, 0);
    // The second load replaces the first entirely: one 100-byte block, and the first load's loop
    // flag does not carry over.
    layer.create("b.wav", VrWaveLayer::kPlaying, nullptr, nullptr, 0);
    EXPECT_EQ(blockSizes(layer), (std::vector<DWORD>{100}));
    EXPECT_EQ(layer.flags & VrWaveLayer::kLoop, 0u);
}

TEST(WaveRequests, RequestFlagsBecomeLayerFlags)
{
    // Bits 1, 2 and 4 map to play, loop and keep; 0x77 shows that the bits above them, 0x70, pass
    // through unchanged.
    EXPECT_EQ(VrWave::layerFlagsOf(1), VrWaveLayer::kPlaying);
    EXPECT_EQ(VrWave::layerFlagsOf(2), VrWaveLayer::kLoop);
    EXPECT_EQ(VrWave::layerFlagsOf(4), VrWaveLayer::kKeep);
    EXPECT_EQ(VrWave::layerFlagsOf(0x77), VrWaveLayer::kPlaying | VrWaveLayer::kLoop | VrWaveLayer::kKeep | 0x70u);
}

} // namespace
