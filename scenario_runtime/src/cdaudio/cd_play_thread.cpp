// The play thread of VrCdAudio: it alone talks to the device while a track
// plays, and sets `started` once the track has started or failed to.
#include "vr/VrCdAudio.h"

namespace {

constexpr DWORD kPollMs = 100;
constexpr int kPollsPerCheck = 10;  // the end of the track is looked for once a second

} // namespace

unsigned VrCdAudio::playMain(void* self)
{
    static_cast<VrCdAudio*>(self)->playTrack();
    return 0;
}

void VrCdAudio::playTrack()
{
    const int device = openDevice();
    if (device == kNoDevice) {
        started.set();
        return;
    }
    const DWORD length = trackLength(device, track);
    if (length == 0) {
        // A data track has no length and no MCI error; it must not count as
        // a track that started.
        if (lastError == 0) {
            lastError = MCIERR_OUTOFRANGE;
            recordError();
        }
        closeId(device);
        started.set();
        return;
    }
    MCI_SEEK_PARMS seek{};
    seek.dwTo = (length << 8) | static_cast<DWORD>(track);  // TMSF of the track's end
    MCI_PLAY_PARMS params{};
    params.dwFrom = static_cast<DWORD>(track);
    params.dwTo = seek.dwTo;
    MCI_PLAY_PARMS sent = params;
    if (!command(device, MCI_SEEK, MCI_TO | MCI_WAIT, &seek) || !command(device, MCI_PLAY, MCI_FROM | MCI_TO, &sent)) {
        closeId(device);
        started.set();
        return;
    }
    deviceId = device;
    lastError = 0;
    recordError();
    playParams = params;
    started.set();

    bool playing = isPlaying() != 0;
    for (;;) {
        if (playing) {
            for (int i = 0; i < kPollsPerCheck && !stopRequested; ++i)
                Sleep(kPollMs);
            playing = isPlaying() != 0;
            if (playing) {
                if (stopRequested)
                    break;
                continue;
            }
        }
        if (stopRequested || !repeat || !playAgain())
            break;
        playing = true;
    }
    if (playing && !command(deviceId, MCI_STOP, MCI_WAIT, nullptr)) {
        closeDevice();
        started.set();
        return;
    }
    closeDevice();
    started.set();
}
