// IMA ADPCM decoding checked against sox: sox encodes a tone, sox decodes
// it, and ours must give the same samples, for whole files, for a last
// partial block, and through a layer's loading.
#include <gtest/gtest.h>

#include <cstring>

#include "mapped_drive.h"
#include "sound_files.h"
#include "vr/VrSoundFile.h"
#include "vr/VrWave.h"

namespace {

using namespace vrtest;

// The header read from a file, plus the exact bytes of its data chunk.
struct Parsed {
    vr::sound::SoundHead head;
    std::string data;
};

Parsed parse(const std::string& file)
{
    Parsed p;
    // The head reader gets at most kHeadBytes bytes, fewer for a shorter file, and the full file
    // size separately.
    p.head = vr::sound::readSoundHead(reinterpret_cast<const BYTE*>(file.data()),
                                      static_cast<DWORD>(std::min<std::size_t>(file.size(), vr::sound::kHeadBytes)),
                                      static_cast<DWORD>(file.size()));
    // Only a recognised header (kind other than -1) gives dataStart and dataSize worth cutting by;
    // otherwise `data` stays empty.
    if (p.head.kind != -1)
        p.data = file.substr(p.head.dataStart, p.head.dataSize);
    return p;
}

std::vector<std::int16_t> samplesOf(const std::string& bytes)
{
    // A trailing odd byte is dropped; memcpy reads the samples in the machine's byte order.
    std::vector<std::int16_t> v(bytes.size() / 2);
    std::memcpy(v.data(), bytes.data(), v.size() * 2);
    return v;
}

std::vector<std::int16_t> decode(const std::string& data, const vr::sound::SoundHead& h)
{
    // The output is sized from imaAdpcmFrames, and the check below requires decodeImaAdpcm to
    // write exactly that many frames.
    const DWORD frames = vr::sound::imaAdpcmFrames(static_cast<DWORD>(data.size()), h.blockAlign, h.channels);
    std::vector<std::int16_t> out(frames * h.channels);
    const DWORD written = vr::sound::decodeImaAdpcm(reinterpret_cast<const BYTE*>(data.data()),
                                                    static_cast<DWORD>(data.size()), h.blockAlign, h.channels,
                                                    out.data());
    EXPECT_EQ(written, frames);
    return out;
}

class ImaAgainstSox : public testing::TestWithParam<unsigned> {
protected:
    void SetUp() override
    {
        // Tests skip without sox because its output is the reference.
        if (!haveTool("sox"))
            GTEST_SKIP() << "sox is not installed";
        channels = GetParam();
        dir.write("in.wav", pcmWave(channels, 22050, 16, pcmBytes(tone(6000, channels))));
        // sox encodes the PCM tone to IMA ADPCM, then decodes that back to 16-bit PCM, whose
        // samples are what our decoder must match.
        ASSERT_TRUE(run("sox " + dir.file("in.wav") + " -e ima-adpcm " + dir.file("ima.wav")));
        ASSERT_TRUE(run("sox " + dir.file("ima.wav") + " -e signed-integer -b 16 " + dir.file("dec.wav")));
        ima = parse(readAll(dir.file("ima.wav")));
        ASSERT_EQ(ima.head.kind, VrWaveLayer::kImaAdpcm);
        const Parsed dec = parse(readAll(dir.file("dec.wav")));
        ASSERT_EQ(dec.head.kind, VrWaveLayer::kPcm);
        soxSamples = samplesOf(dec.data);
        ASSERT_GT(soxSamples.size(), 0u);
    }

    unsigned channels = 0;
    TempDir dir;
    Parsed ima;
    std::vector<std::int16_t> soxSamples;
};

TEST_P(ImaAgainstSox, WholeBlocksDecodeAsSoxDecodesThem)
{
    const auto ours = decode(ima.data, ima.head);
    // sox stops at the sound's own length, inside the last block.
    ASSERT_GE(ours.size(), soxSamples.size());
    // Our surplus is the rest of the last block, so it must be under one block's frames.
    EXPECT_LT(ours.size() - soxSamples.size(), ima.head.samplesPerBlock * channels);
    EXPECT_TRUE(std::equal(soxSamples.begin(), soxSamples.end(), ours.begin()));
}

TEST_P(ImaAgainstSox, APartialLastBlockDecodesOnlyWhatItHolds)
{
    const DWORD align = ima.head.blockAlign;
    // Mono: a 100-byte tail gives 193 samples; stereo: heads and three
    // groups give 25 frames.
    const DWORD tail = channels == 1 ? 100 : 8 + 3 * 8;
    const DWORD tailFrames = channels == 1 ? 193 : 25;
    // Keeps two whole blocks plus the tail; mono: a 4-byte head gives 1 sample and each further
    // byte 2, so 1 + 96 * 2 = 193; stereo: the heads give 1 frame and each 8-byte group 8, so 1 +
    // 3 * 8 = 25.
    const std::string cut = ima.data.substr(0, 2 * align + tail);
    const auto ours = decode(cut, ima.head);
    const std::size_t frames = 2 * ima.head.samplesPerBlock + tailFrames;
    ASSERT_EQ(ours.size(), frames * channels);
    ASSERT_GE(soxSamples.size(), ours.size());
    // A cut sound must decode as the start of sox's samples.
    EXPECT_TRUE(std::equal(ours.begin(), ours.end(), soxSamples.begin()));
}

TEST_P(ImaAgainstSox, ALayerLoadsTheDecodedSoundAsSixteenBitBlocks)
{
    MappedDrive drive{'T'};
    drive.folder.write("v.wav", readAll(dir.file("ima.wav")));
    VrWaveLayer layer;
    layer.create("v.wav", VrWaveLayer::kPlaying | VrWaveLayer::kStreamed, nullptr, nullptr, 0);
    ASSERT_EQ(layer.kind, VrWaveLayer::kImaAdpcm);
    // The layer was asked for streaming, but IMA ADPCM sound is loaded whole with the flag
    // cleared.
    EXPECT_EQ(layer.flags & VrWaveLayer::kStreamed, 0u);  // never streamed
    std::string pcm;
    VrListWalker<VrObjectList<VrWaveLayerBuffer>> walker(layer.blocks);
    while (auto* node = walker.next()) {
        EXPECT_EQ(node->object->bits, 16u);
        // Each block's bytes, scaled by its factor, fit within one wave buffer.
        EXPECT_LE(node->object->used * node->object->factor, VrWave::kBufferBytes);
        pcm.append(reinterpret_cast<const char*>(node->object->data), node->object->used);
    }
    // The blocks, joined in list order, hold the same samples as a direct decode of the file's
    // data.
    EXPECT_EQ(samplesOf(pcm), decode(ima.data, ima.head));
}

INSTANTIATE_TEST_SUITE_P(Channels, ImaAgainstSox, testing::Values(1u, 2u),
                         [](const testing::TestParamInfo<unsigned>& info) {
                             return info.param == 1 ? std::string("Mono") : std::string("Stereo");
                         });

// Two 4-byte heads and one 8-byte group make 16 bytes, read with blockAlign 16 as 1 + 8 = 9
// frames; 0x44 packs two codes of 4 per byte and 0xCC two of 12.
TEST(ImaAdpcm, AStereoBlockTakesEachChannelFromItsOwnGroups)
{
    // Heads: left 1000 at index 0, right -1000 at index 0. One group: left
    // codes all 4 (up by the step), right codes all 12 (down by it).
    std::string block;
    put16(block, 1000);
    block += std::string("\0\0", 2);
    put16(block, static_cast<unsigned>(-1000) & 0xFFFF);
    block += std::string("\0\0", 2);
    block += std::string(4, '\x44') + std::string(4, '\xCC');
    std::vector<std::int16_t> out(9 * 2);
    ASSERT_EQ(vr::sound::decodeImaAdpcm(reinterpret_cast<const BYTE*>(block.data()), 16, 16, 2, out.data()), 9u);
    EXPECT_EQ(out[0], 1000);
    EXPECT_EQ(out[1], -1000);
    // Codes 4 and 12 differ only in the sign bit, so both channels move their index alike and the
    // right channel mirrors the left at every frame.
    for (int i = 1; i < 9; ++i) {
        EXPECT_GT(out[2 * i], out[2 * i - 2]) << i;
        EXPECT_EQ(out[2 * i + 1], -out[2 * i]) << i;
    }
}

} // namespace
