// System metrics and the task bar.
#include "platform/sysinfo.h"
#include "platform/user.h"

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
        // SM_CXFULLSCREEN is the full screen width. SM_CYFULLSCREEN below subtracts the 19-pixel
        // caption, so a 768-pixel-high mode gives 749.
        return static_cast<int>(platform::screenMode().width);
    case SM_CYSCREEN:
        return static_cast<int>(platform::screenMode().height);
    case SM_CYFULLSCREEN:
        return static_cast<int>(platform::screenMode().height) - GetSystemMetrics(SM_CYCAPTION);
    // The classic look's sizes.
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return 16;
    case SM_CYCAPTION:
        return 19;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    case SM_CYMENU:
        return 19;
    case SM_CXMIN:
        return 112;
    case SM_CYMIN:
        return 27;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG:
        return 4;
    case SM_MOUSEPRESENT:
        return 1;
    case SM_CMOUSEBUTTONS:
        return 3;
    case SM_SWAPBUTTON:
        return 0;
    // Every index not listed, like SM_SWAPBUTTON, gives 0.
    default:
        return 0;
    }
}

namespace {
// A task bar along the bottom of the screen, always shown.
constexpr int kTaskBarHeight = 30;
} // namespace

// Only two queries are answered. The state is always ABS_ALWAYSONTOP, and the position is a fixed
// band 30 pixels high at the bottom: a 1024x768 screen gives {0, 738, 1024, 768}. A null data
// pointer and any other message give FALSE.
UINT_PTR SHAppBarMessage(DWORD message, APPBARDATA* data)
{
    switch (message) {
    case ABM_GETSTATE:
        return ABS_ALWAYSONTOP;
    case ABM_GETTASKBARPOS: {
        if (!data)
            return FALSE;
        const int w = GetSystemMetrics(SM_CXSCREEN);
        const int h = GetSystemMetrics(SM_CYSCREEN);
        data->uEdge = ABE_BOTTOM;
        data->rc = RECT{0, h - kTaskBarHeight, w, h};
        return TRUE;
    }
    default:
        return FALSE;
    }
}
