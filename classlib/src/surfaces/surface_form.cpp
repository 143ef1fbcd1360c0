/*
 * Checks the header of a tagged surface form before anything is allocated. The shared check reads
 * a 40-byte BITMAPINFOHEADER and bounds its fields. Each depth then adds its own rules and counts
 * the pixel bytes. It rewinds to the header and accepts only if the file still holds the header,
 * any colour table and those pixels.
 */
#include "surface_form.h"

#include <cstdlib>

#include "platform/gdi.h"
#include "vr/VrFile.h"

namespace vr::surface_form {

namespace {

// Larger sides than any picture of the game, small enough that no size
// computed from them overflows.
constexpr LONG kLargestSide = 32768;

// Fails without reading when fewer bytes remain than a header. Accepts only a 40-byte,
// uncompressed, one-plane header with width 1 to 32768 and a nonzero height of magnitude at most
// 32768.
bool readHeader(VrFile& file, BITMAPINFOHEADER& info)
{
    if (file.bytesLeft() < sizeof info) {
        return false;
    }
    if (file.read(&info, sizeof info) != sizeof info) {
        return false;
    }
    return info.biSize == sizeof info && info.biWidth > 0 && info.biWidth <= kLargestSide && info.biHeight != 0 &&
           std::labs(info.biHeight) <= kLargestSide && info.biPlanes == 1 && info.biCompression == BI_RGB;
}

}  // namespace

bool peekHeader8(VrFile& file, SIZE_T& pixelBytes)
{
    const DWORD start = file.position();
    BITMAPINFOHEADER info{};
    if (!readHeader(file, info) || info.biBitCount != 8 || (info.biClrUsed != 0 && info.biClrUsed != 256)) {
        return false;
    }
    // Rows are padded to four bytes: width 10 and height -5 give 12 x 5 = 60 pixel bytes.
    pixelBytes = static_cast<SIZE_T>((info.biWidth + 3) & ~3) * static_cast<SIZE_T>(std::labs(info.biHeight));
    file.setPosition(start);
    return file.bytesLeft() >= sizeof info + 256 * sizeof(RGBQUAD) + pixelBytes;
}

bool peekHeader32(VrFile& file, SIZE_T& pixelBytes)
{
    const DWORD start = file.position();
    BITMAPINFOHEADER info{};
    if (!readHeader(file, info) || info.biBitCount != 32 || info.biHeight < 0 || info.biClrUsed != 0) {
        return false;
    }
    pixelBytes = static_cast<SIZE_T>(info.biWidth) * static_cast<SIZE_T>(info.biHeight) * 4;
    file.setPosition(start);
    return file.bytesLeft() >= sizeof info + pixelBytes;
}

}  // namespace vr::surface_form
