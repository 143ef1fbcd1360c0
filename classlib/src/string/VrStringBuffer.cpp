// The shared text block behind VrString.
#include <climits>
#include <cstring>
#include <new>

#include "vr/Diagnostic.h"
#include "vr/VrString.h"

// The reference count starts at 1 for the string that creates the buffer. The block size is at
// least 16.
VrStringBuffer::VrStringBuffer(int blockSize, const char* first, int firstLength, const char* second,
                               int secondLength)
    : refCount(1), length(0), capacity(0), blockSize(blockSize < 16 ? 16 : blockSize), text(nullptr)
{
    // A null pointer or a negative length counts as nothing to copy.
    if (first == nullptr || firstLength < 0) {
        firstLength = 0;
    }
    if (second == nullptr || secondLength < 0) {
        secondLength = 0;
    }
    // Computed wide: a length near the 32-bit limit must fail as an
    // allocation failure, not wrap into a small block.
    const long long total = static_cast<long long>(firstLength) + secondLength;
    // Rounded up to a multiple of blockSize and always above total, leaving room for the
    // terminator. With block 16, total 14 gives 16 bytes and total 15 gives 32.
    const long long size = static_cast<long long>(this->blockSize) * ((total + 1) / this->blockSize + 1);
    if (size > INT_MAX) {
        throw NotEnoughMemoryException("VrString - create()");
    }
    text = new (std::nothrow) char[static_cast<std::size_t>(size)];
    if (text == nullptr) {
        throw NotEnoughMemoryException("VrString - create()");
    }
    if (firstLength != 0) {
        std::memcpy(text, first, static_cast<std::size_t>(firstLength));
    }
    if (secondLength != 0) {
        std::memcpy(text + firstLength, second, static_cast<std::size_t>(secondLength));
    }
    // Terminated even when both parts are empty.
    text[total] = '\0';
    length = static_cast<LONG>(total);
    capacity = static_cast<LONG>(size);
}

VrStringBuffer::~VrStringBuffer()
{
    // Reached from VrString::release when the last reference is dropped.
    delete[] text;
}
