/*
 * Wraps the process heap. kThrow is stripped from the flags before they reach HeapAlloc or
 * HeapFree, and malloc turns a null result into NotEnoughMemoryException only when kThrow was set.
 */
#include "vr/VrHeap.h"

#include "platform/kernel.h"
#include "vr/Diagnostic.h"

void* VrHeap::malloc(SIZE_T bytes, DWORD flags)
{
    void* block = HeapAlloc(GetProcessHeap(), flags & ~kThrow, bytes);
    if (block == nullptr && (flags & kThrow) != 0) {
        throw NotEnoughMemoryException("VrHeap - malloc");
    }
    return block;
}

void VrHeap::free(void* block, DWORD flags)
{
    if (block != nullptr) {
        HeapFree(GetProcessHeap(), flags & ~kThrow, block);
    }
}
