// A fixed-size bit set. Bit n lives in byte n / 8 under the mask
// 0x80 >> (n mod 8): the most significant bit of a byte is its first bit.
// Accessors check the bit number and throw OutOfBoundException.
#pragma once

#include "platform/api.h"
#include "platform/win32_types.h"

class VR_API VrBit {
public:
    // A set of one bit.
    VrBit();
    virtual ~VrBit();
    VrBit(const VrBit&) = delete;
    VrBit& operator=(const VrBit&) = delete;

    // A new set of n bits (0 is taken as 1), all clear. When the array cannot
    // be had the set is left with size 0, so every access throws instead of
    // writing through a missing array.
    void create(unsigned n);
    // Drops the array; the set then has size 0 until the next create.
    void free();
    void set(unsigned n);
    void clear(unsigned n);
    int test(unsigned n) const;
    void clearAll();

    BYTE* bits;
    unsigned size;       // bit count
    unsigned byteCount;  // size / 8 + 1
};
