// The AVI reader of the animation control and the movie window: the chunk
// walk over untrusted bytes, then every frame drawn in order.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "../platform/movie/avi_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 16))
        return 0;
    auto clip = platform::movie::AviClip::parse(std::vector<std::uint8_t>(data, data + size));
    if (!clip)
        return 0;
    // Keep the work per input small: a few hundred frames of a small picture.
    if (static_cast<std::int64_t>(clip->width) * clip->height > (1 << 16))
        return 0;
    platform::movie::AviCanvas canvas(clip);
    const std::size_t frames = clip->frames.size() < 256 ? clip->frames.size() : 256;
    for (std::size_t i = 0; i < frames; ++i)
        canvas.show(i);
    if (canvas.pixels().size() != static_cast<std::size_t>(clip->width) * clip->height)
        __builtin_trap();
    return 0;
}
