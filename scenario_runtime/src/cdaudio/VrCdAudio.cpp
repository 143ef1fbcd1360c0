// The CD-audio player: the caller's side (track count, play, stop) and the
// device commands. The play thread is in cd_play_thread.cpp.
#include "vr/VrCdAudio.h"

namespace {

constexpr UINT kErrorTextSize = 2048;

} // namespace

VrCdAudio::VrCdAudio()
    : trackCount(-1), deviceId(kNoDevice), track(0), repeat(0), stopRequested(0), playParams{}, lastError(0)
{
    started.create(TRUE, TRUE);
}

VrCdAudio::~VrCdAudio()
{
    stop();
    // The thread reads this object to its end, so the object waits for it
    // even when the stop's own wait gave up.
    thread.wait(INFINITE);
}

void VrCdAudio::stop()
{
    if (deviceId == kNoDevice)
        return;
    stopRequested = 1;
    thread.wait(kStopWaitMs);
}

int VrCdAudio::readTrackCount()
{
    stop();
    trackCount = -1;
    lastError = 0;
    const int device = openDevice();
    if (device == kNoDevice)
        return 0;
    MCI_STATUS_PARMS status{};
    status.dwItem = MCI_STATUS_NUMBER_OF_TRACKS;
    const bool ok = command(device, MCI_STATUS, MCI_STATUS_ITEM, &status);
    if (ok)
        trackCount = static_cast<int>(status.dwReturn);
    closeId(device);
    return ok ? 1 : 0;
}

int VrCdAudio::play(int number, int again)
{
    if (deviceId != kNoDevice)
        stop();
    if (number < 1 || number > trackCount)
        return 0;
    // A thread that is still winding down (or that did not stop in time)
    // would make the start below do nothing and the wait never end.
    if (thread.wait(kStopWaitMs) == WAIT_TIMEOUT)
        return 0;
    track = number;
    repeat = again;
    stopRequested = 0;
    started.reset();
    thread.start(&VrCdAudio::playMain, this, 0);
    if (!thread.handle)
        return 0;
    started.wait(INFINITE);
    return lastError == 0 ? 1 : 0;
}

int VrCdAudio::isPlaying()
{
    MCI_STATUS_PARMS status{};
    status.dwItem = MCI_STATUS_MODE;
    if (!command(deviceId, MCI_STATUS, MCI_STATUS_ITEM, &status))
        return 0;
    return status.dwReturn == MCI_MODE_PLAY ? 1 : 0;
}

int VrCdAudio::playAgain()
{
    MCI_PLAY_PARMS params = playParams;
    return command(deviceId, MCI_PLAY, MCI_FROM | MCI_TO, &params) ? 1 : 0;
}

int VrCdAudio::openDevice()
{
    MCI_OPEN_PARMSA open{};
    open.lpstrDeviceType = "cdaudio";
    if (!command(0, MCI_OPEN, MCI_OPEN_TYPE, &open))
        return kNoDevice;
    const int device = static_cast<int>(open.wDeviceID);
    MCI_SET_PARMS set{};
    set.dwTimeFormat = MCI_FORMAT_TMSF;
    if (!command(device, MCI_SET, MCI_SET_TIME_FORMAT, &set)) {
        // Closed without touching the error of the set.
        mciSendCommandA(static_cast<MCIDEVICEID>(device), MCI_CLOSE, MCI_WAIT, 0);
        return kNoDevice;
    }
    return device;
}

void VrCdAudio::closeDevice()
{
    closeId(deviceId);
    deviceId = kNoDevice;
}

void VrCdAudio::closeId(int device)
{
    command(device, MCI_CLOSE, MCI_WAIT, nullptr);
}

DWORD VrCdAudio::trackLength(int device, int number)
{
    if (device == kNoDevice || number < 1 || number > trackCount)
        return 0;
    MCI_STATUS_PARMS status{};
    status.dwItem = MCI_STATUS_LENGTH;
    status.dwTrack = static_cast<DWORD>(number);
    if (!command(device, MCI_STATUS, MCI_STATUS_ITEM | MCI_TRACK, &status))
        return 0;
    return static_cast<DWORD>(status.dwReturn);
}

bool VrCdAudio::command(int device, UINT message, DWORD_PTR flags, void* params)
{
    const MCIERROR e =
        mciSendCommandA(static_cast<MCIDEVICEID>(device), message, flags, reinterpret_cast<DWORD_PTR>(params));
    if (e == 0)
        return true;
    lastError = e;
    recordError();
    return false;
}

void VrCdAudio::recordError()
{
    errorText.clear();
    if (lastError == 0)
        return;
    char text[kErrorTextSize] = {};
    if (mciGetErrorStringA(lastError, text, sizeof text))
        errorText.create(VrString::kDefaultBlockSize, text);
}
