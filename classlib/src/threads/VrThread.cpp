/*
 * Owns at most one thread started with _beginthreadex, together with its handle. start does
 * nothing while that thread runs; otherwise it first clears away a finished one. isAlive reads the
 * thread's exit code, so a thread that itself returned STILL_ACTIVE counts as alive. The
 * destructor closes the handle but leaves a running thread running.
 */
#include "vr/VrThread.h"

VrThread::VrThread() : handle(nullptr), threadId(0), suspended(0) {}

VrThread::~VrThread()
{
    if (handle)
        CloseHandle(handle);
}

// Null and 0 ask _beginthreadex for the default security and stack size.
LPSECURITY_ATTRIBUTES VrThread::securityAttributes() { return nullptr; }

unsigned VrThread::stackSize(void*) { return 0; }

void VrThread::start(Procedure procedure, void* argument, unsigned flags)
{
    if (isAlive())
        return;
    kill();
    // Follows the flags of this start, so a thread killed while still
    // suspended leaves no stale mark on the next one.
    suspended = (flags & CREATE_SUSPENDED) ? 1 : 0;
    handle = reinterpret_cast<HANDLE>(
        _beginthreadex(securityAttributes(), stackSize(argument), procedure, argument, flags, &threadId));
}

void VrThread::kill()
{
    if (!handle)
        return;
    if (isAlive())
        TerminateThread(handle, 0);
    CloseHandle(handle);
    handle = nullptr;
    threadId = 0;
}

int VrThread::resume()
{
    if (!handle)
        return -1;
    const int previous = static_cast<int>(ResumeThread(handle));
    // ResumeThread gives the previous suspend count: 1 means this call ended the suspension and 0
    // means it was not suspended. Failure (-1) or a higher count leaves the mark set.
    if (previous == 0 || previous == 1)
        suspended = 0;
    return previous;
}

int VrThread::isAlive()
{
    DWORD code = 0;
    return handle && GetExitCodeThread(handle, &code) && code == STILL_ACTIVE ? 1 : 0;
}

DWORD VrThread::wait(DWORD milliseconds)
{
    // An absent or finished thread returns 0 at once, the value of WAIT_OBJECT_0.
    if (!isAlive())
        return 0;
    return WaitForSingleObject(handle, milliseconds);
}
