/*
 * Builds an AVI file in memory with one video stream. Out appends little-endian fields and opens
 * chunks whose size it patches when they are closed, so chunks must be closed innermost first.
 * writeAvi lays out the header list, then the movi list of frame chunks, recording each chunk's
 * offset, then the idx1 index built from those offsets. packFrame8, packFrameRgb and encodeRle8
 * turn top-down pixels into the stored frame bytes an AviSpec carries. hitretClip draws one clip
 * and encodes it with encodeRle8.
 */
#include "avi_encode.h"

#include <cstring>
#include <string>

namespace vravi {

namespace {

// Byte sink for RIFF data; every multi-byte field is written least significant byte first.
class Out {
public:
    std::vector<std::uint8_t> bytes;

    void u32(std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void u16(std::uint16_t v)
    {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void four(const char* id) { bytes.insert(bytes.end(), id, id + 4); }
    void raw(const std::vector<std::uint8_t>& b) { bytes.insert(bytes.end(), b.begin(), b.end()); }
    // Starts a chunk (or a LIST/RIFF with its form type); returns where its size goes.
    std::size_t open(const char* id, const char* form = nullptr)
    {
        four(id);
        const std::size_t at = bytes.size();
        u32(0);
        if (form)
            four(form);
        return at;
    }
    // The size counts everything after the size field, a form type included. An odd size gets one
    // zero pad byte that this size leaves out, but an enclosing chunk closed later counts it.
    void close(std::size_t at)
    {
        const std::uint32_t size = static_cast<std::uint32_t>(bytes.size() - at - 4);
        std::memcpy(&bytes[at], &size, 4);  // the writer runs on little-endian machines
        if (size & 1)
            bytes.push_back(0);
    }
};

// Row length rounded up to whole 32-bit words: width 5 at 24 bits gives (120 + 31) / 32 * 4 = 16
// bytes, 15 used and one zero pad.
std::size_t strideOf(int width, int bitCount) { return ((static_cast<std::size_t>(width) * bitCount + 31) / 32) * 4; }

} // namespace

// Input row y lands in stored row height - 1 - y. Only width bytes are copied, so pad bytes stay
// zero; indexes must hold width x height bytes.
std::vector<std::uint8_t> packFrame8(int width, int height, const std::vector<std::uint8_t>& indexes)
{
    const std::size_t stride = strideOf(width, 8);
    std::vector<std::uint8_t> out(stride * height, 0);
    for (int y = 0; y < height; ++y)
        std::memcpy(&out[stride * (height - 1 - y)], &indexes[static_cast<std::size_t>(y) * width], width);
    return out;
}

// Each pixel is stored blue, green, red. In 32-bit rows the fourth byte stays zero from the
// initial fill.
std::vector<std::uint8_t> packFrameRgb(int width, int height, int bitCount, const std::vector<std::uint32_t>& pixels)
{
    const std::size_t stride = strideOf(width, bitCount);
    const int bytesPer = bitCount / 8;
    std::vector<std::uint8_t> out(stride * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
            std::uint8_t* q = &out[stride * (height - 1 - y) + static_cast<std::size_t>(x) * bytesPer];
            q[0] = static_cast<std::uint8_t>(p);
            q[1] = static_cast<std::uint8_t>(p >> 8);
            q[2] = static_cast<std::uint8_t>(p >> 16);
        }
    return out;
}

// Emits only encoded runs (count, index) and never absolute mode, so a row of all-different pixels
// costs two bytes a pixel. Row 0,0,0,5 gives 3,0,1,5,0,0. Rows go bottom first to match the
// bottom-up frame.
std::vector<std::uint8_t> encodeRle8(int width, int height, const std::vector<std::uint8_t>& indexes)
{
    std::vector<std::uint8_t> out;
    for (int y = height - 1; y >= 0; --y) {
        const std::uint8_t* row = &indexes[static_cast<std::size_t>(y) * width];
        int x = 0;
        while (x < width) {
            int run = 1;
            // Runs stop at 255 because the count is a single byte.
            while (x + run < width && run < 255 && row[x + run] == row[x])
                ++run;
            out.push_back(static_cast<std::uint8_t>(run));
            out.push_back(row[x]);
            x += run;
        }
        out.push_back(0);
        out.push_back(0);  // end of row
    }
    out.push_back(0);
    out.push_back(1);  // end of picture
    return out;
}

std::vector<std::uint8_t> writeAvi(const AviSpec& spec)
{
    // Only 8-bit clips carry a colour table; colours becomes its entry count in the format header.
    const bool indexed = spec.bitCount == 8;
    const std::uint32_t colours = indexed ? static_cast<std::uint32_t>(spec.palette.size()) : 0;
    const char* frameId = spec.rle8 ? "00dc" : "00db";
    // The largest frame size goes into both the main and the stream header as the suggested buffer
    // size.
    std::size_t largest = 0;
    for (const auto& f : spec.frames)
        largest = f.size() > largest ? f.size() : largest;

    Out o;
    const std::size_t riff = o.open("RIFF", "AVI ");
    const std::size_t hdrl = o.open("LIST", "hdrl");
    const std::size_t avih = o.open("avih");
    o.u32(spec.frameMicros);
    o.u32(0);       // max bytes a second
    o.u32(0);       // padding granularity
    o.u32(0x10);    // has an index
    o.u32(static_cast<std::uint32_t>(spec.frames.size()));
    o.u32(0);       // initial frames
    o.u32(1);       // streams
    o.u32(static_cast<std::uint32_t>(largest));
    o.u32(static_cast<std::uint32_t>(spec.width));
    o.u32(static_cast<std::uint32_t>(spec.height));
    for (int i = 0; i < 4; ++i)
        o.u32(0);
    o.close(avih);
    const std::size_t strl = o.open("LIST", "strl");
    const std::size_t strh = o.open("strh");
    o.four("vids");
    o.u32(spec.rle8 ? 1 : 0);  // handler
    o.u32(0);                  // flags
    o.u16(0);                  // priority
    o.u16(0);                  // language
    o.u32(0);                  // initial frames
    // With the default of 100000 microseconds a frame, 1000000 / 100000 gives 10 frames a second.
    o.u32(spec.frameMicros);   // scale
    o.u32(1000000);            // rate: frames = rate / scale a second
    o.u32(0);                  // start
    o.u32(static_cast<std::uint32_t>(spec.frames.size()));
    o.u32(static_cast<std::uint32_t>(largest));
    o.u32(0xFFFFFFFFu);        // quality
    o.u32(0);                  // sample size
    o.u16(0);
    o.u16(0);
    o.u16(static_cast<std::uint16_t>(spec.width));
    o.u16(static_cast<std::uint16_t>(spec.height));
    o.close(strh);
    const std::size_t strf = o.open("strf");
    // A 40-byte bitmap info header; compression 1 marks RLE8 frames and 0 plain rows.
    o.u32(40);
    o.u32(static_cast<std::uint32_t>(spec.width));
    o.u32(static_cast<std::uint32_t>(spec.height));
    o.u16(1);
    o.u16(static_cast<std::uint16_t>(spec.bitCount));
    o.u32(spec.rle8 ? 1 : 0);
    o.u32(0);  // image size
    o.u32(0);
    o.u32(0);
    o.u32(colours);
    o.u32(0);
    // Palette entries go out blue, green, red, zero, the reverse of their 0x00RRGGBB order.
    for (std::uint32_t c : (indexed ? spec.palette : std::vector<std::uint32_t>{})) {
        o.bytes.push_back(static_cast<std::uint8_t>(c));
        o.bytes.push_back(static_cast<std::uint8_t>(c >> 8));
        o.bytes.push_back(static_cast<std::uint8_t>(c >> 16));
        o.bytes.push_back(0);
    }
    // Closed innermost first, so each enclosing size includes the inner chunks and their pad
    // bytes.
    o.close(strf);
    o.close(strl);
    o.close(hdrl);

    const std::size_t movi = o.open("LIST", "movi");
    const std::size_t moviData = movi + 4;  // index offsets count from the "movi" form type
    std::vector<std::uint32_t> offsets;
    for (const auto& f : spec.frames) {
        // Each offset points at a frame chunk's id. The first frame starts 4 bytes after the form
        // type, so its offset is 4.
        offsets.push_back(static_cast<std::uint32_t>(o.bytes.size() - moviData));
        const std::size_t c = o.open(frameId);
        o.raw(f);
        o.close(c);
    }
    o.close(movi);
    const std::size_t idx1 = o.open("idx1");
    // The index holds the unpadded frame size, as in the chunk header, and marks only the first
    // frame as a key frame.
    for (std::size_t i = 0; i < spec.frames.size(); ++i) {
        o.four(frameId);
        o.u32(i == 0 ? 0x10 : 0);  // key frame
        o.u32(offsets[i]);
        o.u32(static_cast<std::uint32_t>(spec.frames[i].size()));
    }
    o.close(idx1);
    o.close(riff);
    return o.bytes;
}

// Eight frames of 100 ms. The stem covers columns 10 to 13 of rows 3 to 10 plus the offset, with
// index 2 at columns 10 and 13. Head row r spans columns 4 + r to 19 - r and narrows to two edge
// pixels at r = 7. At offset 3 the head ends on row 21, inside the 24 rows. Frames with offset -1
// stay all index 0.
AviSpec hitretClip()
{
    constexpr int kSize = 24;
    AviSpec spec;
    spec.width = kSize;
    spec.height = kSize;
    spec.bitCount = 8;
    spec.rle8 = true;
    spec.frameMicros = 100000;
    // Black ground, the arrow in light yellow with a darker edge.
    spec.palette = {0x000000, 0xFFF0A0, 0xC08020};
    // The arrow points down: a stem and a head, drawn at a vertical offset
    // that bobs 0,1,2,3,2,1; the last two frames blink it off.
    const int bob[] = {0, 1, 2, 3, 2, 1, -1, -1};
    for (int offset : bob) {
        std::vector<std::uint8_t> px(kSize * kSize, 0);
        if (offset >= 0) {
            for (int y = 0; y < 8; ++y)
                for (int x = 10; x < 14; ++x)
                    px[(3 + offset + y) * kSize + x] = (x == 10 || x == 13) ? 2 : 1;
            for (int r = 0; r < 8; ++r) {
                const int y = 11 + offset + r;
                for (int x = 4 + r; x < 20 - r; ++x)
                    px[y * kSize + x] = (x == 4 + r || x == 19 - r || r == 7) ? 2 : 1;
            }
        }
        spec.frames.push_back(encodeRle8(kSize, kSize, px));
    }
    return spec;
}

} // namespace vravi
