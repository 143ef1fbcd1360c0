/*
 * Defaulted constructors and destructors for VrTimer and VrCdAudioHolder.
 */
#include "vr/VrTimer.h"

VrTimer::VrTimer() = default;
VrTimer::~VrTimer() = default;

VrCdAudioHolder::VrCdAudioHolder() = default;
VrCdAudioHolder::~VrCdAudioHolder() = default;
