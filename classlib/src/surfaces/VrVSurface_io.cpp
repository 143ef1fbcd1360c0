// VrVSurface: pictures in (through VrDib), the tagged form, and BMP files out.
#include <algorithm>
#include <cstring>
#include <vector>

#include "vr/VrBmpWriter.h"
#include "vr/VrClassTag.h"
#include "vr/VrDib.h"
#include "vr/VrFile.h"
#include "vr/VrGdiPalette.h"
#include "vr/VrHeap.h"
#include "vr/VrPathName.h"
#include "vr/VrRandom.h"
#include "vr/VrVSurface.h"
#include "surface_common.h"
#include "surface_form.h"

namespace {

// Tag of the tagged form for 8-bit surfaces, checked on read.
constexpr const char* kTag = "VrVSurface";

using vr::surface_common::pictureRow;

}  // namespace

// Each loader reads through VrDib and hands the picture to takeDib, which leaves the surface
// unchanged for a picture it rejects.
void VrVSurface::loadFile(const VrPathName& name)
{
    VrDib picture;
    picture.loadFile(name);
    takeDib(picture);
}

void VrVSurface::loadNamed(const char* name)
{
    VrDib picture;
    picture.loadNamed(name);
    takeDib(picture);
}

void VrVSurface::loadResource(const char* nameOrId, HMODULE module)
{
    VrDib picture;
    picture.load(nameOrId, module);
    takeDib(picture);
}

// 8-bit pictures keep their indexes and colour table. 24 and 32-bit pictures become grey levels
// shown through a grey-ramp table.
void VrVSurface::takeDib(const VrDib& picture)
{
    if (picture.empty() || picture.bits == nullptr) {
        return;
    }
    const int depth = picture.bitCount();
    if (depth != 8 && depth != 24 && depth != 32) {
        return;
    }
    const int w = picture.width();
    const int h = picture.height() < 0 ? -picture.height() : picture.height();
    // Passing -1 skips the fill, since every row that pictureRow gives is overwritten.
    create(w, h, -1);
    if (depth == 8) {
        // The picture's header, laid out as this surface's own (bottom-up,
        // uncompressed, every entry of the table in use).
        std::memcpy(&header->bmiHeader, picture.header, sizeof(BITMAPINFOHEADER));
        header->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        header->bmiHeader.biHeight = h;
        header->bmiHeader.biCompression = BI_RGB;
        header->bmiHeader.biClrUsed = 0;
        // At most 256 entries are taken. A shorter table leaves the remaining entries as create
        // set them.
        const DWORD entries = std::min<DWORD>(picture.tableEntries(), kColours);
        if (picture.colourTable != nullptr) {
            std::memcpy(header->bmiColors, picture.colourTable, sizeof(RGBQUAD) * entries);
        }
        applyColourTable();
        if (!hasPixels()) {
            return;
        }
        GdiFlush();
        for (int y = 0; y < h; ++y) {
            // Rows pictureRow cannot give are skipped.
            if (const BYTE* row = pictureRow(picture, y, h)) {
                std::memcpy(pixelRow(y), row, static_cast<size_t>(w));
            }
        }
        return;
    }
    // The grey ramp shows each byte as its own grey level, so index g looks like (g, g, g).
    setGreyPalette(0);
    applyColourTable();
    if (!hasPixels()) {
        return;
    }
    const int bytesPerPixel = depth / 8;
    GdiFlush();
    for (int y = 0; y < h; ++y) {
        const BYTE* row = pictureRow(picture, y, h);
        if (row == nullptr) {
            continue;
        }
        BYTE* out = pixelRow(y);
        for (int x = 0; x < w; ++x) {
            const BYTE* p = row + x * bytesPerPixel;
            // The weights 77, 151 and 28 add up to 256, so the shift divides them out and white
            // 255, 255, 255 gives 255. Red is p[2] and blue p[0].
            int g = (77 * p[2] + 151 * p[1] + 28 * p[0]) >> 8;
            // Levels below 16 snap to 0 and those above 236 to 255: 15 becomes 0 and 240 becomes
            // 255.
            g = g < 16 ? 0 : (g > 236 ? 255 : g);
            out[x] = static_cast<BYTE>(g);
        }
    }
}

void VrVSurface::drawDib(const VrDib& picture)
{
    // Only 8-bit pictures are drawn. This surface first takes the picture's colour table, then the
    // pixels are copied in at 0,0, unkeyed and clipped.
    if (picture.empty() || picture.bitCount() != 8) {
        return;
    }
    setPaletteFromDib(picture);
    VrVSurface taken(16, 16);
    taken.takeDib(picture);
    taken.drawTo(*this, 0, 0, 0, 0, taken.width(), taken.height(), -2);
}

void VrVSurface::setPaletteFromDib(const VrDib& picture)
{
    if (header == nullptr || picture.empty() || picture.bitCount() != 8 || picture.bits == nullptr ||
        picture.colourTable == nullptr) {
        return;
    }
    // At most 256 entries are copied, and later ones are kept.
    const DWORD entries = std::min<DWORD>(picture.tableEntries(), kColours);
    std::memcpy(header->bmiColors, picture.colourTable, sizeof(RGBQUAD) * entries);
    applyColourTable();
}

void VrVSurface::write(VrFile& file)
{
    vr::surface_common::writeForm(*this, file, kTag, kHeaderBytes);
}

void VrVSurface::read(VrFile& file)
{
    readForm(file);
}

int VrVSurface::readForm(VrFile& file)
{
    // Returns 1 when the form is accepted, otherwise 0.
    return vr::surface_common::readForm(*this, file, kTag, kHeaderBytes, vr::surface_form::peekHeader8) ? 1 : 0;
}

void VrVSurface::writeBmp(VrFile& file)
{
    if (file.isOpen()) {
        vr::surface_common::putBmp(*this, file, VrBmpWriter::write8);
    }
}

void VrVSurface::saveBmp(const char* name)
{
    vr::surface_common::putBmp(*this, name, VrBmpWriter::save8);
}

void VrVSurface::saveBmpVia(const char* name, DWORD seed)
{
    // The rows are rotated in a copy, so this surface's pixels stay untouched.
    VrVSurface copy(16, 16);
    copy.copyFrom(*this);
    // A seed above 0xFFFF saves the copy unrotated, with rowSeed set to its low 16 bits.
    rowSeed = seed & 0xFFFF;
    const int w = copy.width();
    if (seed <= 0xFFFF && copy.hasPixels() && w > 0) {
        int shifts = 0;
        // shifts counts the halvings of 0x7FFFFFFF until it is no more than w: w 640 gives 22,
        // stopping at 511.
        for (DWORD limit = 0x7FFFFFFF; limit > static_cast<DWORD>(w); limit >>= 1) {
            ++shifts;
        }
        VrRandom generator;
        generator.state = rowSeed;
        std::vector<BYTE> rotated(static_cast<size_t>(w));
        for (int y = 0; y < copy.height(); ++y) {
            // The generator's value, shifted and taken modulo w, is how far this row turns left.
            const int n = static_cast<int>((generator.step() >> shifts) % static_cast<DWORD>(w));
            BYTE* row = copy.pixelRow(y);
            // With n 3, a row a b c d e becomes d e a b c.
            std::rotate_copy(row, row + n, row + w, rotated.begin());
            std::memcpy(row, rotated.data(), rotated.size());
        }
        // rowSeed keeps the generator's last state, so the next call continues the sequence.
        rowSeed = generator.state;
    }
    copy.saveBmp(name);
}

// ---- VrGdiPalette::fromDib lives with the other VrDib users -------------------

int VrGdiPalette::fromDib(const VrDib& picture)
{
    // Returns 0 when the picture has no table or no colours, otherwise createFrom's result for at
    // most 256 entries.
    if (!picture.hasColourTable() || picture.colourTable == nullptr) {
        return 0;
    }
    const int count = std::clamp(picture.colourCount(), 0, 256);
    if (count == 0) {
        return 0;
    }
    // One zeroed block holds the LOGPALETTE header followed by count entries.
    std::vector<BYTE> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * static_cast<size_t>(count), 0);
    auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
    // 0x300 is the LOGPALETTE version GDI expects.
    logical->palVersion = 0x300;
    logical->palNumEntries = static_cast<WORD>(count);
    for (int i = 0; i < count; ++i) {
        const RGBQUAD& e = picture.colourTable[i];
        // RGBQUAD stores blue first and PALETTEENTRY red first, so the channels swap, and the
        // flags are 0.
        logical->palPalEntry[i] = PALETTEENTRY{e.rgbRed, e.rgbGreen, e.rgbBlue, 0};
    }
    return createFrom(logical);
}
