/*
 * Turns the callback arguments given when a device is opened into a DeviceCallback, and later
 * delivers device messages through it: by calling a function, posting to a thread or window, or
 * setting an event. Posting to a window goes through weak symbols and is skipped when the window
 * half is not linked or the handle is not a window. An MCI notification tries a window first and
 * falls back to treating the target as a thread id.
 */
#include "notify.h"

#include "platform/kernel.h"

// The window half lives in the same library; it is reached through weak
// references so that this half links and works without it (no window
// callbacks then).
BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) __attribute__((weak));
// An unresolved weak symbol has a null address, which postToWindow tests before any call.
BOOL IsWindow(HWND hwnd) __attribute__((weak));

namespace platform::audio {

namespace {
bool postToWindow(DWORD_PTR target, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND hwnd = reinterpret_cast<HWND>(target);
    if (!&PostMessageA || !&IsWindow || !hwnd || !IsWindow(hwnd))
        return false;
    return PostMessageA(hwnd, message, wParam, lParam) != 0;
}
} // namespace

// out is written only on success. A window callback with a null target is accepted; posting to it
// later fails and nothing is sent.
MMRESULT makeCallback(DWORD openFlags, DWORD_PTR target, DWORD_PTR instance, DeviceCallback& out)
{
    const DWORD kind = openFlags & CALLBACK_TYPEMASK;
    switch (kind) {
    case CALLBACK_NULL:
        break;
    case CALLBACK_FUNCTION:
    case CALLBACK_THREAD:
    case CALLBACK_EVENT:
        if (!target)
            return MMSYSERR_INVALPARAM;
        break;
    case CALLBACK_WINDOW:
        break;
    default:
        return MMSYSERR_INVALFLAG;
    }
    out.kind = kind;
    out.target = target;
    out.instance = instance;
    return MMSYSERR_NOERROR;
}

namespace {
// Function is the callback type for the handle. A post to a thread or window passes the device
// handle and param1 but drops param2.
template <class Handle, class Function>
void notifyAny(const DeviceCallback& cb, Handle device, UINT message, DWORD_PTR param1, DWORD_PTR param2)
{
    switch (cb.kind) {
    case CALLBACK_FUNCTION:
        reinterpret_cast<Function*>(cb.target)(device, message, cb.instance, param1, param2);
        break;
    case CALLBACK_THREAD:
        PostThreadMessageA(static_cast<DWORD>(cb.target), message, reinterpret_cast<WPARAM>(device),
                           static_cast<LPARAM>(param1));
        break;
    case CALLBACK_WINDOW:
        postToWindow(cb.target, message, reinterpret_cast<WPARAM>(device), static_cast<LPARAM>(param1));
        break;
    case CALLBACK_EVENT:
        SetEvent(reinterpret_cast<HANDLE>(cb.target));
        break;
    default:
        break;
    }
}
} // namespace

void notifyDevice(const DeviceCallback& cb, HWAVEOUT device, UINT message, DWORD_PTR param1, DWORD_PTR param2)
{
    notifyAny<HWAVEOUT, WAVECALLBACK>(cb, device, message, param1, param2);
}

void notifyDevice(const DeviceCallback& cb, HMIDIOUT device, UINT message, DWORD_PTR param1, DWORD_PTR param2)
{
    notifyAny<HMIDIOUT, MIDICALLBACK>(cb, device, message, param1, param2);
}

void postMciNotify(DWORD_PTR target, WPARAM code, MCIDEVICEID device)
{
    if (!target)
        return;
    // If posting to a window fails, the same value is taken as a thread id.
    if (!postToWindow(target, MM_MCINOTIFY, code, static_cast<LPARAM>(device)))
        PostThreadMessageA(static_cast<DWORD>(target), MM_MCINOTIFY, code, static_cast<LPARAM>(device));
}

} // namespace platform::audio
