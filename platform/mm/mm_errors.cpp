/*
 * Turns multimedia and MCI error codes into English sentences by a linear search of two constant
 * tables, then copies the match into the caller's buffer. copyMmErrorText serves the wave and MIDI
 * codes and reports through an MMRESULT, while mciGetErrorStringA serves MCI codes and reports
 * through a BOOL. Both reject a null or zero-size buffer before writing anything, leave an empty
 * string for a code that no table holds, and otherwise cut the text to fit, always with a
 * terminator.
 */
#include "mm_errors.h"

#include <algorithm>
#include <cstring>

namespace platform::audio {

namespace {

struct ErrorText {
    DWORD code;
    const char* text;
};

// System, wave and MIDI codes; only copyMmErrorText searches this table.
constexpr ErrorText kMmTexts[] = {
    {MMSYSERR_NOERROR, "The command completed successfully."},
    {MMSYSERR_ERROR, "An unknown error occurred in the sound device."},
    {MMSYSERR_BADDEVICEID, "The device number is out of range."},
    {MMSYSERR_NOTENABLED, "The sound driver is not enabled."},
    {MMSYSERR_ALLOCATED, "The device is already in use by another program."},
    {MMSYSERR_INVALHANDLE, "The device handle is not valid."},
    {MMSYSERR_NODRIVER, "No sound driver is installed."},
    {MMSYSERR_NOMEM, "There is not enough memory for the sound device."},
    {MMSYSERR_NOTSUPPORTED, "The device does not support this function."},
    {MMSYSERR_BADERRNUM, "The error number is not known."},
    {MMSYSERR_INVALFLAG, "A flag that is not valid was given."},
    {MMSYSERR_INVALPARAM, "A parameter that is not valid was given."},
    {MMSYSERR_HANDLEBUSY, "The device handle is busy in another thread."},
    {WAVERR_BADFORMAT, "The sound device cannot play this format."},
    {WAVERR_STILLPLAYING, "The buffer is still playing."},
    {WAVERR_UNPREPARED, "The buffer has not been prepared."},
    {WAVERR_SYNC, "The device is synchronous."},
    {MIDIERR_UNPREPARED, "The MIDI header has not been prepared."},
    {MIDIERR_STILLPLAYING, "The MIDI message is still being sent."},
    {MIDIERR_NOMAP, "There is no MIDI map."},
    {MIDIERR_NOTREADY, "The MIDI device is busy."},
    {MIDIERR_NODEVICE, "The MIDI device is not present."},
    {MIDIERR_INVALIDSETUP, "The MIDI setup is not valid."},
};

// MCI codes; only mciGetErrorStringA searches this table.
constexpr ErrorText kMciTexts[] = {
    {MCIERR_INVALID_DEVICE_ID, "The device identifier is not valid; the device may not be open."},
    {MCIERR_UNRECOGNIZED_KEYWORD, "A parameter of the command is not recognised."},
    {MCIERR_UNRECOGNIZED_COMMAND, "The command is not recognised."},
    {MCIERR_HARDWARE, "The media device reported a hardware error."},
    {MCIERR_INVALID_DEVICE_NAME, "The device name is not known."},
    {MCIERR_OUT_OF_MEMORY, "There is not enough memory for this command."},
    {MCIERR_MISSING_PARAMETER, "The command needs a parameter that was not given."},
    {MCIERR_UNSUPPORTED_FUNCTION, "The device does not support this command."},
    {MCIERR_FILE_NOT_FOUND, "The file was not found."},
    {MCIERR_DEVICE_NOT_READY, "The device is not ready: there is no disc in the drive."},
    {MCIERR_INTERNAL, "An internal error occurred in the media device."},
    {MCIERR_OUTOFRANGE, "The position is outside the disc."},
    {MCIERR_FLAGS_NOT_COMPATIBLE, "These flags cannot be used together."},
    {MCIERR_BAD_CONSTANT, "A value of the command is not valid."},
    {MCIERR_BAD_TIME_FORMAT, "The time format is not valid for this device."},
    {MCIERR_INVALID_FILE, "The track file cannot be played."},
    {MCIERR_NULL_PARAMETER_BLOCK, "The command needs a parameter block."},
};

// N is deduced from the array, so no end marker is needed; the first entry with a matching code
// wins, and nullptr means the code has no text.
template <std::size_t N>
const char* find(const ErrorText (&table)[N], DWORD code)
{
    for (const ErrorText& e : table)
        if (e.code == code)
            return e.text;
    return nullptr;
}

// Copies as much as fits, always terminated.
void copyText(const char* text, LPSTR out, UINT size)
{
    // size must be at least 1, which both callers check first; otherwise size - 1 wraps around.
    // For example, 35 characters into a buffer of 10 gives n = 9 and a terminator at out[9].
    const std::size_t n = std::min<std::size_t>(std::strlen(text), size - 1);
    std::memcpy(out, text, n);
    out[n] = '\0';
}

} // namespace

MMRESULT copyMmErrorText(MMRESULT error, LPSTR text, UINT textSize)
{
    // An invalid buffer is never written to.
    if (!text || textSize == 0)
        return MMSYSERR_INVALPARAM;
    const char* t = find(kMmTexts, error);
    if (!t) {
        text[0] = '\0';
        return MMSYSERR_BADERRNUM;
    }
    copyText(t, text, textSize);
    return MMSYSERR_NOERROR;
}

} // namespace platform::audio

BOOL mciGetErrorStringA(MCIERROR error, LPSTR text, UINT textSize)
{
    if (!text || textSize == 0)
        return FALSE;
    // find and kMciTexts sit in an unnamed namespace inside platform::audio, so the qualified
    // names still reach them from this translation unit.
    const char* t = platform::audio::find(platform::audio::kMciTexts, error);
    if (!t) {
        text[0] = '\0';
        return FALSE;
    }
    platform::audio::copyText(t, text, textSize);
    return TRUE;
}
