// The engine's random generator: a 32-bit linear congruential generator whose
// outputs pass through a 32-entry shuffle table and a bit reversal, plus a
// shuffled permutation of 0 to n - 1 that the random transition effects walk.
// A generator is used by one thread.
#pragma once

#include "platform/api.h"
#include "platform/win32_types.h"

class VR_API VrRandom {
public:
    // Unseeded: state 0, empty table, no permutation. Owners call seed().
    VrRandom();
    // Frees the permutation.
    virtual ~VrRandom();
    VrRandom(const VrRandom&) = delete;
    VrRandom& operator=(const VrRandom&) = delete;

    // state = state * 1566083941 + 1 (mod 2^32); returns the new state.
    DWORD step();
    // Restarts from the tick count: the same tick gives the same sequence.
    void seed(int limit);
    // A value from 0 to max. max -1 is the caller's error (there is no range
    // of 2^32 values); it gives the unreduced value instead of dividing by 0.
    DWORD next(int max);
    // entries 0..n-1 hold 0..n-1 once each in shuffled order, entry n holds -1;
    // `cursor` points at the first entry. Throws NotEnoughMemoryException
    // ("random") and keeps no permutation when it cannot be allocated.
    void makePermutation(int n);
    // Re-seeds with limit n - 1 and exchanges `swaps` pairs of entries.
    void shuffle(int swaps);

    int limit;            // the largest value the shuffle draws
    DWORD state;
    DWORD table[32];
    int permutationSize;
    int* permutation;     // n + 1 entries, null until makePermutation
    int* cursor;          // users read an entry and advance it
};

// The library's own generator, seeded with seed(-1) when it is first used
// (a function-local static, so it never depends on the order in which the
// library's globals are constructed).
VR_API VrRandom& vrGlobalRandom();
