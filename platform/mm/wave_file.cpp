/*
 * Checks the RIFF and WAVE tags, then walks the chunks in memory until a data chunk follows a
 * usable PCM fmt chunk, returning a view into the given bytes rather than a copy. Each chunk
 * length is checked against the bytes left before any body is read, so a short or inconsistent
 * file yields nothing instead of a read past its end.
 */
#include "wave_file.h"

#include <cstring>

namespace platform::audio {

namespace {
std::uint32_t le32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24); }
std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
} // namespace

std::optional<WaveData> parseWave(const std::uint8_t* data, std::size_t size)
{
    if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return std::nullopt;
    bool haveFormat = false;
    WaveData out;
    std::size_t pos = 12;
    // Each chunk needs its 8-byte header of tag and length; room is what follows that header.
    while (size - pos >= 8) {
        const std::uint8_t* head = data + pos;
        const std::size_t room = size - pos - 8;
        const std::size_t length = le32(head + 4);
        const std::uint8_t* body = head + 8;
        if (std::memcmp(head, "fmt ", 4) == 0) {
            if (length < 16 || length > room)
                return std::nullopt;
            const std::uint16_t tag = le16(body);
            const std::uint16_t channels = le16(body + 2);
            const std::uint32_t rate = le32(body + 4);
            const std::uint16_t bits = le16(body + 14);
            if (tag != 1 || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate < 1000 ||
                rate > 192000)
                return std::nullopt;
            out.format = PcmFormat{channels, bits, rate};
            haveFormat = true;
        } else if (std::memcmp(head, "data", 4) == 0) {
            // A data chunk before any fmt chunk is refused, since its frame size is not yet known.
            if (!haveFormat)
                return std::nullopt;
            // A data chunk claiming more than the file holds is cut to what is there: length 1000
            // with 600 bytes left, at 4-byte frames, gives 150 frames.
            const std::size_t bytes = length < room ? length : room;
            out.samples = body;
            out.frames = bytes / out.format.frameBytes();
            return out;
        }
        if (length > room)
            return std::nullopt;
        // Chunks are padded to an even length.
        const std::size_t step = 8 + length + (length & 1);
        // When an odd final chunk lacks its pad byte the walk ends, with no data chunk found.
        if (step > size - pos)
            break;
        pos += step;
    }
    return std::nullopt;
}

} // namespace platform::audio
