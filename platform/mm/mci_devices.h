// Internal: what the MCI devices share. Device ids come from one table, so
// a CD-audio device and a movie window's device never share an id; commands
// for an id that is not a CD-audio device go to the movie devices.
#pragma once

#include "platform/mm.h"

namespace platform::audio {

// A free id (never 0 or MCI_ALL_DEVICE_ID); 0 when every id is taken.
MCIDEVICEID takeMciDeviceId();
void releaseMciDeviceId(MCIDEVICEID id);

} // namespace platform::audio

namespace platform::movie {

// True when `device` is a movie device; its answer is in `result`.
bool movieMciCommand(MCIDEVICEID device, UINT message, DWORD_PTR flags, DWORD_PTR params, MCIERROR& result);

} // namespace platform::movie
