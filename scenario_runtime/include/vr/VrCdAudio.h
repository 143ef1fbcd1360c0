// VrCdAudio: one audio track of the game CD through the MCI "cdaudio"
// device. A play thread opens the device, plays the track from its start to
// its end, polls every 100 ms for a stop request and once a second for the
// end of the track, and plays it again when asked to repeat. Nothing throws:
// MCI errors are kept in `lastError` and `errorText`.
#pragma once

#include <atomic>

#include "platform/api.h"
#include "platform/mm.h"
#include "vr/VrEvent.h"
#include "vr/VrString.h"
#include "vr/VrThread.h"

class VR_API VrCdAudio {
public:
    static constexpr int kNoDevice = -1;
    static constexpr DWORD kStopWaitMs = 10000;

    VrCdAudio();
    // Stops the track and waits for the play thread to end.
    virtual ~VrCdAudio();
    VrCdAudio(const VrCdAudio&) = delete;
    VrCdAudio& operator=(const VrCdAudio&) = delete;

    // While a track plays: asks the play thread to stop and waits for it, at
    // most 10 seconds.
    void stop();
    // 1 when the disc's track count could be read into `trackCount`.
    int readTrackCount();
    // 1 when `track` (1 to `trackCount`) started; with `repeat` it plays
    // again whenever it ends, until stop.
    int play(int track, int repeat);
    // 1 while the device of the playing track reports MCI_MODE_PLAY.
    int isPlaying();
    // Plays the track again with the stored parameters; 1 on success.
    int playAgain();
    // A new device in TMSF time format, or -1 (the error recorded).
    int openDevice();
    // Closes `deviceId` and forgets it.
    void closeDevice();
    // The MSF length of `track` on `device`, 0 when it has none.
    DWORD trackLength(int device, int track);
    // `errorText` from `lastError`.
    void recordError();

    int trackCount;
    std::atomic<int> deviceId;
    VrThread thread;
    VrEvent started;
    int track;
    int repeat;
    std::atomic<int> stopRequested;
    MCI_PLAY_PARMS playParams;
    MCIERROR lastError;
    VrString errorText;

private:
    static unsigned playMain(void* self);
    void playTrack();
    // Runs `message` on `device`, recording an error; true on success.
    bool command(int device, UINT message, DWORD_PTR flags, void* params);
    // Closes a device this object opened (the error recorded).
    void closeId(int device);
};
