/*
 * Decodes LZSS data into a caller's buffer through a zeroed 4,096-byte ring. Flag bytes are read
 * one per eight items. Each literal byte, and each byte a reference copies, goes both to the
 * output and to the ring at the write index `r`, so later references can reach it.
 */
#include "lzss.h"

#include <cstring>

namespace vr::pictures {

std::size_t lzssDecode(const std::uint8_t* in, std::size_t inSize, std::uint8_t* out, std::size_t outSize,
                       LzssLayout layout)
{
    std::uint8_t ring[kRingSize];
    std::memset(ring, 0, sizeof ring);
    std::size_t r = kRingStart;
    const std::uint8_t* const end = in + inSize;
    std::size_t written = 0;
    unsigned flags = 0;

    while (in < end && written < outSize) {
        // The 0xFF00 loaded with each flag byte acts as a counter: after each shift, bit 8 stays
        // set while ones remain above bit 7. After eight shifts, 0xFF00 >> 8 is 0xFF, bit 8 is
        // clear, and the next flag byte is read.
        flags >>= 1;
        if ((flags & 0x100u) == 0) {
            flags = 0xFF00u | *in++;
            // A flag byte that is the last byte of the input has no item after it.
            if (in == end)
                break;
        }
        if (flags & 1u) {
            const std::uint8_t byte = *in++;
            out[written++] = byte;
            ring[r] = byte;
            // The ring size is a power of two, so the mask wraps the index (4095 + 1 becomes 0).
            r = (r + 1) & (kRingSize - 1);
            continue;
        }
        if (end - in < 2)
            break;  // a reference cut short by the end of the data
        const unsigned b0 = in[0];
        const unsigned b1 = in[1];
        in += 2;
        std::size_t position;
        std::size_t length;
        if (layout == LzssLayout::mcg) {
            // Example: b0 = 0x34, b1 = 0x5A gives position 0xA34 and length 5 + 3 = 8 here. The
            // sld branch gives position 0x534 and length 10 + 3 = 13.
            position = b0 | ((b1 & 0x0Fu) << 8);
            length = (b1 >> 4) + 3;
        } else {
            position = b0 | ((b1 & 0xF0u) << 4);
            length = (b1 & 0x0Fu) + 3;
        }
        // Trims the copy so it never writes past `outSize`.
        if (length > outSize - written)
            length = outSize - written;
        // Byte by byte through the ring: a reference that overlaps the
        // write index repeats the bytes it has just written.
        for (std::size_t k = 0; k < length; ++k) {
            // Positions not yet written read as the zeros from the memset.
            const std::uint8_t byte = ring[position];
            position = (position + 1) & (kRingSize - 1);
            out[written++] = byte;
            ring[r] = byte;
            r = (r + 1) & (kRingSize - 1);
        }
    }
    // This is less than `outSize` when the input runs out first.
    return written;
}

} // namespace vr::pictures
