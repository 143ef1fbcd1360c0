// Helpers of the kernel tests: platform threads from lambdas, and handles
// that close themselves.
#pragma once

#include <functional>
#include <memory>

#include "platform/kernel.h"

namespace kerneltest {

// Closes the handle when it goes.
class Handle {
public:
    Handle() = default;
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle()
    {
        if (h_)
            CloseHandle(h_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return h_; }
    operator HANDLE() const { return h_; }

private:
    HANDLE h_ = nullptr;
};

// A platform thread (CreateThread) running `body`.
inline HANDLE startThread(std::function<DWORD()> body, DWORD flags = 0, DWORD* id = nullptr)
{
    auto* heapBody = new std::function<DWORD()>(std::move(body));
    HANDLE h = CreateThread(
        nullptr, 0,
        [](LPVOID p) -> DWORD {
            std::unique_ptr<std::function<DWORD()>> own(static_cast<std::function<DWORD()>*>(p));
            return (*own)();
        },
        heapBody, flags, id);
    if (!h)
        delete heapBody;
    return h;
}

inline HANDLE manualEvent(bool signaled = false) { return CreateEventA(nullptr, TRUE, signaled, nullptr); }
inline HANDLE autoEvent(bool signaled = false) { return CreateEventA(nullptr, FALSE, signaled, nullptr); }

} // namespace kerneltest
