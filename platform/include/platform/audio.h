// The audio output behind every sound device: one mixer of sources (the
// wave-out devices, the MIDI synthesizer, the CD player) at 44,100 Hz,
// stereo, 16 bits, and the back end that takes its output.
//
// Back ends:
//   sdl   SDL2 audio (the default with the sdl back end, when a device opens)
//   null  a platform thread that consumes the output at the real rate on the
//         one clock, so buffers complete in virtual time under the virtual
//         clock; the default otherwise, and the fall-back when SDL audio
//         cannot open. Nobody hears it: unless the output is recorded,
//         the sources move on without making samples (the synthesizer
//         drops its voices), and the thread sleeps once none plays.
//   test  nothing runs by itself: the test mixes frames or releases queued
//         wave buffers by hand
// VELMORA_AUDIO=sdl|none|test chooses one (any other value is none too);
// tests call selectBackend.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/api.h"
#include "platform/win32_types.h"

namespace platform::audio {

constexpr DWORD kOutputRate = 44100;
constexpr int kOutputChannels = 2;

enum class Backend { Sdl, Null, Test };

// Takes effect the next time the output starts (when no device is open).
VR_API void selectBackend(Backend backend);
// The back end in use, or the one the next start would use.
VR_API Backend currentBackend();

// Recording of the mixed output (interleaved left, right), on every back
// end; only what was mixed while some source played is recorded.
VR_API void startRecording();
VR_API std::vector<std::int16_t> takeRecording();  // and stops recording

// How many frames the sources have been asked to make samples for, in
// passes where something played. The null back end moves its sources on
// without samples while nothing records, so an idle title costs no
// synthesis.
VR_API std::uint64_t framesRendered();

// Test back end: mixes `frames` frames now, on the calling thread, and
// delivers the notifications that fall due (they run on this thread).
VR_API void pullFrames(std::size_t frames);

// Test back end: the wave buffers written and not yet done, oldest first.
struct QueuedWaveBuffer {
    HWAVEOUT device;
    void* header;  // the WAVEHDR
    std::vector<std::uint8_t> bytes;
};
VR_API std::vector<QueuedWaveBuffer> queuedWaveBuffers();
// Completes the oldest queued buffer (of `device`, or of any device when it
// is null) as if it had played, and delivers its WOM_DONE on this thread.
// False when nothing is queued.
VR_API bool releaseWaveBuffer(HWAVEOUT device = nullptr);

// Recording sink of the MIDI device: every message sent, with the clock's
// time. Independent of the synthesizer (works without a SoundFont).
struct MidiEvent {
    enum class Kind { Short, Long, Reset };
    DWORD time;
    Kind kind;
    std::vector<std::uint8_t> bytes;  // the message as sent, running status expanded
};
VR_API void recordMidiEvents(bool on);
VR_API std::vector<MidiEvent> takeMidiEvents();

// The SoundFont the synthesizer loads: VELMORA_SOUNDFONT, else the General
// MIDI font of the system.
VR_API std::string soundFontPath();

// MP3 decoding through a feed interface: compressed bytes go in as they
// arrive, PCM comes out at 44,100 Hz stereo 16 bits whatever the stream's own
// rate and channels.
class VR_API Mp3Decoder {
public:
    Mp3Decoder();
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    // False after a stream error (or when the decoder could not be made).
    bool ok() const { return ok_; }
    void feed(const std::uint8_t* data, std::size_t size);
    // Up to maxFrames frames into out (2 × maxFrames values); 0 when it needs
    // more input, at the end, or after an error.
    std::size_t read(std::int16_t* out, std::size_t maxFrames);

    // The whole of an MP3 file in memory; nothing on a stream error or when
    // it decodes to no samples.
    static std::optional<std::vector<std::int16_t>> decodeAll(const std::uint8_t* data, std::size_t size);

private:
    struct State;
    State* state_ = nullptr;
    bool ok_ = false;
};

} // namespace platform::audio
