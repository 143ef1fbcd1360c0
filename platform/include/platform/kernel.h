// Kernel half of the platform layer: handles, events, critical sections,
// interlocked counters, threads, per-thread message queues, waits, the one
// clock, heap, local time and error codes.
//
// Every handle-returning call hands out an entry of one process-wide handle
// table; CloseHandle of an unknown handle fails with ERROR_INVALID_HANDLE
// instead of touching memory.
#pragma once

#include "platform/api.h"
#include "platform/win32_types.h"

// ---- errors ----------------------------------------------------------------
VR_API DWORD GetLastError();
VR_API void SetLastError(DWORD code);

// ---- handles and waits -----------------------------------------------------
VR_API BOOL CloseHandle(HANDLE h);
VR_API BOOL DuplicateHandle(HANDLE sourceProcess, HANDLE source, HANDLE targetProcess, LPHANDLE target,
                            DWORD access, BOOL inherit, DWORD options);
#define DUPLICATE_SAME_ACCESS 0x00000002u

// Waitable handles: events, threads, processes. A wait on a handle that is not
// waitable fails with WAIT_FAILED and ERROR_INVALID_HANDLE.
VR_API DWORD WaitForSingleObject(HANDLE h, DWORD milliseconds);
VR_API DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds);

// ---- events ----------------------------------------------------------------
VR_API HANDLE CreateEventA(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, BOOL initialState, LPCSTR name);
// Named events are process-wide here; OpenEventA finds one created earlier.
VR_API HANDLE OpenEventA(DWORD access, BOOL inherit, LPCSTR name);
VR_API BOOL SetEvent(HANDLE h);
VR_API BOOL ResetEvent(HANDLE h);
// Releases the threads waiting now (all for manual reset, one for auto
// reset) and leaves the event non-signalled.
VR_API BOOL PulseEvent(HANDLE h);
#define EVENT_ALL_ACCESS 0x1F0003u
#define SYNCHRONIZE 0x00100000u
#define EVENT_MODIFY_STATE 0x0002u

// ---- critical sections -----------------------------------------------------
// Recursive. A thread blocked in EnterCriticalSection counts as waiting for the
// virtual clock (see vclock.h).
struct CRITICAL_SECTION {
    void* impl;
};
using LPCRITICAL_SECTION = CRITICAL_SECTION*;
VR_API void InitializeCriticalSection(LPCRITICAL_SECTION cs);
VR_API void DeleteCriticalSection(LPCRITICAL_SECTION cs);
VR_API void EnterCriticalSection(LPCRITICAL_SECTION cs);
VR_API BOOL TryEnterCriticalSection(LPCRITICAL_SECTION cs);
VR_API void LeaveCriticalSection(LPCRITICAL_SECTION cs);

// ---- interlocked counters --------------------------------------------------
VR_API LONG InterlockedIncrement(LONG volatile* value);
VR_API LONG InterlockedDecrement(LONG volatile* value);
VR_API LONG InterlockedExchange(LONG volatile* target, LONG value);
VR_API LONG InterlockedExchangeAdd(LONG volatile* target, LONG value);
VR_API LONG InterlockedCompareExchange(LONG volatile* target, LONG exchange, LONG comparand);

// ---- threads ---------------------------------------------------------------
using LPTHREAD_START_ROUTINE = DWORD (*)(LPVOID);
#define CREATE_SUSPENDED 0x00000004u
#define THREAD_PRIORITY_LOWEST (-2)
#define THREAD_PRIORITY_BELOW_NORMAL (-1)
#define THREAD_PRIORITY_NORMAL 0
#define THREAD_PRIORITY_ABOVE_NORMAL 1
#define THREAD_PRIORITY_HIGHEST 2
#define THREAD_PRIORITY_TIME_CRITICAL 15
#define THREAD_PRIORITY_IDLE (-15)

VR_API HANDLE CreateThread(LPSECURITY_ATTRIBUTES attributes, SIZE_T stackSize, LPTHREAD_START_ROUTINE start,
                           LPVOID parameter, DWORD flags, LPDWORD threadId);
// The run time's thread start (same behaviour as CreateThread here).
VR_API std::uintptr_t _beginthreadex(void* security, unsigned stackSize, unsigned (*start)(void*), void* arg,
                                     unsigned flags, unsigned* threadId);
VR_API void _endthreadex(unsigned exitCode);
VR_API void ExitThread(DWORD exitCode);
// Termination cannot stop a Linux thread safely: the thread is marked ended
// with the given exit code (waits on it complete) and is left to run out on
// its own; its later exit code does not overwrite the given one.
VR_API BOOL TerminateThread(HANDLE thread, DWORD exitCode);
VR_API DWORD ResumeThread(HANDLE thread);
VR_API DWORD SuspendThread(HANDLE thread);
VR_API BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode);
VR_API BOOL SetThreadPriority(HANDLE thread, int priority);
VR_API int GetThreadPriority(HANDLE thread);
VR_API HANDLE GetCurrentThread();   // pseudo handle, -2
VR_API DWORD GetCurrentThreadId();
VR_API HANDLE GetCurrentProcess();  // pseudo handle, -1
VR_API DWORD GetCurrentProcessId();

// ---- thread message queues ---------------------------------------------------
// Every thread has a queue, made the first time it is used. The window system
// puts window messages into the same queues.
struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
using LPMSG = MSG*;
#define WM_NULL 0x0000u
#define WM_QUIT 0x0012u
#define WM_USER 0x0400u
#define PM_NOREMOVE 0x0000u
#define PM_REMOVE 0x0001u
#define PM_NOYIELD 0x0002u
#define QS_ALLINPUT 0x04FFu
#define QS_ALLEVENTS 0x04BFu
#define QS_POSTMESSAGE 0x0008u

// Any live thread whose id was handed out (by CreateThread or by its own
// GetCurrentThreadId) receives posts, its queue made if need be; an unknown
// or ended thread fails with ERROR_INVALID_THREAD_ID, a queue holding 10,000
// messages with ERROR_NOT_ENOUGH_QUOTA.
#define ERROR_NOT_ENOUGH_QUOTA 1816L
VR_API BOOL PostThreadMessageA(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam);
// Blocks until a message in [filterMin, filterMax] (0, 0 = any) is queued;
// returns 0 for WM_QUIT, -1 on a bad window handle.
VR_API BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax);
VR_API BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
VR_API void PostQuitMessage(int exitCode);
// Waits for the handles or for a message arriving in the calling thread's
// queue (result WAIT_OBJECT_0 + count).
VR_API DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds,
                                       DWORD wakeMask);

// ---- the clock ---------------------------------------------------------------
// Milliseconds since the clock began (real or virtual, see vclock.h); wraps.
VR_API DWORD GetTickCount();
VR_API DWORD timeGetTime();
VR_API void Sleep(DWORD milliseconds);
VR_API void GetLocalTime(SYSTEMTIME* time);
VR_API void GetSystemTime(SYSTEMTIME* time);
VR_API BOOL QueryPerformanceCounter(LONGLONG* count);
VR_API BOOL QueryPerformanceFrequency(LONGLONG* frequency);

// ---- heap --------------------------------------------------------------------
#define HEAP_NO_SERIALIZE 0x00000001u
#define HEAP_GENERATE_EXCEPTIONS 0x00000004u
#define HEAP_ZERO_MEMORY 0x00000008u
VR_API HANDLE GetProcessHeap();
VR_API LPVOID HeapAlloc(HANDLE heap, DWORD flags, SIZE_T bytes);
VR_API LPVOID HeapReAlloc(HANDLE heap, DWORD flags, LPVOID block, SIZE_T bytes);
VR_API BOOL HeapFree(HANDLE heap, DWORD flags, LPVOID block);
VR_API SIZE_T HeapSize(HANDLE heap, DWORD flags, LPCVOID block);

#define GMEM_FIXED 0x0000u
#define GMEM_MOVEABLE 0x0002u
#define GMEM_ZEROINIT 0x0040u
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
VR_API HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
VR_API LPVOID GlobalLock(HGLOBAL mem);
VR_API BOOL GlobalUnlock(HGLOBAL mem);
VR_API HGLOBAL GlobalFree(HGLOBAL mem);
VR_API SIZE_T GlobalSize(HGLOBAL mem);

// ---- debug output --------------------------------------------------------------
// Written to standard error when VELMORA_DEBUG is set, dropped otherwise.
VR_API void OutputDebugStringA(LPCSTR text);
