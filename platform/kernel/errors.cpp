// Per-thread last error and debug output.
#include <cstdio>
#include <cstdlib>

#include "platform/kernel.h"

namespace {
thread_local DWORD tlLastError = 0;
}

DWORD GetLastError() { return tlLastError; }

void SetLastError(DWORD code) { tlLastError = code; }

void OutputDebugStringA(LPCSTR text)
{
    // Read each time: a test or a user may switch it on while running.
    if (!text || !std::getenv("VELMORA_DEBUG"))
        return;
    std::fputs(text, stderr);
}
