// VrHeap: blocks from the process heap, with an optional throw. Flags are
// HEAP_ZERO_MEMORY (8) and the engine's own throw flag (4, the value of
// HEAP_GENERATE_EXCEPTIONS, which is taken out before the heap sees it).
#pragma once

#include "platform/api.h"
#include "platform/win32_types.h"

class VR_API VrHeap {
public:
    static constexpr DWORD kZero = 8;    // zero-filled block
    static constexpr DWORD kThrow = 4;   // NotEnoughMemoryException("VrHeap - malloc") instead of null

    // Null when the block cannot be had, unless `flags` hold kThrow.
    static void* malloc(SIZE_T bytes, DWORD flags);
    // A null block does nothing.
    static void free(void* block, DWORD flags = 0);
};
