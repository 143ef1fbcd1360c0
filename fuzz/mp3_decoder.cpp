// The MP3 decoder over arbitrary bytes: the stream fed in pieces and read
// into small buffers, as a sound layer takes it, then decoded whole, as a CD
// track is. The first byte sets the size of the pieces, the next two the
// room of each read (in frames); the rest is the stream. A read never writes
// beyond its room, nothing comes after a stream error, and a whole decode is
// whole stereo frames. (How much a damaged stream yields depends on how it
// was fed: the library resynchronises on what it has, so the streamed and
// the whole decode are not compared.)
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "max_len.h"
#include "platform/audio.h"

namespace {

constexpr std::int16_t kGuard = 0x5A5A;
constexpr std::size_t kGuardValues = 64;
// Whole files of up to 64 KB behind the three bytes of feeding pattern.
constexpr std::size_t kMaxInput = 3 + (std::size_t{1} << 16);

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzmaxlen::setDefault(argc, argv, kMaxInput);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3 || size > kMaxInput)
        return 0;
    const std::size_t piece = 1 + std::size_t{data[0]} * 16;
    const std::size_t room = 1 + ((data[1] | (data[2] << 8)) & 0x1FFF);
    const std::uint8_t* stream = data + 3;
    const std::size_t length = size - 3;

    platform::audio::Mp3Decoder decoder;
    std::vector<std::int16_t> out(room * 2 + kGuardValues, kGuard);
    for (std::size_t at = 0; at < length && decoder.ok(); at += piece) {
        decoder.feed(stream + at, std::min(piece, length - at));
        while (const std::size_t frames = decoder.read(out.data(), room)) {
            if (frames > room)
                __builtin_trap();
        }
        if (std::any_of(out.end() - kGuardValues, out.end(), [](std::int16_t v) { return v != kGuard; }))
            __builtin_trap();
    }
    if (!decoder.ok() && decoder.read(out.data(), room) != 0)
        __builtin_trap();

    const auto whole = platform::audio::Mp3Decoder::decodeAll(stream, length);
    if (whole && (whole->empty() || whole->size() % 2 != 0))
        __builtin_trap();
    return 0;
}
