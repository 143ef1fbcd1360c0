// VrBmpWriter: the BMP files the surfaces save. An 8-bit surface writes its
// 1,064-byte BITMAPINFO (header and 256 colours) unchanged after a pixel
// offset of 1078; a 32-bit surface writes its 40-byte header after a pixel
// offset of 54. Nothing is written to a closed file.
#pragma once

#include "platform/api.h"
#include "platform/gdi.h"
#include "platform/win32_types.h"

class VrFile;

class VR_API VrBmpWriter {
public:
    // File header, `info` (40-byte header and 256 entries), then
    // ((width + 3) & ~3) x |height| pixel bytes from `bits`.
    static void write8(VrFile& file, const BITMAPINFO& info, const void* bits);
    // File header, the 40-byte `info`, then width x |height| x 4 bytes.
    static void write32(VrFile& file, const BITMAPINFOHEADER& info, const void* bits);

    // `name` with its extension replaced by ".bmp", opened OPEN_ALWAYS for
    // reading and writing (shared for reading) and written from its start;
    // the file ends where the picture ends, so an older, longer file keeps
    // no stale tail.
    static void save8(const char* name, const BITMAPINFO& info, const void* bits);
    static void save32(const char* name, const BITMAPINFOHEADER& info, const void* bits);

private:
    // Opens the ".bmp" file for a save; the caller writes and calls finish.
    static void openForSave(VrFile& file, const char* name);
    static void finish(VrFile& file);
};
