// The AVI reader: a bounded walk over the RIFF chunks, then frame drawing.
#include "avi_file.h"

#include <algorithm>
#include <cstring>

#include "platform/files.h"
#include "platform/kernel.h"
#include "platform/resources.h"

namespace platform::movie {

namespace {

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
// Files larger than this are not read whole.
constexpr std::size_t kMaxFileBytes = 256u << 20;
// Deepest LIST nesting followed inside movi, so nesting cannot make movies recurse without bound.
constexpr int kMaxListDepth = 4;

// Little-endian reads; the caller must make sure the bytes are there. The top byte is widened
// before its shift so the shift stays unsigned.
std::uint32_t u32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
bool is(const std::uint8_t* p, const char* four) { return std::memcmp(p, four, 4) == 0; }

struct Chunk {
    const std::uint8_t* id;
    std::size_t data;  // offset of the data
    std::size_t size;  // held to what is there
};

// Calls `each` for every chunk in [begin, end); a chunk that claims more
// than is there is cut to what is there.
template <class Each>
void walk(const std::vector<std::uint8_t>& b, std::size_t begin, std::size_t end, Each each)
{
    // Each chunk is an 8-byte head (id, then size) and its data, padded to an even length.
    // Example: a chunk at 12 claiming 5 bytes has data at 20..24 and the next chunk at 26. A chunk
    // that claims past end is passed cut and ends the walk; `each` returning false ends it too.
    std::size_t at = begin;
    while (at + 8 <= end) {
        const std::size_t claimed = u32(&b[at + 4]);
        const std::size_t data = at + 8;
        const std::size_t size = std::min(claimed, end - data);
        if (!each(Chunk{&b[at], data, size}))
            return;
        if (claimed > end - data)
            return;
        at = data + size + (size & 1);
    }
}

// State gathered while walking hdrl: the frame time from avih and, from the first video stream
// that has a format, its index, scale, rate and compression.
struct Parse {
    const std::vector<std::uint8_t>& b;
    AviClip& clip;
    std::uint32_t avihMicros = 0;
    int stream = -1;  // index of the video stream
    int streams = 0;
    std::uint32_t scale = 0;
    std::uint32_t rate = 0;
    bool haveFormat = false;
    std::uint32_t compression = 0;

    void header(std::size_t begin, std::size_t end)
    {
        walk(b, begin, end, [&](const Chunk& c) {
            if (is(c.id, "avih") && c.size >= 4)
                avihMicros = u32(&b[c.data]);
            else if (is(c.id, "LIST") && c.size >= 4 && is(&b[c.data], "strl"))
                streamList(c.data + 4, c.data + c.size);
            return true;
        });
    }

    void streamList(std::size_t begin, std::size_t end)
    {
        // Every strl list takes the next index, even after the video stream is found, so the index
        // matches the stream's number in the chunk ids.
        const int index = streams++;
        if (stream >= 0)
            return;
        bool video = false;
        walk(b, begin, end, [&](const Chunk& c) {
            // The type is read at offset 0 and, for "vids", scale and rate at 20 and 24; `video`
            // carries over so that only a strf following a video strh is read as the format.
            if (is(c.id, "strh") && c.size >= 28) {
                video = is(&b[c.data], "vids");
                if (video) {
                    scale = u32(&b[c.data + 20]);
                    rate = u32(&b[c.data + 24]);
                }
            } else if (is(c.id, "strf") && video && c.size >= 40) {
                format(c);
                stream = index;
            }
            return true;
        });
    }

    // Reads the bitmap header: size at 0, width 4, height 8, bit count 14, compression 16, colours
    // used 32. A negative height means rows top first; INT32_MIN cannot be negated and becomes 0,
    // which parse refuses.
    void format(const Chunk& c)
    {
        const std::uint8_t* f = &b[c.data];
        const std::uint32_t headerSize = u32(f);
        const std::int32_t w = static_cast<std::int32_t>(u32(f + 4));
        const std::int32_t h = static_cast<std::int32_t>(u32(f + 8));
        clip.bitCount = u16(f + 14);
        compression = u32(f + 16);
        const std::uint32_t used = u32(f + 32);
        clip.width = w;
        clip.topDown = h < 0;
        clip.height = h == INT32_MIN ? 0 : (h < 0 ? -h : h);
        // Colours are read only where they fit in the chunk after the header: 0 or more than 256
        // used means 256, then cut. Each entry is blue, green, red, unused, stored as 0x00RRGGBB.
        if (clip.bitCount == 8 && headerSize >= 40 && headerSize <= c.size) {
            std::size_t colours = used == 0 || used > 256 ? 256 : used;
            colours = std::min(colours, (c.size - headerSize) / 4);
            for (std::size_t i = 0; i < colours; ++i) {
                const std::uint8_t* q = f + headerSize + i * 4;
                clip.palette[i] = (std::uint32_t(q[2]) << 16) | (q[1] << 8) | q[0];
            }
        }
        haveFormat = true;
    }

    // Collects chunks named by the video stream's two-digit number and "db" or "dc" (stream 1:
    // "01db"), going into nested LISTs. The digit test relies on parse refusing streams above 99
    // before this runs.
    void movies(std::size_t begin, std::size_t end, int depth)
    {
        if (depth > kMaxListDepth)
            return;
        walk(b, begin, end, [&](const Chunk& c) {
            if (is(c.id, "LIST") && c.size >= 4) {
                movies(c.data + 4, c.data + c.size, depth + 1);
            } else if (c.id[0] == '0' + stream / 10 && c.id[1] == '0' + stream % 10 &&
                       (std::memcmp(c.id + 2, "db", 2) == 0 || std::memcmp(c.id + 2, "dc", 2) == 0)) {
                // Frames are kept as offsets into the clip's buffer, in file order.
                clip.frames.push_back(AviClip::Frame{c.data, c.size});
            }
            return true;
        });
    }
};

std::shared_ptr<const AviClip> fail(std::string* why, const char* reason)
{
    if (why)
        *why = reason;
    return nullptr;
}

} // namespace

std::shared_ptr<const AviClip> AviClip::parse(std::vector<std::uint8_t> bytes, std::string* why)
{
    if (bytes.size() < 12 || !is(&bytes[0], "RIFF") || !is(&bytes[8], "AVI "))
        return fail(why, "not a RIFF AVI file");
    auto clip = std::make_shared<AviClip>();
    clip->bytes = std::move(bytes);
    const auto& b = clip->bytes;
    // The RIFF size counts from byte 8; the walk ends there or at the buffer's end, whichever
    // comes first.
    const std::size_t end = std::min<std::size_t>(b.size(), std::size_t{8} + u32(&b[4]));
    Parse p{b, *clip};
    std::size_t moviBegin = 0;
    std::size_t moviEnd = 0;
    walk(b, 12, end, [&](const Chunk& c) {
        if (is(c.id, "LIST") && c.size >= 4 && is(&b[c.data], "hdrl")) {
            p.header(c.data + 4, c.data + c.size);
        } else if (is(c.id, "LIST") && c.size >= 4 && is(&b[c.data], "movi") && moviEnd == 0) {
            moviBegin = c.data + 4;
            moviEnd = c.data + c.size;
        }
        return true;
    });
    if (p.stream < 0 || !p.haveFormat)
        return fail(why, "no video stream");
    if (p.stream > 99)
        return fail(why, "too many streams");
    // The product is taken in 64 bits so a huge width and height cannot overflow before the limit
    // check.
    if (clip->width <= 0 || clip->height <= 0 ||
        std::int64_t{clip->width} * clip->height > kMaxPixels)
        return fail(why, "bad frame size");
    if (p.compression == kBiRle8 && clip->bitCount == 8 && !clip->topDown) {
        clip->rle8 = true;
    } else if (p.compression != kBiRgb ||
               (clip->bitCount != 8 && clip->bitCount != 24 && clip->bitCount != 32)) {
        return fail(why, "unsupported frame format");
    }
    // With no movi list both bounds are 0, nothing is walked, and the clip is refused for having
    // no frames.
    p.movies(moviBegin, moviEnd, 0);
    if (clip->frames.empty())
        return fail(why, "no frames");
    // Scale over rate wins over avih. Example: scale 1, rate 15 gives 66666 us, and (66666 + 500)
    // / 1000 rounds to 67 ms; the result is held to 1..60000 ms.
    std::uint64_t micros = p.avihMicros;
    if (p.scale > 0 && p.rate > 0)
        micros = std::uint64_t{p.scale} * 1000000u / p.rate;
    if (micros == 0)
        micros = 66667;  // 15 frames a second
    clip->frameMs = static_cast<std::uint32_t>(std::clamp<std::uint64_t>((micros + 500) / 1000, 1, 60000));
    return clip;
}

void AviClip::drawFrame(std::size_t index, std::uint32_t* canvas) const
{
    if (index >= frames.size() || frames[index].size == 0)
        return;
    const std::uint8_t* d = bytes.data() + frames[index].offset;
    const std::size_t n = frames[index].size;
    const int w = width;
    const int h = height;
    if (rle8) {
        int x = 0;
        // RLE8 comes in byte pairs: a count above 0 repeats the value; a count of 0 with 0 ends
        // the row, 1 ends the picture, 2 moves by the next two bytes, and 3 or more copies that
        // many literal bytes, padded to even.
        int y = 0;  // rows counted from the bottom
        auto put = [&](std::uint8_t v) {
            if (x < w && y < h)
                canvas[static_cast<std::size_t>(h - 1 - y) * w + x] = palette[v];
            // x stops at w, so a run past the row's end is dropped instead of spilling into the
            // next row.
            x = std::min(x + 1, w);
        };
        std::size_t p = 0;
        while (p + 1 < n && y < h) {
            const std::uint8_t count = d[p];
            const std::uint8_t value = d[p + 1];
            p += 2;
            if (count > 0) {
                for (int k = 0; k < count; ++k)
                    put(value);
            } else if (value == 0) {
                x = 0;
                ++y;
            } else if (value == 1) {
                return;
            } else if (value == 2) {
                if (p + 1 >= n)
                    return;
                // A delta moves right and up, as rows count from the bottom, each held to the
                // canvas.
                x = std::min(x + d[p], w);
                y = std::min(y + d[p + 1], h);
                p += 2;
            } else {
                // A literal run is cut to the bytes left; p may then pass n, which ends the loop.
                const std::size_t run = std::min<std::size_t>(value, n - p);
                for (std::size_t k = 0; k < run; ++k)
                    put(d[p + k]);
                p += value + (value & 1);
            }
        }
        return;
    }
    // Rows are padded to 4 bytes. Example: width 3 at 24 bits is 72 bits, (72 + 31) / 32 = 3
    // words, 12 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(w) * bitCount + 31) / 32) * 4;
    if (n < stride * h)
        return;
    for (int row = 0; row < h; ++row) {
        const std::uint8_t* src = d + stride * row;
        // A bottom-up frame stores the lowest row first, so row 0 goes to the canvas's last row.
        std::uint32_t* dst = canvas + static_cast<std::size_t>(topDown ? row : h - 1 - row) * w;
        for (int x = 0; x < w; ++x) {
            if (bitCount == 8) {
                dst[x] = palette[src[x]];
            } else {
                // Each 24- or 32-bit pixel starts blue, green, red; the fourth byte of a 32-bit
                // pixel is not read.
                const std::uint8_t* q = src + x * (bitCount / 8);
                dst[x] = (std::uint32_t(q[2]) << 16) | (q[1] << 8) | q[0];
            }
        }
    }
}

AviCanvas::AviCanvas(std::shared_ptr<const AviClip> clip)
    : clip_(std::move(clip)), pixels_(static_cast<std::size_t>(clip_->width) * clip_->height, 0)
{
}

void AviCanvas::show(std::size_t index)
{
    // Clips from parse have at least one frame, so size() - 1 does not wrap.
    index = std::min(index, clip_->frames.size() - 1);
    if (current_ >= 0 && static_cast<std::size_t>(current_) == index)
        return;
    // Frames build on those before them, so going back clears and redraws from frame 0. Example:
    // at frame 5, show(2) draws 0, 1, 2; show(7) from 5 draws only 6 and 7.
    if (current_ < 0 || index < static_cast<std::size_t>(current_)) {
        std::fill(pixels_.begin(), pixels_.end(), 0u);
        current_ = -1;
    }
    for (std::size_t i = static_cast<std::size_t>(current_ + 1); i <= index; ++i)
        clip_->drawFrame(i, pixels_.data());
    current_ = static_cast<int>(index);
}

std::shared_ptr<const AviClip> loadAviFile(const char* path)
{
    if (path == nullptr)
        return nullptr;
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return nullptr;
    DWORD high = 0;
    const DWORD size = GetFileSize(file, &high);
    std::vector<std::uint8_t> bytes;
    // A file over the size limit, over 4 GiB or not fully read leaves bytes empty, which parse
    // refuses.
    if (size != INVALID_FILE_SIZE && high == 0 && size <= kMaxFileBytes) {
        bytes.resize(size);
        DWORD read = 0;
        if (size > 0 && (!ReadFile(file, bytes.data(), size, &read, nullptr) || read != size))
            bytes.clear();
    }
    CloseHandle(file);
    return AviClip::parse(std::move(bytes));
}

std::shared_ptr<const AviClip> loadAviResource(HMODULE module, LPCSTR nameOrId)
{
    HRSRC found = FindResourceA(module, nameOrId, "AVI");
    if (!found)
        return nullptr;
    const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, found)));
    const DWORD size = SizeofResource(module, found);
    if (!data)
        return nullptr;
    // The resource's bytes are copied into the clip's own buffer.
    return AviClip::parse(std::vector<std::uint8_t>(data, data + size));
}

} // namespace platform::movie
