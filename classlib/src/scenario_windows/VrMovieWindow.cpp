/*
 * Creates an MCIWnd child window for a file and drives its MCI device directly. Play notifies the
 * owner, and stop waits until the device has stopped. `owner` and `instance` must be set before
 * open.
 */
#include "vr/VrAviView.h"

namespace {

// MCIWNDF_NOPLAYBAR | MCIWNDF_NOMENU | MCIWNDF_NOTIFYMEDIA | MCIWNDF_NOTIFYSIZE
constexpr DWORD kMovieStyle = WS_CHILD | WS_VISIBLE | MCIWNDF_NOPLAYBAR | MCIWNDF_NOMENU | MCIWNDF_NOTIFYMEDIA |
                              MCIWNDF_NOTIFYSIZE;
// Pins the combined style to a fixed value.
static_assert(kMovieStyle == 0x50000C8A);

} // namespace

VrMovieWindow::VrMovieWindow() : window(nullptr), owner(nullptr), instance(nullptr) {}

VrMovieWindow::~VrMovieWindow() { close(); }

int VrMovieWindow::open(const char* file, int x, int y)
{
    close();
    window = MCIWndCreateA(owner, instance, kMovieStyle, file);
    if (window == nullptr)
        return 0;
    // Moves the window to x, y and keeps the size MCIWnd chose.
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
    return 1;
}

MCIDEVICEID VrMovieWindow::deviceId()
{
    // 0 means no device, and play and stop then do nothing.
    if (window == nullptr)
        return 0;
    return static_cast<MCIDEVICEID>(SendMessageA(window, MCIWNDM_GETDEVICEID, 0, 0));
}

void VrMovieWindow::play()
{
    const MCIDEVICEID device = deviceId();
    if (device == 0)
        return;
    MCI_PLAY_PARMS parms{};
    // MCI sends its completion notification to the owner window.
    parms.dwCallback = reinterpret_cast<DWORD_PTR>(owner);
    mciSendCommandA(device, MCI_PLAY, MCI_NOTIFY, reinterpret_cast<DWORD_PTR>(&parms));
}

void VrMovieWindow::stop()
{
    const MCIDEVICEID device = deviceId();
    if (device == 0)
        return;
    MCI_GENERIC_PARMS parms{};
    // MCI_WAIT returns only after the device has stopped.
    mciSendCommandA(device, MCI_STOP, MCI_WAIT, reinterpret_cast<DWORD_PTR>(&parms));
}

void VrMovieWindow::close()
{
    if (window == nullptr)
        return;
    stop();
    SendMessageA(window, MCI_CLOSE, 0, 0);
    DestroyWindow(window);
    window = nullptr;
}
