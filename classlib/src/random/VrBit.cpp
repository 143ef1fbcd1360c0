/*
 * A bit array that keeps bit 0 in the most significant bit of byte 0. Its set, clear and test
 * throw OutOfBoundException for any index at or past `size`.
 */
#include "vr/VrBit.h"

#include <cstring>
#include <new>

#include "vr/Diagnostic.h"

VrBit::VrBit() : bits(nullptr), size(0), byteCount(0) { create(1); }

VrBit::~VrBit() { delete[] bits; }

void VrBit::create(unsigned n)
{
    free();
    if (n == 0)
        n = 1;
    // One byte more than n/8, so n = 8 takes 2 bytes and n = 9 also takes 2.
    const unsigned count = n / 8 + 1;
    bits = new (std::nothrow) BYTE[count];
    // On allocation failure the array stays empty with size 0, so every set, clear and test
    // throws.
    if (!bits)
        return;
    std::memset(bits, 0, count);
    size = n;
    byteCount = count;
}

void VrBit::free()
{
    delete[] bits;
    bits = nullptr;
    size = 0;
    byteCount = 0;
}

void VrBit::set(unsigned n)
{
    if (n >= size)
        throw OutOfBoundException();
    bits[n / 8] |= static_cast<BYTE>(0x80u >> (n % 8));
}

void VrBit::clear(unsigned n)
{
    if (n >= size)
        throw OutOfBoundException();
    bits[n / 8] &= static_cast<BYTE>(~(0x80u >> (n % 8)));
}

int VrBit::test(unsigned n) const
{
    if (n >= size)
        throw OutOfBoundException();
    return (bits[n / 8] & (0x80u >> (n % 8))) ? 1 : 0;
}

void VrBit::clearAll()
{
    if (bits)
        std::memset(bits, 0, byteCount);
}
