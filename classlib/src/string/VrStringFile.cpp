// VrString's saved form: uint32 n = length + 1 (little-endian), then n bytes,
// the text and its NUL.
//
// A saved string comes from a file and is checked like any outside bytes:
// its count is bounded by what the file still holds, so a hostile count
// cannot ask for gigabytes, and a text without its NUL is ended here.
#include "vr/VrFile.h"
#include "vr/VrHeap.h"
#include "vr/VrString.h"

namespace {

DWORD readLength(VrFile& file, bool& complete)
{
    unsigned char bytes[4];
    complete = file.read(bytes, sizeof bytes) == sizeof bytes;
    if (!complete) {
        return 0;
    }
    return static_cast<DWORD>(bytes[0]) | static_cast<DWORD>(bytes[1]) << 8 | static_cast<DWORD>(bytes[2]) << 16 |
           static_cast<DWORD>(bytes[3]) << 24;
}

} // namespace

void VrString::write(VrFile& file) const
{
    if (!file.isOpen()) {
        return;
    }
    const DWORD n = static_cast<DWORD>(buffer->length) + 1;
    const unsigned char bytes[4] = {static_cast<unsigned char>(n), static_cast<unsigned char>(n >> 8),
                                    static_cast<unsigned char>(n >> 16), static_cast<unsigned char>(n >> 24)};
    file.write(bytes, sizeof bytes);
    file.write(buffer->text, n);
}

void VrString::read(VrFile& file)
{
    if (!file.isOpen()) {
        return;
    }
    bool complete = false;
    const DWORD n = readLength(file, complete);
    if (!complete || n > file.bytesLeft()) {
        return;  // truncated: the text stays as it was
    }
    if (n == 0) {
        create(kDefaultBlockSize, nullptr);
        return;
    }
    // One byte more than stored, so a text whose NUL is missing still ends.
    auto* block = static_cast<char*>(VrHeap::malloc(static_cast<SIZE_T>(n) + 1, VrHeap::kThrow));
    if (file.read(block, n) != n) {
        VrHeap::free(block);
        return;
    }
    block[n] = '\0';
    try {
        create(kDefaultBlockSize, block);
    } catch (...) {
        VrHeap::free(block);
        throw;
    }
    VrHeap::free(block);
}

int VrString::peekLength(VrFile& file)
{
    if (!file.isOpen()) {
        return 0;
    }
    const DWORD at = file.position();
    bool complete = false;
    const DWORD n = readLength(file, complete);
    file.setPosition(at);
    if (!complete || n == 0) {
        return 0;
    }
    // A count beyond the int range cannot be a string of ours; saturate.
    return n - 1 > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(n - 1);
}
