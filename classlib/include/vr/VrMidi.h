// VrMidi: the music player. A standard MIDI file is read whole into memory
// and its tracks play together on the MIDI mapper, paced by a periodic
// multimedia timer of 16 ms. Requests go to a player thread as thread
// messages and are answered through a reply event; the ticks run on the
// timer's own thread.
//
// Lock order: `lock` (timing, tracks, fade) before `outLock` (device output).
// The player thread never holds `outLock` while it takes `lock`.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/api.h"
#include "platform/kernel.h"
#include "platform/mm.h"
#include "vr/VrBit.h"
#include "vr/VrCriticalSection.h"
#include "vr/VrEvent.h"
#include "vr/VrString.h"
#include "vr/VrThread.h"

class VrMidi;

// The state last sent on one channel, so that it can be sent again after a
// loop back and every sounding note can be silenced at a stop.
class VR_API VrMidiChannel {
public:
    static constexpr LONG kNone = -1;

    VrMidiChannel();
    virtual ~VrMidiChannel();
    VrMidiChannel(const VrMidiChannel&) = delete;
    VrMidiChannel& operator=(const VrMidiChannel&) = delete;

    // No note sounding, volume 100, pitch bend centred, channel pressure 0,
    // the other controllers unknown.
    void reset(int number);
    // The remembered messages and the volume, not the sounding notes.
    void copyFrom(const VrMidiChannel& other);
    // As copyFrom, but a slot the other holds no message for keeps its own.
    void restoreFrom(const VrMidiChannel& saved);
    // Notes what `message` (status, data 1, data 2 from the low byte up)
    // changes on this channel.
    void update(DWORD message);

    VrBit sounding;  // 128 bits, one per note that is on
    BYTE channel;
    BYTE volume;     // raw value of the last controller 7
    LONG pitchBend;  // packed short messages; kNone when unknown
    LONG program;    // program change or channel pressure
    LONG sustain;
    LONG modulation;
    LONG pan;
    LONG expression;
};

// One track chunk, parsed on the fly from the file in memory. Every read is
// bounded by the chunk (cut at the end of the file): a truncated event ends
// the track.
class VR_API VrMidiTrack {
public:
    static constexpr DWORD kSysexBufferSize = 4096;

    struct ReadingState {
        std::uint64_t total = 0;  // absolute tick of the last event read
        int ended = 0;            // end of track met
        const BYTE* cursor = nullptr;
        BYTE runningStatus = 0;
        const BYTE* eventStart = nullptr;
    };

    VrMidiTrack();
    virtual ~VrMidiTrack();
    VrMidiTrack(const VrMidiTrack&) = delete;
    VrMidiTrack& operator=(const VrMidiTrack&) = delete;

    // To the start of the chunk's data; `size` bytes of it lie in the file.
    void setChunk(VrMidi* owner, const BYTE* data, std::uint64_t size);
    // Plays every event due up to tick `t`. 1 while the track had not ended
    // when called (it reports events until the tick after its end).
    int play(std::uint64_t t);
    void saveLoopPoint() { loopPoint = reading; }
    void restoreLoopPoint() { reading = loopPoint; }
    // Unprepares the system-exclusive header on `device` (may be null) and
    // frees its buffer.
    void releaseBuffer(HMIDIOUT device);

    ReadingState reading;
    ReadingState loopPoint;
    VrMidi* owner;
    const BYTE* chunk;
    const BYTE* chunkEnd;
    MIDIHDR header;  // lpData: the system-exclusive buffer, null until needed

private:
    bool readNumber(DWORD& value);
    bool has(std::uint64_t bytes) const;
    // Sends or handles one event at the cursor; the device's answer.
    MMRESULT dispatch();
    MMRESULT sendSysex(bool leadingF0, DWORD length);
};

class VR_API VrMidi {
public:
    // Player thread messages.
    static constexpr UINT TM_MIDI_QUIT = 1504;
    static constexpr UINT TM_MIDI_PLAY = 1505;
    static constexpr UINT TM_MIDI_STOP = 1506;
    static constexpr UINT TM_MIDI_VOLUME = 1508;
    static constexpr UINT TM_MIDI_RESEND = 1509;

    // flags
    static constexpr unsigned kLoop = 0x1;
    static constexpr unsigned kResendWaiting = 0x2;
    static constexpr unsigned kStopRequested = 0x100;

    static constexpr int kFadeInMode = 4;
    static constexpr int kFadeOutMode = 5;
    // Mode of the stop a tick asks for at the end of its song; the fade-time
    // value then carries the song's serial number.
    static constexpr int kTickStopMode = -1;

    // Starts the player thread when the MIDI mapper exists.
    VrMidi();
    // Stops the music and ends the player thread.
    virtual ~VrMidi();
    VrMidi(const VrMidi&) = delete;
    VrMidi& operator=(const VrMidi&) = delete;

    // ---- requests (the caller waits for the player thread's reply) ----
    // Plays `name` from the start: mode 4 with a fade time above 0 fades in
    // over that many milliseconds; `loop` non-zero starts again at the end.
    // 0 and nothing done without a device or a name.
    int play(const char* name, int mode, int fadeTime, int loop);
    // Mode 5 with a fade time above 0 fades out and then stops; anything
    // else stops at once.
    int stop(int mode, int fadeTime);
    // 0 to 100, applied through controller 7 on every channel.
    int setMasterVolume(int volume);
    // Resets the reply, posts to the player thread when it is alive and,
    // with `wait`, waits for the reply. 1 when posted.
    int request(UINT message, WPARAM first, LPARAM second, int wait);

    // 1 while a song plays (the device is open).
    int isPlaying();
    // Waits for the end of the song: 258 at its end (or at once without a
    // device), 0 as soon as `abort` (may be null) is signalled.
    DWORD waitMidiEnd(HANDLE abort);

    // ---- used by the tracks, under the tick's locks ----
    // A short message to the open device, with the channel state noted and
    // controller 7 scaled by the master volume and the fade.
    MMRESULT send(DWORD message);
    MMRESULT sendLong(MIDIHDR* header);
    void setTempo(int beatsPerMinute);

    // ---- the file ----
    // Frees the old song, reads `name` whole and makes its tracks. Throws
    // the file and memory exceptions.
    void loadMidi(const char* name);
    // The tracks of the file in `fileData`; none unless it begins with "MThd".
    void makeTracks();
    void freeTracks();

    // ---- members ----
    int timerPeriod;
    TIMECAPS timeCaps;
    UINT timerId;
    VrEvent tickIdle;
    int deviceAvailable;
    MIDIOUTCAPSA caps;
    VrEvent deviceEvent;
    HMIDIOUT device;
    VrCriticalSection lock;
    VrThread player;
    std::atomic<unsigned> flags;
    VrMidiTrack* tracks;
    int trackCount;
    BYTE* fileData;
    DWORD fileSize;
    unsigned division;
    int masterVolume;
    int fadeLevel;
    int fadeStep;
    int fadeCounter;
    int snapshotTaken;
    VrEvent quitDone;
    VrMidiChannel channels[16];

    struct Timing {
        int tempo = 120;
        std::uint64_t tickBase = 0;
        std::uint64_t elapsedMs = 0;
        std::uint64_t tempoChangeMs = 0;
        std::uint64_t nowMs = 0;
        std::uint64_t ticksSinceChange = 0;
    };
    Timing timing;
    VrMidiChannel savedChannels[16];
    Timing savedTiming;

    VrCriticalSection outLock;
    VrString fileName;
    VrEvent reply;
    int songSerial;  // counts the starts (player thread)

private:
    static unsigned playerMain(void* self);
    static void CALLBACK timerCallback(UINT id, UINT message, DWORD_PTR user, DWORD_PTR, DWORD_PTR);
    static void CALLBACK deviceCallback(HMIDIOUT device, UINT message, DWORD_PTR instance, DWORD_PTR, DWORD_PTR);

    void start(int mode, int fadeTime);
    void handleStop(int mode, int fadeTime);
    void handleVolume(int volume);
    void resendChannels();
    void immediateStop();
    bool openDevice();
    void closeDevice();
    void resetChannels();
    void recordLoopPoint();
    void tick();
    void runTick();
    // 1 when the fade has brought the level to 0.
    int fadeStepRun();
    void sendVolumes();
    void loopBack();
    void stopSelf();
};
