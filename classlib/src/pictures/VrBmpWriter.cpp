// The BMP files the surfaces save.
#include "vr/VrBmpWriter.h"

#include <cstdlib>

#include "platform/files.h"
#include "vr/VrDib.h"
#include "vr/VrFile.h"
#include "vr/VrPathName.h"

namespace {

// The 8-bit form always writes a full 256-entry colour table, whatever biClrUsed says.
constexpr DWORD kInfo8Bytes = sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD);  // 1,064
constexpr DWORD kOffset8 = sizeof(BITMAPFILEHEADER) + kInfo8Bytes;               // 1,078
constexpr DWORD kOffset32 = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);  // 54

// Top-down (negative) and bottom-up heights give the same row count.
DWORD rowCount(LONG height) { return DWORD(std::labs(long(height))); }

void writeFileHeader(VrFile& file, DWORD fileSize, DWORD pixelOffset)
{
    VrBitmapFileHeader header;
    header.create(fileSize, pixelOffset);
    file.write(header.header, sizeof(BITMAPFILEHEADER));
}

} // namespace

void VrBmpWriter::write8(VrFile& file, const BITMAPINFO& info, const void* bits)
{
    if (!file.isOpen())
        return;
    // 8-bit rows are padded to a multiple of 4 bytes: a width of 5 gives 8 bytes a row, so 10 rows
    // make 80 pixel bytes and a file of 1,158 bytes.
    const DWORD pixels = ((DWORD(info.bmiHeader.biWidth) + 3) & ~3u) * rowCount(info.bmiHeader.biHeight);
    writeFileHeader(file, pixels + kOffset8, kOffset8);
    file.write(&info, kInfo8Bytes);
    file.write(bits, pixels);
}

void VrBmpWriter::write32(VrFile& file, const BITMAPINFOHEADER& info, const void* bits)
{
    if (!file.isOpen())
        return;
    // 32-bit rows are already 4-byte multiples, so the size is simply width × rows × 4 with no
    // padding.
    const DWORD pixels = DWORD(info.biWidth) * rowCount(info.biHeight) * 4;
    writeFileHeader(file, pixels + kOffset32, kOffset32);
    file.write(&info, sizeof info);
    file.write(bits, pixels);
}

void VrBmpWriter::openForSave(VrFile& file, const char* name)
{
    VrPathName path;
    path.set(name);
    path.setExtension(".bmp");
    // OPEN_ALWAYS reuses an existing file, so writing starts back at position 0 and finish must
    // cut off anything an older, longer file left past the new end.
    file.open(path, OPEN_ALWAYS, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL);
    file.setPosition(0);
}

void VrBmpWriter::finish(VrFile& file)
{
    // SetEndOfFile truncates at the current position, which after the writes is the end of the new
    // picture.
    if (file.isOpen())
        SetEndOfFile(file.handle);
    file.close();
}

void VrBmpWriter::save8(const char* name, const BITMAPINFO& info, const void* bits)
{
    VrFile file;
    openForSave(file, name);
    write8(file, info, bits);
    finish(file);
}

void VrBmpWriter::save32(const char* name, const BITMAPINFOHEADER& info, const void* bits)
{
    VrFile file;
    openForSave(file, name);
    write32(file, info, bits);
    finish(file);
}
