// Multimedia half of the platform layer: wave output, MIDI output, the
// multimedia timer and the MCI CD-audio device, under the names the engine
// calls. Our own declarations; the numeric values are the documented ones.
//
// Every device mixes into the one audio output (platform/audio.h). Device
// callbacks of the CALLBACK_FUNCTION kind run on the output's thread, never
// under a lock that the callback could need.
#pragma once

#include "platform/api.h"
#include "platform/win32_types.h"

#ifndef CALLBACK
#define CALLBACK
#endif

using MMRESULT = UINT;
using MMVERSION = UINT;

// ---- result codes ------------------------------------------------------------
#define MMSYSERR_NOERROR 0u
#define MMSYSERR_ERROR 1u
#define MMSYSERR_BADDEVICEID 2u
#define MMSYSERR_NOTENABLED 3u
#define MMSYSERR_ALLOCATED 4u
#define MMSYSERR_INVALHANDLE 5u
#define MMSYSERR_NODRIVER 6u
#define MMSYSERR_NOMEM 7u
#define MMSYSERR_NOTSUPPORTED 8u
#define MMSYSERR_BADERRNUM 9u
#define MMSYSERR_INVALFLAG 10u
#define MMSYSERR_INVALPARAM 11u
#define MMSYSERR_HANDLEBUSY 12u
#define MMSYSERR_LASTERROR 20u

#define WAVERR_BADFORMAT 32u
#define WAVERR_STILLPLAYING 33u
#define WAVERR_UNPREPARED 34u
#define WAVERR_SYNC 35u

#define MIDIERR_UNPREPARED 64u
#define MIDIERR_STILLPLAYING 65u
#define MIDIERR_NOMAP 66u
#define MIDIERR_NOTREADY 67u
#define MIDIERR_NODEVICE 68u
#define MIDIERR_INVALIDSETUP 69u

#define TIMERR_NOERROR 0u
#define TIMERR_NOCANDO 97u
#define TIMERR_STRUCT 129u

#define MAXERRORLENGTH 256
#define MAXPNAMELEN 32

// ---- callbacks -----------------------------------------------------------------
#define CALLBACK_TYPEMASK 0x00070000u
#define CALLBACK_NULL 0x00000000u
#define CALLBACK_WINDOW 0x00010000u
#define CALLBACK_TASK 0x00020000u
#define CALLBACK_THREAD 0x00020000u
#define CALLBACK_FUNCTION 0x00030000u
#define CALLBACK_EVENT 0x00050000u

// Device messages; the MM_ forms are what a window or thread receives.
#define WOM_OPEN 0x3BBu
#define WOM_CLOSE 0x3BCu
#define WOM_DONE 0x3BDu
#define MM_WOM_OPEN WOM_OPEN
#define MM_WOM_CLOSE WOM_CLOSE
#define MM_WOM_DONE WOM_DONE
#define MOM_OPEN 0x3C7u
#define MOM_CLOSE 0x3C8u
#define MOM_DONE 0x3C9u
#define MM_MOM_OPEN MOM_OPEN
#define MM_MOM_CLOSE MOM_CLOSE
#define MM_MOM_DONE MOM_DONE
#define MM_MCINOTIFY 0x3B9u

// ---- position --------------------------------------------------------------------
#define TIME_MS 0x0001u
#define TIME_SAMPLES 0x0002u
#define TIME_BYTES 0x0004u
#define TIME_SMPTE 0x0008u
#define TIME_MIDI 0x0010u
#define TIME_TICKS 0x0020u

struct MMTIME {
    UINT wType;
    union {
        DWORD ms;
        DWORD sample;
        DWORD cb;
        DWORD ticks;
        struct {
            BYTE hour;
            BYTE min;
            BYTE sec;
            BYTE frame;
            BYTE fps;
            BYTE dummy;
            BYTE pad[2];
        } smpte;
        struct {
            DWORD songptrpos;
        } midi;
    } u;
};
using LPMMTIME = MMTIME*;

// ---- wave output -------------------------------------------------------------------
// HWAVEOUT and HMIDIOUT are declared with the other handle types.
using LPHWAVEOUT = HWAVEOUT*;
using LPHMIDIOUT = HMIDIOUT*;

#define WAVE_MAPPER (static_cast<UINT>(-1))
#define WAVE_FORMAT_PCM 1
#define WAVE_FORMAT_QUERY 0x0001u
#define WAVE_ALLOWSYNC 0x0002u
#define WAVE_MAPPED 0x0004u

struct WAVEFORMATEX {
    WORD wFormatTag;
    WORD nChannels;
    DWORD nSamplesPerSec;
    DWORD nAvgBytesPerSec;
    WORD nBlockAlign;
    WORD wBitsPerSample;
    WORD cbSize;
};
using LPWAVEFORMATEX = WAVEFORMATEX*;
using LPCWAVEFORMATEX = const WAVEFORMATEX*;

#define WHDR_DONE 0x00000001u
#define WHDR_PREPARED 0x00000002u
#define WHDR_BEGINLOOP 0x00000004u
#define WHDR_ENDLOOP 0x00000008u
#define WHDR_INQUEUE 0x00000010u

struct WAVEHDR {
    LPSTR lpData;
    DWORD dwBufferLength;
    DWORD dwBytesRecorded;
    DWORD_PTR dwUser;
    DWORD dwFlags;
    DWORD dwLoops;
    WAVEHDR* lpNext;
    DWORD_PTR reserved;
};
using LPWAVEHDR = WAVEHDR*;

// Format bits of WAVEOUTCAPSA::dwFormats (rate 1/2/4 = 11,025/22,050/44,100).
#define WAVE_FORMAT_1M08 0x00000001u
#define WAVE_FORMAT_1S08 0x00000002u
#define WAVE_FORMAT_1M16 0x00000004u
#define WAVE_FORMAT_1S16 0x00000008u
#define WAVE_FORMAT_2M08 0x00000010u
#define WAVE_FORMAT_2S08 0x00000020u
#define WAVE_FORMAT_2M16 0x00000040u
#define WAVE_FORMAT_2S16 0x00000080u
#define WAVE_FORMAT_4M08 0x00000100u
#define WAVE_FORMAT_4S08 0x00000200u
#define WAVE_FORMAT_4M16 0x00000400u
#define WAVE_FORMAT_4S16 0x00000800u
#define WAVECAPS_PITCH 0x0001u
#define WAVECAPS_PLAYBACKRATE 0x0002u
#define WAVECAPS_VOLUME 0x0004u
#define WAVECAPS_LRVOLUME 0x0008u
#define WAVECAPS_SYNC 0x0010u
#define WAVECAPS_SAMPLEACCURATE 0x0020u

struct WAVEOUTCAPSA {
    WORD wMid;
    WORD wPid;
    MMVERSION vDriverVersion;
    CHAR szPname[MAXPNAMELEN];
    DWORD dwFormats;
    WORD wChannels;
    WORD wReserved1;
    DWORD dwSupport;
};
using LPWAVEOUTCAPSA = WAVEOUTCAPSA*;

using WAVECALLBACK = void CALLBACK(HWAVEOUT device, UINT message, DWORD_PTR instance, DWORD_PTR param1,
                                   DWORD_PTR param2);
using LPWAVECALLBACK = WAVECALLBACK*;

// There is one output device (id 0); WAVE_MAPPER selects it.
VR_API UINT waveOutGetNumDevs();
VR_API MMRESULT waveOutGetDevCapsA(UINT_PTR deviceId, LPWAVEOUTCAPSA caps, UINT capsSize);
VR_API MMRESULT waveOutGetErrorTextA(MMRESULT error, LPSTR text, UINT textSize);
// PCM only: 1 or 2 channels, 8 or 16 bits, any rate from 1,000 to 192,000 Hz
// (converted to the output rate by linear interpolation).
VR_API MMRESULT waveOutOpen(LPHWAVEOUT device, UINT deviceId, LPCWAVEFORMATEX format, DWORD_PTR callback,
                            DWORD_PTR instance, DWORD flags);
// Fails with WAVERR_STILLPLAYING while buffers are queued; nothing reaches the
// callback after it returns.
VR_API MMRESULT waveOutClose(HWAVEOUT device);
VR_API MMRESULT waveOutPrepareHeader(HWAVEOUT device, LPWAVEHDR header, UINT headerSize);
VR_API MMRESULT waveOutUnprepareHeader(HWAVEOUT device, LPWAVEHDR header, UINT headerSize);
VR_API MMRESULT waveOutWrite(HWAVEOUT device, LPWAVEHDR header, UINT headerSize);
VR_API MMRESULT waveOutPause(HWAVEOUT device);
VR_API MMRESULT waveOutRestart(HWAVEOUT device);
// Marks every queued buffer done and delivers their WOM_DONE before it
// returns; the position starts again at 0.
VR_API MMRESULT waveOutReset(HWAVEOUT device);
VR_API MMRESULT waveOutGetPosition(HWAVEOUT device, LPMMTIME time, UINT timeSize);
// Low word left, high word right, 0xFFFF = full.
VR_API MMRESULT waveOutSetVolume(HWAVEOUT device, DWORD volume);
VR_API MMRESULT waveOutGetVolume(HWAVEOUT device, LPDWORD volume);

// ---- MIDI output ---------------------------------------------------------------------
#define MIDI_MAPPER (static_cast<UINT>(-1))

#define MOD_MIDIPORT 1
#define MOD_SYNTH 2
#define MOD_SQSYNTH 3
#define MOD_FMSYNTH 4
#define MOD_MAPPER 5
#define MOD_WAVETABLE 6
#define MOD_SWSYNTH 7
#define MIDICAPS_VOLUME 0x0001u
#define MIDICAPS_LRVOLUME 0x0002u
#define MIDICAPS_CACHE 0x0004u
#define MIDICAPS_STREAM 0x0008u

struct MIDIOUTCAPSA {
    WORD wMid;
    WORD wPid;
    MMVERSION vDriverVersion;
    CHAR szPname[MAXPNAMELEN];
    WORD wTechnology;
    WORD wVoices;
    WORD wNotes;
    WORD wChannelMask;
    DWORD dwSupport;
};
using LPMIDIOUTCAPSA = MIDIOUTCAPSA*;

#define MHDR_DONE 0x00000001u
#define MHDR_PREPARED 0x00000002u
#define MHDR_INQUEUE 0x00000004u
#define MHDR_ISSTRM 0x00000008u

struct MIDIHDR {
    LPSTR lpData;
    DWORD dwBufferLength;
    DWORD dwBytesRecorded;
    DWORD_PTR dwUser;
    DWORD dwFlags;
    MIDIHDR* lpNext;
    DWORD_PTR reserved;
    DWORD dwOffset;
    DWORD_PTR dwReserved[8];
};
using LPMIDIHDR = MIDIHDR*;

using MIDICALLBACK = void CALLBACK(HMIDIOUT device, UINT message, DWORD_PTR instance, DWORD_PTR param1,
                                   DWORD_PTR param2);
using LPMIDICALLBACK = MIDICALLBACK*;

// Channel message kinds (the status byte's high nibble) and the controllers
// and system-exclusive frames the engine sends.
#define MIDI_NOTE_OFF 0x80u
#define MIDI_NOTE_ON 0x90u
#define MIDI_KEY_PRESSURE 0xA0u
#define MIDI_CONTROL_CHANGE 0xB0u
#define MIDI_PROGRAM_CHANGE 0xC0u
#define MIDI_CHANNEL_PRESSURE 0xD0u
#define MIDI_PITCH_BEND 0xE0u
#define MIDI_SYSEX 0xF0u
#define MIDI_SYSEX_END 0xF7u
#define MIDI_META 0xFFu
#define MIDI_CC_MODULATION 1
#define MIDI_CC_VOLUME 7
#define MIDI_CC_PAN 10
#define MIDI_CC_EXPRESSION 11
#define MIDI_CC_SUSTAIN 64
#define MIDI_CC_ALL_SOUND_OFF 120
#define MIDI_CC_RESET_CONTROLLERS 121
#define MIDI_CC_ALL_NOTES_OFF 123
#define MIDI_META_END_OF_TRACK 0x2Fu
#define MIDI_META_TEMPO 0x51u

// One device, the General MIDI software synthesizer; MIDI_MAPPER selects it.
// A missing SoundFont leaves it silent but usable.
VR_API UINT midiOutGetNumDevs();
VR_API MMRESULT midiOutGetDevCapsA(UINT_PTR deviceId, LPMIDIOUTCAPSA caps, UINT capsSize);
VR_API MMRESULT midiOutGetErrorTextA(MMRESULT error, LPSTR text, UINT textSize);
// MOM_OPEN reaches the callback before this returns; MOM_CLOSE before
// midiOutClose returns. One open at a time (else MMSYSERR_ALLOCATED).
VR_API MMRESULT midiOutOpen(LPHMIDIOUT device, UINT deviceId, DWORD_PTR callback, DWORD_PTR instance,
                            DWORD flags);
VR_API MMRESULT midiOutClose(HMIDIOUT device);
// Status in the low byte, then the data bytes; a message without a status
// byte uses the running status.
VR_API MMRESULT midiOutShortMsg(HMIDIOUT device, DWORD message);
// A system-exclusive message from F0 to F7; MOM_DONE follows before return.
VR_API MMRESULT midiOutLongMsg(HMIDIOUT device, LPMIDIHDR header, UINT headerSize);
VR_API MMRESULT midiOutPrepareHeader(HMIDIOUT device, LPMIDIHDR header, UINT headerSize);
VR_API MMRESULT midiOutUnprepareHeader(HMIDIOUT device, LPMIDIHDR header, UINT headerSize);
// Turns every note off on all channels.
VR_API MMRESULT midiOutReset(HMIDIOUT device);
VR_API MMRESULT midiOutSetVolume(HMIDIOUT device, DWORD volume);
VR_API MMRESULT midiOutGetVolume(HMIDIOUT device, LPDWORD volume);

// ---- multimedia timer ------------------------------------------------------------------
// timeGetTime is declared with the clock in kernel.h.
#define TIME_ONESHOT 0x0000u
#define TIME_PERIODIC 0x0001u
#define TIME_CALLBACK_FUNCTION 0x0000u
#define TIME_CALLBACK_EVENT_SET 0x0010u
#define TIME_CALLBACK_EVENT_PULSE 0x0020u
#define TIME_KILL_SYNCHRONOUS 0x0100u

struct TIMECAPS {
    UINT wPeriodMin;
    UINT wPeriodMax;
};
using LPTIMECAPS = TIMECAPS*;

using TIMECALLBACK = void CALLBACK(UINT timerId, UINT message, DWORD_PTR user, DWORD_PTR reserved1,
                                   DWORD_PTR reserved2);
using LPTIMECALLBACK = TIMECALLBACK*;

VR_API MMRESULT timeGetDevCaps(LPTIMECAPS caps, UINT capsSize);
VR_API MMRESULT timeBeginPeriod(UINT period);
VR_API MMRESULT timeEndPeriod(UINT period);
// Each timer runs its callback on its own platform thread, so on the virtual
// clock it fires in virtual time. Returns the timer id, 0 on failure.
VR_API UINT timeSetEvent(UINT delay, UINT resolution, LPTIMECALLBACK callback, DWORD_PTR user, UINT flags);
// Waits for a callback of the timer that is running, except when called from
// inside that callback.
VR_API MMRESULT timeKillEvent(UINT timerId);

// ---- MCI: the cdaudio device -----------------------------------------------------------
using MCIDEVICEID = UINT;
using MCIERROR = DWORD;

#define MCI_OPEN 0x0803u
#define MCI_CLOSE 0x0804u
#define MCI_PLAY 0x0806u
#define MCI_SEEK 0x0807u
#define MCI_STOP 0x0808u
#define MCI_PAUSE 0x0809u
#define MCI_SET 0x080Du
#define MCI_STATUS 0x0814u
#define MCI_RESUME 0x0855u

#define MCI_ALL_DEVICE_ID (static_cast<MCIDEVICEID>(0xFFFF))
#define MCI_DEVTYPE_CD_AUDIO 516

// Flags common to every command.
#define MCI_NOTIFY 0x00000001u
#define MCI_WAIT 0x00000002u
#define MCI_FROM 0x00000004u
#define MCI_TO 0x00000008u
#define MCI_TRACK 0x00000010u

#define MCI_OPEN_SHAREABLE 0x00000100u
#define MCI_OPEN_ELEMENT 0x00000200u
#define MCI_OPEN_ALIAS 0x00000400u
#define MCI_OPEN_ELEMENT_ID 0x00000800u
#define MCI_OPEN_TYPE_ID 0x00001000u
#define MCI_OPEN_TYPE 0x00002000u

#define MCI_SEEK_TO_START 0x00000100u
#define MCI_SEEK_TO_END 0x00000200u

#define MCI_SET_DOOR_OPEN 0x00000100u
#define MCI_SET_DOOR_CLOSED 0x00000200u
#define MCI_SET_TIME_FORMAT 0x00000400u
#define MCI_SET_AUDIO 0x00000800u
#define MCI_SET_VIDEO 0x00001000u
#define MCI_SET_ON 0x00002000u
#define MCI_SET_OFF 0x00004000u

#define MCI_STATUS_ITEM 0x00000100u
#define MCI_STATUS_START 0x00000200u
#define MCI_STATUS_LENGTH 0x00000001u
#define MCI_STATUS_POSITION 0x00000002u
#define MCI_STATUS_NUMBER_OF_TRACKS 0x00000003u
#define MCI_STATUS_MODE 0x00000004u
#define MCI_STATUS_MEDIA_PRESENT 0x00000005u
#define MCI_STATUS_TIME_FORMAT 0x00000006u
#define MCI_STATUS_READY 0x00000007u
#define MCI_STATUS_CURRENT_TRACK 0x00000008u
#define MCI_CDA_STATUS_TYPE_TRACK 0x00004001u
#define MCI_CDA_TRACK_AUDIO 1088
#define MCI_CDA_TRACK_OTHER 1089

#define MCI_MODE_NOT_READY 524
#define MCI_MODE_STOP 525
#define MCI_MODE_PLAY 526
#define MCI_MODE_RECORD 527
#define MCI_MODE_SEEK 528
#define MCI_MODE_PAUSE 529
#define MCI_MODE_OPEN 530

#define MCI_FORMAT_MILLISECONDS 0
#define MCI_FORMAT_HMS 1
#define MCI_FORMAT_MSF 2
#define MCI_FORMAT_FRAMES 3
#define MCI_FORMAT_BYTES 8
#define MCI_FORMAT_SAMPLES 9
#define MCI_FORMAT_TMSF 10

// wParam of MM_MCINOTIFY (lParam is the device id).
#define MCI_NOTIFY_SUCCESSFUL 0x0001u
#define MCI_NOTIFY_SUPERSEDED 0x0002u
#define MCI_NOTIFY_ABORTED 0x0004u
#define MCI_NOTIFY_FAILURE 0x0008u

// MSF: minutes in the low byte, then seconds, then frames (75 a second).
// TMSF: track in the low byte, then minutes, seconds, frames.
#define MCI_MSF_MINUTE(msf) (static_cast<BYTE>(msf))
#define MCI_MSF_SECOND(msf) (static_cast<BYTE>(static_cast<DWORD>(msf) >> 8))
#define MCI_MSF_FRAME(msf) (static_cast<BYTE>(static_cast<DWORD>(msf) >> 16))
#define MCI_MAKE_MSF(m, s, f) \
    (static_cast<DWORD>(static_cast<BYTE>(m) | (static_cast<DWORD>(static_cast<BYTE>(s)) << 8) | (static_cast<DWORD>(static_cast<BYTE>(f)) << 16)))
#define MCI_TMSF_TRACK(tmsf) (static_cast<BYTE>(tmsf))
#define MCI_TMSF_MINUTE(tmsf) (static_cast<BYTE>(static_cast<DWORD>(tmsf) >> 8))
#define MCI_TMSF_SECOND(tmsf) (static_cast<BYTE>(static_cast<DWORD>(tmsf) >> 16))
#define MCI_TMSF_FRAME(tmsf) (static_cast<BYTE>(static_cast<DWORD>(tmsf) >> 24))
#define MCI_MAKE_TMSF(t, m, s, f)                                                                   \
    (static_cast<DWORD>(static_cast<BYTE>(t) | (static_cast<DWORD>(static_cast<BYTE>(m)) << 8) | \
                        (static_cast<DWORD>(static_cast<BYTE>(s)) << 16) |                          \
                        (static_cast<DWORD>(static_cast<BYTE>(f)) << 24)))

// Error codes (MCIERR_BASE is 256).
#define MCIERR_BASE 256u
#define MCIERR_INVALID_DEVICE_ID (MCIERR_BASE + 1)
#define MCIERR_UNRECOGNIZED_KEYWORD (MCIERR_BASE + 3)
#define MCIERR_UNRECOGNIZED_COMMAND (MCIERR_BASE + 5)
#define MCIERR_HARDWARE (MCIERR_BASE + 6)
#define MCIERR_INVALID_DEVICE_NAME (MCIERR_BASE + 7)
#define MCIERR_OUT_OF_MEMORY (MCIERR_BASE + 8)
#define MCIERR_MISSING_PARAMETER (MCIERR_BASE + 17)
#define MCIERR_UNSUPPORTED_FUNCTION (MCIERR_BASE + 18)
#define MCIERR_FILE_NOT_FOUND (MCIERR_BASE + 19)
#define MCIERR_DEVICE_NOT_READY (MCIERR_BASE + 20)
#define MCIERR_INTERNAL (MCIERR_BASE + 21)
#define MCIERR_OUTOFRANGE (MCIERR_BASE + 26)
#define MCIERR_FLAGS_NOT_COMPATIBLE (MCIERR_BASE + 28)
#define MCIERR_BAD_CONSTANT (MCIERR_BASE + 34)
#define MCIERR_BAD_TIME_FORMAT (MCIERR_BASE + 37)
#define MCIERR_INVALID_FILE (MCIERR_BASE + 40)
#define MCIERR_NULL_PARAMETER_BLOCK (MCIERR_BASE + 41)

struct MCI_GENERIC_PARMS {
    DWORD_PTR dwCallback;
};
struct MCI_OPEN_PARMSA {
    DWORD_PTR dwCallback;
    MCIDEVICEID wDeviceID;
    LPCSTR lpstrDeviceType;
    LPCSTR lpstrElementName;
    LPCSTR lpstrAlias;
};
struct MCI_PLAY_PARMS {
    DWORD_PTR dwCallback;
    DWORD dwFrom;
    DWORD dwTo;
};
struct MCI_SEEK_PARMS {
    DWORD_PTR dwCallback;
    DWORD dwTo;
};
struct MCI_SET_PARMS {
    DWORD_PTR dwCallback;
    DWORD dwTimeFormat;
    DWORD dwAudio;
};
struct MCI_STATUS_PARMS {
    DWORD_PTR dwCallback;
    DWORD_PTR dwReturn;
    DWORD dwItem;
    DWORD dwTrack;
};
using LPMCI_OPEN_PARMSA = MCI_OPEN_PARMSA*;
using LPMCI_PLAY_PARMS = MCI_PLAY_PARMS*;
using LPMCI_STATUS_PARMS = MCI_STATUS_PARMS*;

// The one device type is "cdaudio": the tracks are audio files in a folder
// (VELMORA_CD_DIR, else cd/ in the game folder), track02.wav or track02.mp3
// and so on; with no such files the drive holds no disc. MCI_NOTIFY posts
// MM_MCINOTIFY to dwCallback: a window, else a thread id.
VR_API MCIERROR mciSendCommandA(MCIDEVICEID device, UINT message, DWORD_PTR flags, DWORD_PTR params);
VR_API BOOL mciGetErrorStringA(MCIERROR error, LPSTR text, UINT textSize);
