// VrDib's blocks: taking packed and separate pictures, and the sizes derived
// from a header.
#include "vr/VrDib.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/msgbox.h"
#include "vr/Diagnostic.h"
#include "vr/VrHeap.h"
#include "vr/VrString.h"

namespace {

constexpr SIZE_T kInfoBytes = sizeof(BITMAPINFOHEADER);
// The three 4-byte colour masks that a BI_BITFIELDS picture keeps ahead of its colours.
constexpr SIZE_T kMaskBytes = 12;

// Little-endian reads, byte by byte, so the block needs no alignment.
DWORD read32(const BYTE* p) { return DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | DWORD(p[3]) << 24; }
WORD read16(const BYTE* p) { return WORD(p[0] | p[1] << 8); }

bool knownBitCount(WORD bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// A width of zero or less counts as no columns, so every size derived from it is 0.
std::uint64_t widthOf(const BITMAPINFOHEADER& info) { return info.biWidth > 0 ? std::uint64_t(info.biWidth) : 0; }

std::uint64_t rowCountOf(const BITMAPINFOHEADER& info)
{
    const std::int64_t h = info.biHeight;
    // The sign only marks row order; widening to 64 bits lets even the most negative height be
    // negated without overflow.
    return std::uint64_t(h < 0 ? -h : h);
}

// Shown only when pixelBlockSizeOf is asked to report; the unknown depth is then sized as 4 bytes
// a pixel.
void reportColourDepth(WORD bits)
{
    VrString text;
    text.append("colorDepth()がおかしな値を返しました：");
    text.appendUnsigned(bits);
    text.append("\n４バイトデータだと仮定して処理を継続します。");
    MessageBoxA(nullptr, text.text(), "VrString class", MB_SETFOREGROUND | MB_TASKMODAL);
}

} // namespace

VrDib::VrDib() : header(nullptr), colourTable(nullptr), bits(nullptr), bitsSize(0) {}

VrDib::~VrDib() { free(); }

void VrDib::free()
{
    // The colour table lies inside the header's block, so only header and bits are freed;
    // colourTable is just cleared.
    VrHeap::free(header);
    VrHeap::free(bits);
    header = nullptr;
    colourTable = nullptr;
    bits = nullptr;
    bitsSize = 0;
}

int VrDib::colourCountOf(const BITMAPINFOHEADER& info)
{
    // biClrUsed is trusted only when the header is long enough to hold it (at least 36 bytes);
    // otherwise 8 or fewer bits give 2 to the power of the depth, e.g. 4 bits gives 16, and deeper
    // pictures give 0.
    if (info.biSize >= 36 && info.biClrUsed != 0)
        return int(info.biClrUsed - (info.biCompression == BI_BITFIELDS ? 1 : 0));
    return info.biBitCount <= 8 ? 1 << info.biBitCount : 0;
}

SIZE_T VrDib::tableEntriesOf(const BITMAPINFOHEADER& info)
{
    SIZE_T colours;
    // Example: a 16-bit BI_BITFIELDS header with biClrUsed 0 gives 0 colours plus 3 mask entries,
    // i.e. 12 bytes of table.
    if (info.biSize >= 36 && info.biClrUsed != 0)
        colours = info.biClrUsed;
    else
        colours = info.biBitCount <= 8 ? SIZE_T{1} << info.biBitCount : 0;
    // A bit-field picture keeps its three colour masks ahead of the colours.
    return colours + (info.biCompression == BI_BITFIELDS ? kMaskBytes / 4 : 0);
}

SIZE_T VrDib::strideOf(const BITMAPINFOHEADER& info)
{
    const std::uint64_t bitsPerPixel = knownBitCount(info.biBitCount) ? info.biBitCount : 32;
    // Rows are whole DWORDs: a width of 10 at 24 bits is 240 bits, (240 + 31) / 32 × 4 = 32 bytes;
    // unknown depths are sized as 32 bits.
    return SIZE_T((widthOf(info) * bitsPerPixel + 31) / 32 * 4);
}

SIZE_T VrDib::pixelBlockSizeOf(const BITMAPINFOHEADER& info, bool report)
{
    const std::uint64_t rows = rowCountOf(info);
    const std::uint64_t padded = (widthOf(info) + 3) & ~std::uint64_t{3};
    std::uint64_t size;
    switch (info.biBitCount) {
    case 1: size = rows * padded / 8; break;
    case 4: size = rows * padded / 2; break;
    case 8: size = rows * padded; break;
    case 16: size = rows * padded * 2; break;
    case 24: size = rows * padded * 3; break;
    case 32: size = rows * padded * 4; break;
    default:
        if (report)
            reportColourDepth(info.biBitCount);
        size = rows * padded * 4;
        break;
    }
    // A nonzero biSizeImage replaces the estimate even when smaller; the max below still lifts it
    // to stride × rows.
    if (info.biSizeImage != 0)
        size = info.biSizeImage;
    // Narrow 1- and 4-bit rows are padded to 4 bytes, more than the plain
    // count gives; the block always holds every padded row.
    return SIZE_T(std::max<std::uint64_t>(size, std::uint64_t(strideOf(info)) * rows));
}

int VrDib::colourCount() const { return header ? colourCountOf(*header) : 0; }

SIZE_T VrDib::tableEntries() const { return header ? tableEntriesOf(*header) : 0; }

// A depth of 8 or fewer bits, or any nonzero biClrUsed, counts as having a table, even for a
// deeper picture.
bool VrDib::hasColourTable() const { return header && (header->biBitCount < 9 || header->biClrUsed != 0); }

SIZE_T VrDib::stride() const { return header ? strideOf(*header) : 0; }

BYTE* VrDib::pixelAddress(int x, int y) const
{
    if (!header || !bits)
        return nullptr;
    // The column offset is x times whole bytes per pixel; y = 0 means the top row, which a
    // bottom-up picture stores last, at row biHeight - 1.
    const std::int64_t offset = std::int64_t(x) * (header->biBitCount / 8) +
                                std::int64_t(stride()) * (std::int64_t(header->biHeight) - y - 1);
    // An offset before the block or at or past bitsSize gives null instead of an address.
    if (offset < 0 || std::uint64_t(offset) >= bitsSize)
        return nullptr;
    return bits + offset;
}

// Copies a packed info header and colour table into one VrHeap block and returns how many bytes of
// the input it used, so the caller knows where the pixels start; 0 means too short or unknown,
// with nothing allocated.
SIZE_T VrDib::takeHeader(const BYTE* block, SIZE_T size)
{
    if (size < 4)
        return 0;
    if (read32(block) == 12) {
        // The OS/2 core header: 16-bit sizes and RGB triples.
        if (size < 12)
            return 0;
        BITMAPINFOHEADER info{};
        info.biSize = kInfoBytes;
        info.biWidth = read16(block + 4);
        info.biHeight = read16(block + 6);
        info.biPlanes = 1;
        info.biBitCount = read16(block + 10);
        const SIZE_T count = info.biBitCount <= 8 ? SIZE_T{1} << info.biBitCount : 0;
        // An 8-bit core header carries 256 triples, so it needs 12 + 768 = 780 bytes.
        if (12 + 3 * count > size)
            return 0;
        header = static_cast<BITMAPINFOHEADER*>(VrHeap::malloc(kInfoBytes + 4 * count, VrHeap::kZero | VrHeap::kThrow));
        *header = info;
        colourTable = reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(header) + kInfoBytes);
        for (SIZE_T i = 0; i < count; ++i) {
            const BYTE* triple = block + 12 + 3 * i;
            // Core triples are stored blue, green, red, the same order as RGBQUAD, so they copy
            // straight across with a zero fourth byte.
            colourTable[i] = RGBQUAD{triple[0], triple[1], triple[2], 0};
        }
        // Returns the narrow size read from the input, not the widened size allocated.
        return 12 + 3 * count;
    }
    // Headers shorter than 40 bytes are rejected; only the first 40 bytes are read as the header.
    if (size < kInfoBytes || read32(block) < kInfoBytes)
        return 0;
    BITMAPINFOHEADER info;
    std::memcpy(&info, block, kInfoBytes);
    const std::uint64_t entries = tableEntriesOf(info);
    // Example: a 16-bit BI_BITFIELDS header takes 40 + 4 × 3 = 52 bytes.
    const std::uint64_t bytes = kInfoBytes + 4 * entries;
    if (bytes > size)
        return 0;
    header = static_cast<BITMAPINFOHEADER*>(VrHeap::malloc(SIZE_T(bytes), VrHeap::kZero | VrHeap::kThrow));
    std::memcpy(header, block, SIZE_T(bytes));
    // colourTable points past the masks, at the first colour.
    colourTable = reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(header) + kInfoBytes +
                                             (info.biCompression == BI_BITFIELDS ? kMaskBytes : 0));
    return SIZE_T(bytes);
}

// Sizes and allocates a zeroed pixel block for the header already taken, without copying, so
// takePixels fills it from memory and readBmp from a file; on failure the whole picture, header
// included, is freed.
bool VrDib::preparePixels(SIZE_T available, bool report)
{
    const BITMAPINFOHEADER& info = *header;
    const std::uint64_t rows = std::uint64_t(strideOf(info)) * rowCountOf(info);
    // Rows, or an image size, beyond the bytes there are: no picture.
    if (info.biWidth <= 0 || info.biHeight == 0 || rows > available || info.biSizeImage > available) {
        free();
        return false;
    }
    const SIZE_T size = pixelBlockSizeOf(info, report);
    bits = static_cast<BYTE*>(VrHeap::malloc(size, VrHeap::kZero));
    if (!bits) {
        free();
        // The header is freed before throwing, so no half-built picture remains.
        throw NotEnoughMemoryException("VrDib - create");
    }
    bitsSize = size;
    return true;
}

bool VrDib::takePixels(const BYTE* pixels, SIZE_T available, bool report)
{
    if (!preparePixels(available, report))
        return false;
    // At most the bytes available are copied; a block sized larger than the data keeps zeros at
    // its end.
    std::memcpy(bits, pixels, std::min(bitsSize, available));
    return true;
}

void VrDib::takePacked(const void* packed, SIZE_T size)
{
    // Any earlier picture is dropped first, so a failed take leaves the VrDib empty.
    free();
    if (!packed)
        return;
    const BYTE* block = static_cast<const BYTE*>(packed);
    const SIZE_T used = takeHeader(block, size);
    if (used == 0)
        return;
    // The pixels start right after the header and colour table that takeHeader used.
    takePixels(block + used, size - used, true);
}

void VrDib::takeSeparate(const void* headerBlock, SIZE_T headerSize, const void* pixels, SIZE_T pixelSize)
{
    free();
    if (!headerBlock || !pixels)
        return;
    if (takeHeader(static_cast<const BYTE*>(headerBlock), headerSize) == 0)
        return;
    takePixels(static_cast<const BYTE*>(pixels), pixelSize, true);
}
