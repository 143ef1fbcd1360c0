// VrTimer: a stopwatch started when the timer is made (a timed sequence's
// start). VrCdAudioHolder: one CD-audio player, destroyed (and so stopped)
// with the holder.
#pragma once

#include "platform/api.h"
#include "vr/VrCdAudio.h"
#include "vr/VrStopwatch.h"

class VR_API VrTimer {
public:
    VrTimer();
    virtual ~VrTimer();
    VrStopwatch stopwatch;
};

class VR_API VrCdAudioHolder {
public:
    VrCdAudioHolder();
    ~VrCdAudioHolder();
    VrCdAudioHolder(const VrCdAudioHolder&) = delete;
    VrCdAudioHolder& operator=(const VrCdAudioHolder&) = delete;
    VrCdAudio cdAudio;
};
