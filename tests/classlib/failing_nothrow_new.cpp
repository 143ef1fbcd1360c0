#include "failing_nothrow_new.h"

#include <atomic>
#include <cstddef>
#include <new>

namespace {
std::atomic<int> failuresLeft{0};
} // namespace

namespace vrtest {
FailNothrowArrayNew::FailNothrowArrayNew(int count) { failuresLeft = count; }
FailNothrowArrayNew::~FailNothrowArrayNew() { failuresLeft = 0; }
} // namespace vrtest

// Replaces the library's function for the whole program (libvr.so binds to
// it too). Otherwise it allocates the ordinary way, so delete[] matches.
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    int left = failuresLeft.load();
    while (left > 0) {
        if (failuresLeft.compare_exchange_weak(left, left - 1))
            return nullptr;
    }
    try {
        return ::operator new[](size);
    } catch (...) {
        return nullptr;
    }
}
