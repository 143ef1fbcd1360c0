/*
 * A linear congruential generator feeds a table of saved outputs. The top five bits of each step
 * pick a slot. That slot's bit-reversed value is returned, and the slot is refilled.
 * makePermutation builds the indices 0..n-1, shuffles them with 2n random swaps, and ends them
 * with -1. vrGlobalRandom gives one shared generator that is seeded for full-range draws.
 */
#include "vr/VrRandom.h"

#include <climits>
#include <new>
#include <utility>

#include "platform/kernel.h"
#include "vr/Diagnostic.h"

namespace {
DWORD reverseBits(DWORD v)
{
    DWORD r = 0;
    for (int i = 0; i < 32; ++i) {
        r = (r << 1) | (v & 1u);
        v >>= 1;
    }
    return r;
}
} // namespace

VrRandom::VrRandom()
    : limit(0), state(0), table{}, permutationSize(0), permutation(nullptr), cursor(nullptr)
{
}

VrRandom::~VrRandom() { delete[] permutation; }

DWORD VrRandom::step()
{
    // DWORD arithmetic wraps modulo 2^32.
    state = state * 1566083941u + 1u;
    return state;
}

void VrRandom::seed(int newLimit)
{
    limit = newLimit;
    // Seeding from the tick count makes each run's sequence differ.
    state = GetTickCount();
    for (DWORD& entry : table)
        entry = step();
}

DWORD VrRandom::next(int max)
{
    const DWORD e = step();
    // `e >> 27` is always in 0..31.
    DWORD& slot = table[e >> 27];
    const DWORD value = reverseBits(slot);
    slot = step();
    const DWORD range = static_cast<DWORD>(max) + 1u;
    // With max = 9, the range is 10 and the result is in 0..9. With max = -1 the range wraps to 0,
    // and the whole 32-bit value is returned.
    return range == 0 ? value : value % range;
}

void VrRandom::makePermutation(int n)
{
    delete[] permutation;
    permutation = nullptr;
    cursor = nullptr;
    permutationSize = 0;
    // A negative count would put the closing -1 before the array.
    if (n < 0)
        n = 0;
    int* entries = new (std::nothrow) int[static_cast<std::size_t>(n) + 1];
    if (!entries)
        throw NotEnoughMemoryException("random");
    for (int i = 0; i < n; ++i)
        entries[i] = i;
    permutation = entries;
    permutationSize = n;
    cursor = entries;
    // Clamps 2n so that doubling a large count cannot overflow int.
    shuffle(n > INT_MAX / 2 ? INT_MAX : 2 * n);
    // Written after the shuffle, which only swaps indices below n, so the terminator stays last.
    entries[n] = -1;
}

void VrRandom::shuffle(int swaps)
{
    if (!permutation)
        return;
    // Reseeding sets `limit` to size - 1, so each `next(limit)` is a valid index in 0..size-1.
    seed(permutationSize - 1);
    // An empty permutation has no entry to draw.
    if (permutationSize <= 0)
        return;
    for (int i = 0; i < swaps; ++i) {
        const DWORD a = next(limit);
        const DWORD b = next(limit);
        std::swap(permutation[a], permutation[b]);
    }
}

namespace {
struct SeededRandom : VrRandom {
    // A limit of -1 makes `next(limit)` return unreduced values.
    SeededRandom() { seed(-1); }
};
} // namespace

VrRandom& vrGlobalRandom()
{
    // Constructed, and so seeded, on the first call.
    static SeededRandom generator;
    return generator;
}
