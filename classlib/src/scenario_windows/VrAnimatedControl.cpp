/*
 * A child window around the system animation control (class SysAnimate32). It is created hidden,
 * opens a clip with ACM_OPENA, and shows itself on the first successful play. `opened` records
 * whether a clip is open, so close and play do nothing without one.
 */
#include "vr/VrAnimatedControl.h"

#include "platform/movie.h"

VrAnimatedControl::VrAnimatedControl(HWND parentWindow, const char* windowName, const RECT& at)
    : VrChildWindow(parentWindow, windowName, at), styleBits(WS_CHILD), opened(0), notYetShown(1)
{
    // Repeats the initializer values so the constructor and reset agree.
    reset();
}

void VrAnimatedControl::reset()
{
    styleBits = WS_CHILD;
    opened = 0;
    notYetShown = 1;
}

BOOL VrAnimatedControl::createWith(DWORD bits)
{
    // Bits are ORed onto the current style, so they add to any from an earlier call.
    styleBits |= bits;
    return createWindow("SysAnimate32");
}

int VrAnimatedControl::kind() { return kVrAnimatedControl; }
HBRUSH VrAnimatedControl::background() { return nullptr; }
LPCSTR VrAnimatedControl::title() { return "VrAnimatedControl"; }
DWORD VrAnimatedControl::style() { return styleBits; }
// Keeps the control hidden until play shows it.
int VrAnimatedControl::showCommand() { return SW_HIDE; }

LRESULT VrAnimatedControl::open(LPCSTR clip)
{
    close();
    // `opened` stays 0 when there is no window yet.
    opened = handle != nullptr ? static_cast<int>(SendMessageA(handle, ACM_OPENA, 0, reinterpret_cast<LPARAM>(clip)))
                               : 0;
    return opened;
}

void VrAnimatedControl::close()
{
    if (opened != 0 && handle != nullptr && IsWindow(handle)) {
        // ACM_OPENA with a null clip closes the open clip.
        SendMessageA(handle, ACM_OPENA, 0, 0);
        opened = 0;
    }
}

LRESULT VrAnimatedControl::play(int from, int to, int repeat)
{
    if (opened == 0 || handle == nullptr) {
        return 0;
    }
    if (notYetShown != 0) {
        ShowWindow(handle, SW_SHOWNORMAL);
        notYetShown = 0;
    }
    // `to` goes in the high word and `from` in the low word. For example, from 2 and to 10 give
    // 0x000A0002.
    const LPARAM frames = static_cast<LPARAM>((static_cast<DWORD>(to) << 16) | (static_cast<DWORD>(from) & 0xFFFF));
    return SendMessageA(handle, ACM_PLAY, static_cast<WPARAM>(repeat), frames);
}
