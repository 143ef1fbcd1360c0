// The head of a sound file: which files are taken, with what format and
// data position, and that every reading stays inside the bytes given.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "sound_files.h"
#include "vr/VrSoundFile.h"
#include "vr/VrWave.h"

namespace {

using namespace vrtest;
using vr::sound::readSoundHead;
using vr::sound::SoundHead;

// Appends the extra bytes of an IMA format chunk: a 16-bit length of 2, then the samples per
// block; without them the format is rejected, as the case with no samples per block shows.
std::string imaExtra(unsigned samplesPerBlock)
{
    std::string e;
    put16(e, 2);
    put16(e, samplesPerBlock);
    return e;
}

// dataStart and dataSize are compared only for the PCM and IMA kinds; every other case checks just
// the kind.
struct HeadCase {
    const char* name;
    std::string file;
    int kind;
    DWORD dataStart = 0;
    DWORD dataSize = 0;
};

class HeadTable : public testing::TestWithParam<HeadCase> {};

TEST_P(HeadTable, KindAndDataAreFound)
{
    const std::string& f = GetParam().file;
    // An exact-size copy, so a read past the end is caught by the sanitizer.
    std::vector<BYTE> bytes(f.begin(), f.end());
    // The reader gets at most kHeadBytes of the file, together with the full file size, so data
    // lengths are judged against the size while reads stay inside the head; an empty file gives a
    // head of 0.
    const DWORD head = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), vr::sound::kHeadBytes));
    std::vector<BYTE> headBytes(bytes.begin(), bytes.begin() + head);
    const SoundHead h = readSoundHead(headBytes.data(), head, static_cast<DWORD>(bytes.size()));
    EXPECT_EQ(h.kind, GetParam().kind);
    if (GetParam().kind == VrWaveLayer::kPcm || GetParam().kind == VrWaveLayer::kImaAdpcm) {
        EXPECT_EQ(h.dataStart, GetParam().dataStart);
        EXPECT_EQ(h.dataSize, GetParam().dataSize);
    }
}

// Every case carries the same 100 data bytes, so every accepted case expects a data size of 100.
const std::string k100(100, '\x40');

// With the chunks in front, the 33-byte LIST chunk takes 34 bytes with its pad byte, so data
// starts at 44 + 8 + 34 = 86. An IMA format chunk is 4 bytes longer than a PCM one, which moves
// the data to 48. A data length larger than the file is cut to the 100 bytes present, and a data
// chunk beyond the head or a chunk length beyond the file gives -1.
INSTANTIATE_TEST_SUITE_P(
    Files, HeadTable,
    testing::Values(
        HeadCase{"StereoPcm", pcmWave(2, 44100, 16, k100), VrWaveLayer::kPcm, 44, 100},
        HeadCase{"MonoEightBitPcm", pcmWave(1, 22050, 8, k100), VrWaveLayer::kPcm, 44, 100},
        HeadCase{"ChunksBeforeTheData",
                 riffWave(chunk("fmt ", formatChunk(1, 1, 11025, 2, 16)) + chunk("LIST", std::string(33, 'x')) +
                          chunk("data", k100)),
                 VrWaveLayer::kPcm, 44 + 8 + 34, 100},
        HeadCase{"ADataChunkLongerThanTheFileIsCut",
                 riffWave(chunk("fmt ", formatChunk(1, 2, 44100, 4, 16))) + std::string("data\xff\xff\x00\x00", 8) + k100,
                 VrWaveLayer::kPcm, 44, 100},
        HeadCase{"ImaAdpcm",
                 riffWave(chunk("fmt ", formatChunk(17, 1, 22050, 512, 4, imaExtra(1017))) + chunk("data", k100)),
                 VrWaveLayer::kImaAdpcm, 48, 100},
        HeadCase{"Mp3FrameStart", std::string("\xff\xfb\x92\x64", 4) + k100, VrWaveLayer::kMp3},
        HeadCase{"Mp3WithATagInFront", "ID3\x04" + k100, -1},
        HeadCase{"Mp3OfAnotherRate", std::string("\xff\xfb\x90\x64", 4) + k100, -1},
        HeadCase{"RateTheMixerCannotTake", pcmWave(2, 48000, 16, k100), -1},
        HeadCase{"RateBetweenTheTwoItCan", pcmWave(1, 32000, 16, k100), -1},
        HeadCase{"ThreeChannels", pcmWave(3, 44100, 16, k100), -1},
        HeadCase{"TwentyFourBits", pcmWave(2, 44100, 24, k100), -1},
        HeadCase{"RateZero", pcmWave(2, 0, 16, k100), -1},
        HeadCase{"FormatChunkTooShort",
                 riffWave(chunk("fmt ", formatChunk(1, 2, 44100, 4, 16).substr(0, 14)) + chunk("data", k100)), -1},
        HeadCase{"ImaFormatWithoutSamplesPerBlock",
                 riffWave(chunk("fmt ", formatChunk(17, 1, 22050, 512, 4)) + chunk("data", k100)), -1},
        HeadCase{"ImaStereoBlockOfBrokenGroups",
                 riffWave(chunk("fmt ", formatChunk(17, 2, 22050, 20, 4, imaExtra(13))) + chunk("data", k100)), -1},
        HeadCase{"ImaBlockOnlyAHead",
                 riffWave(chunk("fmt ", formatChunk(17, 1, 22050, 4, 4, imaExtra(1))) + chunk("data", k100)), -1},
        HeadCase{"OtherFormatTag", riffWave(chunk("fmt ", formatChunk(2, 2, 44100, 4, 16)) + chunk("data", k100)),
                 -1},
        HeadCase{"DataBeforeFormat",
                 riffWave(chunk("data", k100) + chunk("fmt ", formatChunk(1, 2, 44100, 4, 16))), -1},
        HeadCase{"DataChunkPastTheHead",
                 riffWave(chunk("fmt ", formatChunk(1, 2, 44100, 4, 16)) + chunk("LIST", std::string(600, 'x')) +
                          chunk("data", k100)),
                 -1},
        HeadCase{"ChunkLengthPastEverything",
                 riffWave(chunk("fmt ", formatChunk(1, 2, 44100, 4, 16))) + "JUNK\xf0\xff\xff\xff" + k100, -1},
        HeadCase{"NotRiff", "RIFX" + pcmWave(2, 44100, 16, k100).substr(4), -1},
        HeadCase{"Empty", std::string(), -1}),
    [](const testing::TestParamInfo<HeadCase>& info) { return info.param.name; });

// Each prefix of n bytes is given as both head and file size; only from n = 48, where the data
// chunk's head is complete, is it taken as IMA, with the data cut to end exactly at n.
TEST(SoundHead, EveryTruncationIsReadInsideItsBytes)
{
    const std::string f =
        riffWave(chunk("fmt ", formatChunk(17, 2, 22050, 1024, 4, imaExtra(1017))) + chunk("data", k100));
    for (std::size_t n = 0; n < f.size(); ++n) {
        std::vector<BYTE> bytes(f.begin(), f.begin() + n);
        const SoundHead h = readSoundHead(bytes.data(), static_cast<DWORD>(n), static_cast<DWORD>(n));
        // Only once the data chunk's head is in does it count as a sound.
        EXPECT_EQ(h.kind, n >= 48 ? VrWaveLayer::kImaAdpcm : -1) << n;
        if (h.kind != -1) {
            EXPECT_EQ(h.dataStart + h.dataSize, n);
        }
    }
}

TEST(SoundHead, ImaSamplesPerBlockComeFromTheBlockAlign)
{
    // Mono 512: (512 - 4) * 2 + 1 = 1017; stereo 1024: (1024 - 8) / 8 * 8 + 1 = 1017; stereo 1020
    // leaves 1012 bytes, not a whole number of 8-byte groups, so 0.
    EXPECT_EQ(vr::sound::imaAdpcmSamplesPerBlock(512, 1), 1017u);
    EXPECT_EQ(vr::sound::imaAdpcmSamplesPerBlock(1024, 2), 1017u);
    EXPECT_EQ(vr::sound::imaAdpcmSamplesPerBlock(1020, 2), 0u);
    // Full blocks and a last partial one of 100 bytes (mono: 193 samples).
    EXPECT_EQ(vr::sound::imaAdpcmFrames(3 * 512 + 100, 512, 1), 3 * 1017u + 193u);
    // Three bytes after the full blocks are fewer than a block head and add no samples.
    EXPECT_EQ(vr::sound::imaAdpcmFrames(3 * 512 + 3, 512, 1), 3 * 1017u);
    // The stereo tail of 29 bytes: the 8 head bytes give 1 frame, two 8-byte groups give 16, and
    // the last 5 bytes, short of a group, give none: 17.
    EXPECT_EQ(vr::sound::imaAdpcmFrames(1024 + 8 + 16 + 5, 1024, 2), 1017u + 17u);
}

} // namespace
