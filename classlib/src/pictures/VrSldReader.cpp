// SLD pictures: a 1,040-byte header with a 256-colour palette, then LZSS
// data of bottom-up 8-bit rows.
#include <cstring>

#include "bytes.h"
#include "lzss.h"
#include "rest_of_file.h"
#include "vr/VrFile.h"
#include "vr/VrHeap.h"
#include "vr/VrImageReader.h"
#include "vr/VrPalette.h"

using namespace vr::pictures;

namespace {
constexpr SIZE_T kPackedHeaderBytes = sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD);  // 1,064
}

// Until a header is read, the palette is a grey ramp with the static colours put over it, and
// magic already equals kMagic, so isSld depends on headerRead to tell whether attach succeeded.
VrSldReader::VrSldReader() : magic(kMagic), width(0), height(0), reserved(0), headerRead(false)
{
    for (int i = 0; i < 256; ++i)
        palette[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
    VrPalette::putStaticColours(palette);
}

VrSldReader::~VrSldReader() = default;

void VrSldReader::attach(VrFile& f)
{
    if (!f.isOpen())
        return;
    VrImageReader::attach(f);
    BYTE head[kHeaderBytes];
    // The header is read from the remembered start, leaving the file position just past it.
    headerRead = f.read(head, sizeof head) == sizeof head;
    if (!headerRead)
        return;
    magic = get32(head);
    width = LONG(get32(head + 4));
    height = LONG(get32(head + 8));
    reserved = get32(head + 12);
    std::memcpy(palette, head + 16, sizeof palette);
}

bool VrSldReader::isSld() const { return file && headerRead && magic == kMagic; }

void* VrSldReader::toDib(SIZE_T& size)
{
    size = 0;
    if (!file || !file->isOpen() || !isSld())
        return nullptr;
    const vr::pictures::RestOfFile rest(*file);
    return decode(rest.data, rest.size, size);
}

void* VrSldReader::decode(const void* data, SIZE_T size, SIZE_T& packedSize)
{
    packedSize = 0;
    if (width <= 0 || height <= 0)
        return nullptr;
    // Rows are padded to 4 bytes like an 8-bit DIB: a width of 10 and a height of 3 give 12 × 3 =
    // 36 pixel bytes.
    const std::uint64_t area = ((std::uint64_t(width) + 3) & ~std::uint64_t{3}) * std::uint64_t(height);
    // More pixels than the data could ever decode to: not a picture.
    if (area > lzssMaxOutput(size))
        return nullptr;
    // The packed DIB is the 40-byte header, a full 256-entry table and the pixels, the layout
    // VrDib::takePacked reads.
    packedSize = kPackedHeaderBytes + SIZE_T(area);
    BYTE* packed = static_cast<BYTE*>(VrHeap::malloc(packedSize, VrHeap::kZero | VrHeap::kThrow));
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 8;
    std::memcpy(packed, &info, sizeof info);
    // The palette from the file's header, or the grey default, becomes the colour table unchanged.
    std::memcpy(packed + sizeof info, palette, sizeof palette);
    // The data is decoded straight into place; no rows are flipped here.
    lzssDecode(static_cast<const BYTE*>(data), size, packed + kPackedHeaderBytes, SIZE_T(area), LzssLayout::sld);
    return packed;
}
