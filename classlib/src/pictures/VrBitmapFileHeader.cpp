/*
 * Keeps one BITMAPFILEHEADER in a zeroed VrHeap block: create fills in the type word, file size
 * and pixel offset, and read loads the header from the start of an open file.
 */
#include "vr/Diagnostic.h"
#include "vr/VrDib.h"
#include "vr/VrFile.h"
#include "vr/VrHeap.h"

namespace {
constexpr WORD kBm = 0x4D42;  // "BM"
}

VrBitmapFileHeader::VrBitmapFileHeader() : header(nullptr) {}

VrBitmapFileHeader::~VrBitmapFileHeader() { free(); }

void VrBitmapFileHeader::free()
{
    VrHeap::free(header);
    header = nullptr;
}

void VrBitmapFileHeader::create(DWORD fileSize, DWORD pixelOffset)
{
    free();
    header = static_cast<BITMAPFILEHEADER*>(VrHeap::malloc(sizeof(BITMAPFILEHEADER), VrHeap::kZero));
    if (!header)
        throw NotEnoughMemoryException("VrBitmapFileHeader - create");
    header->bfType = kBm;
    header->bfSize = fileSize;
    header->bfOffBits = pixelOffset;
}

void VrBitmapFileHeader::read(VrFile& file)
{
    if (!file.isOpen())
        return;
    // create(0, 0) also frees any earlier block, so a failed read never leaves an older header in
    // place.
    create(0, 0);
    file.setPosition(0);
    // A short read or a wrong type word frees the block, so a null header afterwards means the
    // file has no bitmap header.
    if (file.read(header, sizeof(BITMAPFILEHEADER)) != sizeof(BITMAPFILEHEADER) || header->bfType != kBm)
        free();
}
