// The process heap and the global-memory calls, on malloc. Each block
// carries a small header with its size (HeapSize, GlobalSize) and its lock
// count (GlobalLock).
#include <cstdlib>
#include <cstring>
#include <memory>

#include "handles.h"
#include "platform/kernel.h"

using namespace platform::kernel;

namespace {

struct alignas(16) BlockHeader {
    SIZE_T size;
    DWORD locks;
};
static_assert(sizeof(BlockHeader) == 16);

// Far above anything the engine asks for, and below what malloc (or an
// instrumented malloc) would treat as an error rather than a null result.
constexpr SIZE_T kLargestBlock = SIZE_T{1} << 31;

BlockHeader* headerOf(LPCVOID block)
{
    return const_cast<BlockHeader*>(static_cast<const BlockHeader*>(block) - 1);
}

void* allocate(SIZE_T bytes, bool zero)
{
    if (bytes > kLargestBlock) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    const SIZE_T total = sizeof(BlockHeader) + bytes;
    auto* header = static_cast<BlockHeader*>(zero ? std::calloc(1, total) : std::malloc(total));
    if (!header) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    header->size = bytes;
    header->locks = 0;
    return header + 1;
}

class ProcessHeap : public KernelObject {};

} // namespace

HANDLE GetProcessHeap()
{
    static const HANDLE heap = addHandle(std::make_shared<ProcessHeap>());
    return heap;
}

LPVOID HeapAlloc(HANDLE, DWORD flags, SIZE_T bytes) { return allocate(bytes, (flags & HEAP_ZERO_MEMORY) != 0); }

LPVOID HeapReAlloc(HANDLE, DWORD flags, LPVOID block, SIZE_T bytes)
{
    if (!block) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (bytes > kLargestBlock) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    BlockHeader* old = headerOf(block);
    const SIZE_T oldSize = old->size;
    auto* header = static_cast<BlockHeader*>(std::realloc(old, sizeof(BlockHeader) + bytes));
    if (!header) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;  // the old block stays valid, as on Win32
    }
    header->size = bytes;
    if ((flags & HEAP_ZERO_MEMORY) && bytes > oldSize)
        std::memset(reinterpret_cast<char*>(header + 1) + oldSize, 0, bytes - oldSize);
    return header + 1;
}

BOOL HeapFree(HANDLE, DWORD, LPVOID block)
{
    if (block)
        std::free(headerOf(block));
    return TRUE;
}

SIZE_T HeapSize(HANDLE, DWORD, LPCVOID block)
{
    if (!block) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return static_cast<SIZE_T>(-1);
    }
    return headerOf(block)->size;
}

// A global-memory handle is the block's address: nothing here moves memory,
// so GlobalLock only counts.
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes)
{
    return static_cast<HGLOBAL>(allocate(bytes, (flags & GMEM_ZEROINIT) != 0));
}

LPVOID GlobalLock(HGLOBAL mem)
{
    if (!mem) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    ++headerOf(mem)->locks;
    return mem;
}

BOOL GlobalUnlock(HGLOBAL mem)
{
    if (!mem) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    BlockHeader* header = headerOf(mem);
    if (header->locks > 0)
        --header->locks;
    SetLastError(NO_ERROR);
    return header->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL mem)
{
    if (mem)
        std::free(headerOf(mem));
    return nullptr;
}

SIZE_T GlobalSize(HGLOBAL mem) { return mem ? headerOf(mem)->size : 0; }
