// Where VrDib's pictures come from: picture files (recognised by content)
// and module resources.
#include <algorithm>
#include <cstring>
#include <vector>

#include "bytes.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "vr/VrDib.h"
#include "vr/VrFile.h"
#include "vr/VrFileDialog.h"
#include "vr/VrHeap.h"
#include "vr/VrImageReader.h"
#include "vr/VrPathName.h"
#include "vr/VrSusiePlugIn.h"

using namespace vr::pictures;

namespace {

constexpr DWORD kFileHeaderBytes = 14;
constexpr DWORD kCoreHeaderBytes = 12;
constexpr DWORD kInfoBytes = 40;
constexpr DWORD kRcgMagic = 0x20474352u;  // "RCG "

bool knownBitCount(WORD bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Info headers whose first 40 bytes are a BITMAPINFOHEADER: the plain one
// and its longer forms, which hold the colour masks at bytes 40 to 51.
bool infoHeaderSize(DWORD size) { return size == 40 || size == 52 || size == 56 || size == 108 || size == 124; }

// A decoded block of VrHeap, freed however the take ends.
struct DecodedBlock {
    void* block = nullptr;
    SIZE_T size = 0;
    ~DecodedBlock() { VrHeap::free(block); }
};

} // namespace

void VrDib::create(VrFile& file)
{
    DWORD start = 0;
    if (file.isOpen())
        start = file.position();
    VrBitmapFileHeader fileHeader;
    fileHeader.read(file);
    free();
    if (fileHeader.header) {
        readBmp(file);
        return;
    }
    if (!file.isOpen())
        return;

    file.setPosition(start);
    VrMcgReader mcg;
    mcg.attach(file);
    if (mcg.isMcg()) {
        DecodedBlock decoded;
        decoded.block = mcg.readAll(decoded.size);
        takePacked(decoded.block, decoded.size);
        return;
    }

    file.setPosition(start);
    VrSldReader sld;
    sld.attach(file);
    if (sld.isSld()) {
        DecodedBlock decoded;
        decoded.block = sld.toDib(decoded.size);
        takePacked(decoded.block, decoded.size);
        return;
    }

    VrSusiePlugIn plugIns;
    file.setPosition(start);
    plugIns.load(file, *this);
}

void VrDib::readBmp(VrFile& file)
{
    // The info header and colour table in packed form (core headers as they
    // are; takeHeader widens them).
    std::vector<BYTE> packed;
    BYTE sizeWord[4];
    file.setPosition(kFileHeaderBytes);
    if (file.read(sizeWord, 4) != 4)
        return;
    const DWORD headerSize = get32(sizeWord);
    file.setPosition(kFileHeaderBytes);
    if (headerSize == kCoreHeaderBytes) {
        BYTE core[kCoreHeaderBytes];
        if (file.read(core, sizeof core) != sizeof core)
            return;
        const WORD bitCount = get16(core + 10);
        if (get16(core + 4) == 0 || get16(core + 6) == 0 || !knownBitCount(bitCount))
            return;
        const DWORD count = bitCount <= 8 ? 1u << bitCount : 0;
        packed.assign(core, core + sizeof core);
        packed.resize(sizeof core + 3 * count);
        if (file.read(packed.data() + sizeof core, 3 * count) != 3 * count)
            return;
    } else if (infoHeaderSize(headerSize)) {
        std::vector<BYTE> head(headerSize);
        if (file.read(head.data(), headerSize) != headerSize)
            return;
        BITMAPINFOHEADER info;
        std::memcpy(&info, head.data(), kInfoBytes);
        if (info.biWidth <= 0 || info.biHeight == 0 || !knownBitCount(info.biBitCount) ||
            (info.biCompression != BI_RGB && info.biCompression != BI_BITFIELDS))
            return;
        info.biSize = kInfoBytes;
        const SIZE_T entries = tableEntriesOf(info);
        if (4 * entries > file.bytesLeft())
            return;  // a colour count the file cannot hold
        packed.resize(kInfoBytes + 4 * entries);
        std::memcpy(packed.data(), &info, kInfoBytes);
        SIZE_T fromFile = 4 * entries;
        BYTE* table = packed.data() + kInfoBytes;
        if (info.biCompression == BI_BITFIELDS && headerSize > kInfoBytes) {
            // The longer headers hold the masks themselves.
            std::memcpy(table, head.data() + kInfoBytes, 12);
            table += 12;
            fromFile -= 12;
        }
        if (file.read(table, DWORD(fromFile)) != fromFile)
            return;
    } else {
        return;  // other header sizes are no picture this reader knows
    }
    if (takeHeader(packed.data(), packed.size()) == 0)
        return;
    // The pixels follow the colour table, whatever the pixel offset says;
    // their block is sized from the header and filled from the file.
    if (!preparePixels(file.bytesLeft(), false))
        return;
    file.read(bits, DWORD(bitsSize));
}

void VrDib::loadNamed(const char* name)
{
    if (name && *name) {
        VrFile file;
        file.openByName(name, OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL);
        create(file);
        file.close();
        return;
    }
    VrFileDialog dialog(0);
    if (dialog.choose()) {
        const VrString chosen(dialog.path());
        load(chosen.text(), nullptr);
    } else {
        free();
    }
}

void VrDib::loadFile(const VrPathName& name) { loadNamed(name.text()); }

void VrDib::load(const char* name, HMODULE module)
{
    if (!IS_INTRESOURCE(name)) {
        loadNamed(name);
        return;
    }
    if (HRSRC found = FindResourceA(module, name, RT_BITMAP)) {
        const void* bytes = LockResource(LoadResource(module, found));
        if (bytes)
            takePacked(bytes, SizeofResource(module, found));
        return;
    }
    HRSRC found = FindResourceA(module, name, "RCG");
    if (!found)
        return;
    const BYTE* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
    const DWORD size = SizeofResource(module, found);
    if (!bytes || size < 8 || get32(bytes) != kRcgMagic)
        return;
    // The MCG data is decoded where the resource lies; its size word cannot
    // reach past the resource.
    const DWORD mcgSize = std::min<DWORD>(get32(bytes + 4), size - 8);
    DecodedBlock decoded;
    decoded.block = VrMcgReader::decode(bytes + 8, mcgSize, decoded.size);
    takePacked(decoded.block, decoded.size);
}
