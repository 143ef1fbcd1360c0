// VrDib: a device-independent picture in memory - a BITMAPINFOHEADER with
// its colour table in one block and the pixels (rows bottom-up, each padded
// to 4 bytes) in another. Loaders make one on the stack, fill it from a
// picture file (BMP, MCG, SLD or an image plug-in) or a module resource, and
// hand it to a surface.
//
// A picture is recognised by its content, never by its file name. Bytes
// that do not describe a picture the file can hold leave the VrDib empty
// (all three members null), the same as an unknown format.
#pragma once

#include "platform/api.h"
#include "platform/gdi.h"
#include "platform/win32_types.h"

class VrFile;
class VrPathName;

class VR_API VrDib {
public:
    VrDib();
    // Frees both blocks.
    virtual ~VrDib();
    VrDib(const VrDib&) = delete;
    VrDib& operator=(const VrDib&) = delete;

    // Replaces the picture by the one read from the open file at its
    // current position: BMP, then MCG, then SLD, then the image plug-ins.
    // A file in no known format (or one that cannot hold what its header
    // describes) leaves the VrDib empty.
    void create(VrFile& file);
    // A non-empty name is opened (VrFile::openByName, read only) and read by
    // create; an empty or null name asks for a file with the open dialog,
    // and a cancelled dialog leaves the VrDib empty.
    void loadNamed(const char* name);
    void loadFile(const VrPathName& name);
    // A name above 0xFFFF is a file name (loadNamed). Otherwise it is a
    // resource id of `module` (null: the program): an RT_BITMAP resource is
    // taken as a packed DIB, else an "RCG" resource is decoded as MCG. A
    // missing resource leaves the VrDib unchanged.
    void load(const char* name, HMODULE module);

    // Frees the old picture, then copies a packed DIB (header, colour
    // table, pixels in one block of `size` bytes). Null does nothing more.
    // A 12-byte core header is widened to a 40-byte one. A block that does
    // not hold the header's table and padded rows (or its image size) leaves
    // the VrDib empty; the rest of a larger pixel block is zero. A pixel
    // block that cannot be had throws NotEnoughMemoryException("VrDib -
    // create").
    void takePacked(const void* packed, SIZE_T size);
    // The same from a header block (header and colour table) and a separate
    // pixel block; either null does nothing after the free.
    void takeSeparate(const void* headerBlock, SIZE_T headerSize, const void* pixels, SIZE_T pixelSize);
    // Frees both blocks and clears the members.
    void free();

    bool empty() const { return header == nullptr; }
    LONG width() const { return header ? header->biWidth : 0; }
    LONG height() const { return header ? header->biHeight : 0; }
    WORD bitCount() const { return header ? header->biBitCount : 0; }
    // Colours of the table (see tableEntries for the words that follow the
    // header); 0 when empty.
    int colourCount() const;
    SIZE_T tableEntries() const;
    bool hasColourTable() const;
    // Row y counted from the top; null when empty or outside the block.
    BYTE* pixelAddress(int x, int y) const;
    // Bytes of one padded row.
    SIZE_T stride() const;

    // The derived sizes of any header.
    static int colourCountOf(const BITMAPINFOHEADER& info);
    // 4-byte words that follow the 40-byte header: the colours, and the
    // three colour masks of a BI_BITFIELDS picture.
    static SIZE_T tableEntriesOf(const BITMAPINFOHEADER& info);
    // Bytes of one row, padded to 4.
    static SIZE_T strideOf(const BITMAPINFOHEADER& info);
    // The pixel block the header asks for: its image size, else the rows;
    // never less than stride x |height|. A bit count other than 1, 4, 8,
    // 16, 24 and 32 shows the colour-depth box when `report` is set and is
    // counted as 4 bytes a pixel.
    static SIZE_T pixelBlockSizeOf(const BITMAPINFOHEADER& info, bool report);

    BITMAPINFOHEADER* header;  // header and colour table, one owned block
    RGBQUAD* colourTable;      // inside `header`'s block
    BYTE* bits;                // owned pixel block
    SIZE_T bitsSize;           // bytes of `bits`, so that readers stay inside

private:
    // The header and table of a packed block (core headers widened) into a
    // new header block; the bytes they took from `block`, or 0 when the
    // block cannot hold them (nothing is then kept).
    SIZE_T takeHeader(const BYTE* block, SIZE_T size);
    // Allocates the zero-filled pixel block the header asks for when
    // `available` bytes hold its rows; else frees everything (false).
    bool preparePixels(SIZE_T available, bool report);
    bool takePixels(const BYTE* pixels, SIZE_T available, bool report);
    void readBmp(VrFile& file);
};

// The 14-byte BMP file header, owned; null when there is none.
class VR_API VrBitmapFileHeader {
public:
    VrBitmapFileHeader();
    virtual ~VrBitmapFileHeader();
    VrBitmapFileHeader(const VrBitmapFileHeader&) = delete;
    VrBitmapFileHeader& operator=(const VrBitmapFileHeader&) = delete;

    // {"BM", fileSize, 0, 0, pixelOffset}; an allocation failure throws
    // NotEnoughMemoryException("VrBitmapFileHeader - create").
    void create(DWORD fileSize, DWORD pixelOffset);
    // Nothing for a closed file; else 14 bytes from offset 0, kept only
    // when the type is "BM" (the header is null otherwise).
    void read(VrFile& file);
    void free();

    BITMAPFILEHEADER* header;
};
