// Readers of the engine's own compressed picture formats at a file
// position. Both formats hold LZSS-compressed pixels with a 4,096-byte ring;
// MCG keeps the rows top-down with a header, colour masks and a palette of
// any length, SLD keeps bottom-up 8-bit rows after a 256-colour palette.
//
// Decoding is bounded on both sides: every byte taken from the input is
// checked against its end, and output stops at the pixel area's end.
// Decoded pictures are packed DIB blocks (header, masks, palette, pixels)
// from VrHeap that the caller frees with VrHeap::free.
#pragma once

#include "platform/api.h"
#include "platform/gdi.h"
#include "platform/win32_types.h"

class VrFile;

class VR_API VrImageReader {
public:
    VrImageReader();
    virtual ~VrImageReader();
    VrImageReader(const VrImageReader&) = delete;
    VrImageReader& operator=(const VrImageReader&) = delete;

    // Nothing for a closed file; else keeps the file and its position.
    virtual void attach(VrFile& file);
    virtual int formatId() = 0;
    // The reader's own check of the bytes at `start`.
    virtual bool recognised() = 0;
    // The decoded picture, or null.
    virtual void* decodeFile(SIZE_T& size) = 0;

    VrFile* file;  // not owned; null while nothing is attached
    DWORD start;   // the file position when attached
};

class VR_API VrMcgReader : public VrImageReader {
public:
    static constexpr DWORD kMagic = 0x2047434Du;  // "MCG "
    static constexpr DWORD kHeaderBytes = 64;

    ~VrMcgReader() override;
    void attach(VrFile& file) override;
    int formatId() override { return 1; }
    bool recognised() override { return isMcg(); }
    void* decodeFile(SIZE_T& size) override { return readAll(size); }

    // 4 bytes at `start` are "MCG "; the position is put back.
    bool isMcg();
    // The rest of the file decoded (decode); null when it is no MCG picture.
    void* readAll(SIZE_T& size);
    // MCG data in memory as a new packed DIB block of `packedSize` bytes;
    // null when the magic is wrong or the header describes more than the
    // data can hold (sizes, bit depth, palette count).
    static void* decode(const void* data, SIZE_T size, SIZE_T& packedSize);

    // The fourth byte of each palette entry into table[0..255] (cleared
    // first). These four do nothing when no MCG file is attached; each puts
    // the file position back.
    void readPaletteFlags(int* table);
    // The palette-entry count of the header; 0 when no MCG file is attached.
    int colourCount();
    void readPalette(void* buffer);
    void writePalette(const void* entries, int count);
};

class VR_API VrSldReader : public VrImageReader {
public:
    static constexpr DWORD kMagic = 0x00444C53u;  // "SLD" and a zero byte
    static constexpr DWORD kHeaderBytes = 1040;

    // A grey ramp with the 20 static colours, until a header is read.
    VrSldReader();
    ~VrSldReader() override;
    // Attaches and reads the header at the current position (a short header
    // leaves `headerRead` false, so isSld refuses it).
    void attach(VrFile& file) override;
    int formatId() override { return 2; }
    bool recognised() override { return isSld(); }
    void* decodeFile(SIZE_T& size) override { return toDib(size); }

    bool isSld() const;
    // The rest of the file decoded; null when no SLD file is attached or
    // the header's sizes cannot be a picture.
    void* toDib(SIZE_T& size);
    // SLD pixels in memory (after the 1,040-byte header) into a new packed
    // DIB with this reader's header and palette.
    void* decode(const void* data, SIZE_T size, SIZE_T& packedSize);

    DWORD magic;
    LONG width;
    LONG height;
    DWORD reserved;
    RGBQUAD palette[256];
    bool headerRead;
};
