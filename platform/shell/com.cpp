// The little COM there is: a per-thread initialisation count, one creatable
// class and the task allocator (the C heap, so either side may free).
#include <malloc.h>

#include <cstdlib>

#include "platform/shell.h"
#include "shell_link.h"

namespace {

// The number of CoInitialize calls on this thread not yet matched by CoUninitialize;
// CoCreateInstance refuses to create anything while it is zero.
thread_local int initCount = 0;

class TaskAllocator final : public IMalloc {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IMalloc) {
            *object = static_cast<IMalloc*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // One object for the process: the counts are kept for form only.
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    void* Alloc(SIZE_T bytes) override { return CoTaskMemAlloc(bytes); }
    void* Realloc(void* block, SIZE_T bytes) override { return CoTaskMemRealloc(block, bytes); }
    void Free(void* block) override { CoTaskMemFree(block); }
    // malloc_usable_size can exceed the size first asked for, since the C library rounds blocks
    // up; a null block gives the all-ones size.
    SIZE_T GetSize(void* block) override { return block ? malloc_usable_size(block) : static_cast<SIZE_T>(-1); }
};

} // namespace

HRESULT CoInitialize(LPVOID)
{
    // The first call on a thread gives S_OK and every later one S_FALSE, and each call raises the
    // count.
    return initCount++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize()
{
    if (initCount > 0)
        --initCount;
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, LPVOID* object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (initCount == 0)
        return CO_E_NOTINITIALIZED;
    // CLSID_ShellLink is the only class created; every other id is refused as not registered.
    if (!(clsid == CLSID_ShellLink))
        return REGDB_E_CLASSNOTREG;
    if (outer)
        return CLASS_E_NOAGGREGATION;
    return platform::shell::createShellLink(iid, object);
}

// A zero-byte request still gets a one-byte block, so a null result means only that the allocation
// failed.
LPVOID CoTaskMemAlloc(SIZE_T bytes) { return std::malloc(bytes ? bytes : 1); }
// Resizing to zero keeps a one-byte block instead of freeing it.
LPVOID CoTaskMemRealloc(LPVOID block, SIZE_T bytes) { return std::realloc(block, bytes ? bytes : 1); }
void CoTaskMemFree(LPVOID block) { std::free(block); }

HRESULT SHGetMalloc(IMalloc** malloc)
{
    // The same static object is handed out each time with no reference taken, since its Release
    // does nothing.
    static TaskAllocator allocator;
    if (!malloc)
        return E_INVALIDARG;
    *malloc = &allocator;
    return S_OK;
}
