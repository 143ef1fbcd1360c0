// Internal: the texts of the multimedia error codes.
#pragma once

#include "platform/mm.h"

namespace platform::audio {

// waveOut/midiOut GetErrorText: MMSYSERR_BADERRNUM for an unknown code,
// MMSYSERR_INVALPARAM without room for the text.
MMRESULT copyMmErrorText(MMRESULT error, LPSTR text, UINT textSize);

} // namespace platform::audio
