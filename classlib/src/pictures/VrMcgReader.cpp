// MCG pictures: a 64-byte header, optional colour masks, a palette of any
// length and LZSS data of top-down rows.
#include "vr/VrImageReader.h"

#include <algorithm>
#include <cstring>

#include "bytes.h"
#include "lzss.h"
#include "rest_of_file.h"
#include "vr/VrDib.h"
#include "vr/VrFile.h"
#include "vr/VrHeap.h"

using namespace vr::pictures;

namespace {

constexpr SIZE_T kMaskBytes = 12;

// Puts the file position back when the reader's look at the file ends.
class PositionKeeper {
public:
    explicit PositionKeeper(VrFile& file) : file(file), saved(file.position()) {}
    ~PositionKeeper() { file.setPosition(saved); }

private:
    VrFile& file;
    DWORD saved;
};

} // namespace

VrMcgReader::~VrMcgReader() = default;

void VrMcgReader::attach(VrFile& f) { VrImageReader::attach(f); }

bool VrMcgReader::isMcg()
{
    if (!file || !file->isOpen())
        return false;
    BYTE magic[4] = {};
    file->setPosition(start);
    const DWORD got = file->read(magic, sizeof magic);
    file->setPosition(start);
    return got == sizeof magic && get32(magic) == kMagic;
}

void* VrMcgReader::readAll(SIZE_T& size)
{
    size = 0;
    if (!file || !file->isOpen())
        return nullptr;
    const vr::pictures::RestOfFile rest(*file);
    return decode(rest.data, rest.size, size);
}

void* VrMcgReader::decode(const void* source, SIZE_T size, SIZE_T& packedSize)
{
    packedSize = 0;
    const BYTE* data = static_cast<const BYTE*>(source);
    if (!data || size < kHeaderBytes || get32(data) != kMagic)
        return nullptr;
    const LONG width = LONG(get32(data + 28));
    const LONG height = LONG(get32(data + 32));
    const WORD bitCount = get16(data + 36);
    const DWORD decodedSize = get32(data + 40);
    const DWORD entries = get32(data + 44);
    const DWORD compression = get32(data + 52);
    const SIZE_T masks = compression == BI_BITFIELDS ? kMaskBytes : 0;

    // What the header describes must fit in what the data holds.
    if (size < kHeaderBytes + masks || entries > (size - kHeaderBytes - masks) / 4)
        return nullptr;
    const SIZE_T palette = SIZE_T{4} * entries;
    if (width <= 0 || height <= 0)
        return nullptr;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return nullptr;
    // A DIB of 8 or fewer bits needs colours; a palette of none cannot be one.
    if (bitCount <= 8 && entries == 0)
        return nullptr;
    BITMAPINFOHEADER info{};
    info.biSize = sizeof(BITMAPINFOHEADER);
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = bitCount;
    info.biCompression = compression;
    info.biClrUsed = entries;
    const SIZE_T stride = VrDib::strideOf(info);
    const SIZE_T compressedSize = size - kHeaderBytes - masks - palette;
    if (std::uint64_t(stride) * std::uint64_t(height) > decodedSize || decodedSize > lzssMaxOutput(compressedSize))
        return nullptr;

    packedSize = sizeof(BITMAPINFOHEADER) + masks + palette + decodedSize;
    BYTE* packed = static_cast<BYTE*>(VrHeap::malloc(packedSize, VrHeap::kZero | VrHeap::kThrow));
    BYTE* pixels = packed + sizeof(BITMAPINFOHEADER) + masks + palette;
    lzssDecode(data + kHeaderBytes + masks + palette, compressedSize, pixels, decodedSize, LzssLayout::mcg);

    std::memcpy(packed, &info, sizeof info);
    // Masks and palette are taken from where they lie, ahead of the data.
    std::memcpy(packed + sizeof(BITMAPINFOHEADER), data + kHeaderBytes, masks + palette);

    // Top-down rows become the DIB's bottom-up ones; the row count is the
    // height's low 16 bits, as the files have always been read.
    const SIZE_T rows = SIZE_T(height) & 0xFFFF;
    BYTE* swap = static_cast<BYTE*>(VrHeap::malloc(stride, VrHeap::kThrow));
    for (SIZE_T i = 0; i < rows / 2; ++i) {
        BYTE* a = pixels + i * stride;
        BYTE* b = pixels + (rows - 1 - i) * stride;
        std::memcpy(swap, a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, swap, stride);
    }
    VrHeap::free(swap);

    // The fourth bytes are the palette's flags in the file, not colours.
    RGBQUAD* colours = reinterpret_cast<RGBQUAD*>(packed + sizeof(BITMAPINFOHEADER) + masks);
    for (DWORD i = 0; i < entries; ++i)
        colours[i].rgbReserved = 0;
    return packed;
}

void VrMcgReader::readPaletteFlags(int* table)
{
    std::fill(table, table + 256, 0);
    if (!isMcg())
        return;
    PositionKeeper keep(*file);
    BYTE head[kHeaderBytes];
    file->setPosition(start);
    if (file->read(head, sizeof head) != sizeof head)
        return;
    // The table has room for 256 flags; a longer palette has no more.
    const DWORD count = std::min<DWORD>(get32(head + 44), 256);
    BYTE entries[256 * 4];
    const DWORD got = file->read(entries, count * 4) / 4;
    for (DWORD i = 0; i < got; ++i)
        table[i] = entries[i * 4 + 3];
}

int VrMcgReader::colourCount()
{
    if (!isMcg())
        return 0;
    PositionKeeper keep(*file);
    BYTE head[kHeaderBytes];
    file->setPosition(start);
    if (file->read(head, sizeof head) != sizeof head)
        return 0;
    return int(get32(head + 44));
}

void VrMcgReader::readPalette(void* buffer)
{
    const int count = colourCount();
    if (count <= 0)
        return;
    PositionKeeper keep(*file);
    file->setPosition(start + kHeaderBytes);
    file->read(buffer, DWORD(count) * 4);
}

void VrMcgReader::writePalette(const void* entries, int count)
{
    if (count <= 0 || !isMcg())
        return;
    PositionKeeper keep(*file);
    file->setPosition(start + kHeaderBytes);
    file->write(entries, DWORD(count) * 4);
}
