// Internal: the one AVI reader of the platform layer, shared by the
// animation control and the movie window. It takes the first video stream of
// a RIFF AVI file held in memory: uncompressed frames of 8 (with colour
// table), 24 or 32 bits, or RLE8 frames. Every read is bounded by the bytes
// it was given; a file it cannot play gives no clip.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32_types.h"

namespace platform::movie {

class AviClip {
public:
    // Frames larger than this many pixels are refused (a 2048 x 2048 clip).
    static constexpr std::int64_t kMaxPixels = 2048 * 2048;
    // Null, with the reason in `why` when given, for anything it cannot play.
    static std::shared_ptr<const AviClip> parse(std::vector<std::uint8_t> bytes, std::string* why = nullptr);

    int width = 0;
    int height = 0;
    int bitCount = 0;
    bool rle8 = false;
    bool topDown = false;          // uncompressed rows top row first
    std::uint32_t frameMs = 0;     // time of one frame, 1 ms or more
    std::array<std::uint32_t, 256> palette{};  // 0x00RRGGBB
    struct Frame {
        std::size_t offset;  // into `bytes`
        std::size_t size;
    };
    std::vector<Frame> frames;
    std::vector<std::uint8_t> bytes;

    // Draws frame `index` over `canvas` (width x height pixels 0x00RRGGBB,
    // top row first). An RLE8 frame changes only the pixels it codes; an
    // empty frame repeats the one before; an uncompressed frame too short for
    // the picture changes nothing.
    void drawFrame(std::size_t index, std::uint32_t* canvas) const;
};

// The frames of a clip in order, as a player shows them: frame n is the
// frames 0..n drawn in turn, so RLE8 deltas land on what came before.
class AviCanvas {
public:
    explicit AviCanvas(std::shared_ptr<const AviClip> clip);

    // Shows frame `index` (held to the last frame); going back starts again
    // from frame 0 on a black canvas.
    void show(std::size_t index);
    int current() const { return current_; }
    const std::shared_ptr<const AviClip>& clip() const { return clip_; }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }

private:
    std::shared_ptr<const AviClip> clip_;
    std::vector<std::uint32_t> pixels_;
    int current_ = -1;
};

// A clip from a file (a Windows-form path of the platform layer) or from a
// module's "AVI" resource; null when it cannot be read or played.
std::shared_ptr<const AviClip> loadAviFile(const char* path);
std::shared_ptr<const AviClip> loadAviResource(HMODULE module, LPCSTR nameOrId);

} // namespace platform::movie
