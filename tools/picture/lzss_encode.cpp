// Greedy LZSS over hash chains of 3-byte prefixes. A reference copies from
// the ring position where the matched bytes were written, which the
// decoder's byte-by-byte copy reproduces even when source and destination
// overlap (runs).
#include <algorithm>
#include <vector>

#include "picture_encode.h"

namespace vrpic {

namespace {

// The decoder puts input byte n at ring position (4078 + n) & 4095, which is how a match start
// becomes a position below.
constexpr std::size_t kRingMask = 4095;
constexpr std::size_t kRingStart = 4078;
constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 18;
constexpr std::size_t kMaxDistance = 4095;
constexpr int kChainTries = 256;

// A 16-bit hash. Collisions only cost time, because every candidate's bytes are compared.
std::uint32_t hash3(const std::uint8_t* p) { return (std::uint32_t(p[0]) << 8 ^ std::uint32_t(p[1]) << 4 ^ p[2]) & 0xFFFF; }

class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& out) : out(out) {}
    void literal(std::uint8_t byte)
    {
        item(true);
        out.push_back(byte);
    }
    void reference(std::uint8_t b0, std::uint8_t b1)
    {
        item(false);
        out.push_back(b0);
        out.push_back(b1);
    }

private:
    // Every eighth item first reserves a flag byte. used starts at 8 so the first item opens one,
    // and empty input yields no bytes. A literal sets its bit, the lowest bit for the first item
    // of the group.
    void item(bool isLiteral)
    {
        if (used == 8) {
            flagAt = out.size();
            out.push_back(0);
            used = 0;
        }
        if (isLiteral)
            out[flagAt] |= std::uint8_t(1u << used);
        ++used;
    }
    std::vector<std::uint8_t>& out;
    std::size_t flagAt = 0;
    int used = 8;
};

} // namespace

std::vector<std::uint8_t> lzssEncode(const std::uint8_t* data, std::size_t size, Lzss layout)
{
    std::vector<std::uint8_t> out;
    Writer writer(out);
    std::vector<std::int64_t> head(65536, -1);
    std::vector<std::int64_t> previous(size, -1);
    // Links position i into its hash chain, newest first; the last two positions have no 3-byte
    // prefix and stay out.
    auto insert = [&](std::size_t i) {
        if (i + kMinMatch > size)
            return;
        const std::uint32_t h = hash3(data + i);
        previous[i] = head[h];
        head[h] = std::int64_t(i);
    };

    std::size_t i = 0;
    while (i < size) {
        std::size_t bestLength = 0;
        std::size_t bestFrom = 0;
        if (i + kMinMatch <= size) {
            const std::size_t limit = std::min(kMaxMatch, size - i);
            std::int64_t j = head[hash3(data + i)];
            // Chains run newest first, so the first candidate more than 4095 bytes back ends the
            // search, and 256 tries bound the time. A candidate may overlap i, which encodes a
            // run.
            for (int tries = 0; j >= 0 && i - std::size_t(j) <= kMaxDistance && tries < kChainTries;
                 ++tries, j = previous[std::size_t(j)]) {
                std::size_t length = 0;
                while (length < limit && data[std::size_t(j) + length] == data[i + length])
                    ++length;
                // Only a strictly longer match replaces the best, so among equal lengths the
                // nearest wins.
                if (length > bestLength) {
                    bestLength = length;
                    bestFrom = std::size_t(j);
                    if (length == limit)
                        break;
                }
            }
        }
        if (bestLength >= kMinMatch) {
            // bestFrom 20 gives position 2. With position 0x123 and length 5 (code 2), mcg writes
            // 0x23, 0x21 and sld writes 0x23, 0x12.
            const std::size_t position = (kRingStart + bestFrom) & kRingMask;
            const std::size_t code = bestLength - kMinMatch;
            if (layout == Lzss::mcg)
                writer.reference(std::uint8_t(position), std::uint8_t(code << 4 | position >> 8));
            else
                writer.reference(std::uint8_t(position), std::uint8_t((position >> 4 & 0xF0) | code));
            // Every covered position is hashed so later matches can start inside this one.
            for (std::size_t k = 0; k < bestLength; ++k)
                insert(i + k);
            i += bestLength;
        } else {
            writer.literal(data[i]);
            insert(i);
            ++i;
        }
    }
    return out;
}

} // namespace vrpic
