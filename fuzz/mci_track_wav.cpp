// The CD track reader: a RIFF WAVE walk over untrusted bytes, then the
// conversion to output frames of whatever it accepted.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "../platform/mm/cd_disc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Keep the decoded length small so the fuzzer explores headers, not memory.
    if (size > (1u << 16))
        return 0;
    const std::vector<std::uint8_t> bytes(data, data + size);
    auto pcm = platform::audio::decodeTrackFile(bytes, false);
    if (pcm && pcm->size() % 2 != 0)
        __builtin_trap();  // always whole stereo frames
    return 0;
}
