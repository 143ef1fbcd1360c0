#include "vr/VrAnimatedControl.h"

VrAnimatedControl::VrAnimatedControl(HWND parentWindow, const char* windowName, const RECT& at)
    : VrChildWindow(parentWindow, windowName, at), styleBits(WS_CHILD), opened(0), notYetShown(1)
{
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
    styleBits |= bits;
    return createWindow("SysAnimate32");
}

int VrAnimatedControl::kind() { return kVrAnimatedControl; }
HBRUSH VrAnimatedControl::background() { return nullptr; }
LPCSTR VrAnimatedControl::title() { return "VrAnimatedControl"; }
DWORD VrAnimatedControl::style() { return styleBits; }
int VrAnimatedControl::showCommand() { return SW_HIDE; }
