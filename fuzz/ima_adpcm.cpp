// IMA ADPCM decoding of untrusted blocks: any block align and channel count
// the first bytes ask for, any data length (a partial last block among
// them); the output must be exactly the frames announced.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "vr/VrSoundFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3 || size > (1u << 16))
        return 0;
    const DWORD channels = 1 + (data[0] & 1);
    const DWORD blockAlign = data[1] | ((data[2] & 0x0F) << 8);
    const std::vector<BYTE> coded(data + 3, data + size);
    const DWORD frames = vr::sound::imaAdpcmFrames(static_cast<DWORD>(coded.size()), blockAlign, channels);
    std::vector<std::int16_t> out(frames * channels);
    const DWORD written =
        vr::sound::decodeImaAdpcm(coded.data(), static_cast<DWORD>(coded.size()), blockAlign, channels, out.data());
    if (written != frames)
        __builtin_trap();
    return 0;
}
