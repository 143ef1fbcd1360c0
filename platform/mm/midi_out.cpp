// midiOut: the General MIDI software synthesizer (FluidSynth) rendering into
// the audio output, and the recording sink of every message sent.
#include <fluidsynth.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "../kernel/handles.h"
#include "device_common.h"
#include "mm_errors.h"
#include "notify.h"
#include "output.h"
#include "platform/kernel.h"
#include "platform/mm.h"

namespace platform::audio {

namespace {

// Used when the VELMORA_SOUNDFONT environment variable is unset or empty.
constexpr const char* kDefaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// The gain at full master and device volume; setGain scales it down from there.
constexpr double kBaseGain = 0.5;
// After the last voice ends the synthesizer keeps playing this long, so
// that reverb tails are not cut.
constexpr std::size_t kTailFrames = kOutputRate / 2;

// The one FluidSynth instance, shared by the single midiOut device and fed to the mixer as a
// Source.
class Synth : public Source {
public:
    // Made once per process; a missing SoundFont leaves it silent.
    static Synth& instance()
    {
        // Heap-allocated and never freed, so it outlives static destructors at exit.
        static Synth* s = new Synth;
        return *s;
    }

    // Stays active while voices sound and for kTailFrames after the last one ends.
    bool active() const override { return synth_ && (voices() > 0 || tail_ > 0); }

    void mix(std::int32_t* acc, std::size_t frames) override
    {
        if (!synth_)
            return;
        buffer_.resize(frames * 2);
        // Left samples land at even indices and right at odd ones (offsets 0 and 1, step 2), the
        // interleaved layout acc expects.
        fluid_synth_write_s16(synth_, static_cast<int>(frames), buffer_.data(), 0, 2, buffer_.data(), 1, 2);
        for (std::size_t i = 0; i < frames * 2; ++i)
            acc[i] += buffer_[i];
        // While voices sound the tail resets to kTailFrames; otherwise it counts down, e.g. 22,050
        // − 1024 = 21,026, and drops to 0 when fewer frames remain than were mixed.
        tail_ = voices() > 0 ? kTailFrames : (tail_ > frames ? tail_ - frames : 0);
    }

    // Nobody hears the output: no samples are made, the sounding voices
    // are dropped, so the synthesizer falls idle as it would once its notes
    // had ended.
    void skip(std::int32_t*, std::size_t frames) override
    {
        if (!synth_)
            return;
        if (voices() > 0)
            fluid_synth_all_sounds_off(synth_, -1);
        tail_ = tail_ > frames ? tail_ - frames : 0;
    }

    fluid_synth_t* synth() const { return synth_; }

    // masterVolume 0..16383 (system-exclusive), deviceVolume as midiOutSetVolume.
    void setGain(DWORD masterVolume, DWORD deviceVolume)
    {
        if (!synth_)
            return;
        // Averages the left (low word) and right (high word) volumes into 0..1: 0xFFFFFFFF gives
        // 1.0 and 0x0000FFFF gives 0.5; with master 16383 the gain is then 0.5 × 1.0 or 0.5 × 0.5.
        const double device = ((deviceVolume & 0xFFFF) + (deviceVolume >> 16)) / (2.0 * 0xFFFF);
        fluid_synth_set_gain(synth_, static_cast<float>(kBaseGain * masterVolume / 16383.0 * device));
    }

    // Nothing waits for the synthesizer to finish: unheard, it is not moved on.
    bool paced() const override { return false; }

    // Called with a sound started, so an idle output wakes. Where nobody
    // hears it the voices are dropped at once, as skip drops them, so that
    // none gather while the output does not move the synthesizer on.
    void keepAlive()
    {
        bool heard;
        {
            std::lock_guard<std::mutex> lock(mixerLock());
            // The tail is set under the lock so active() is already true when the output wakes.
            tail_ = kTailFrames;
            heard = heardLocked();
        }
        if (heard)
            wake();
        else
            fluid_synth_all_sounds_off(synth_, -1);
    }

    // Loads `font` unless it is the one loaded. Only while no device is open,
    // so that the synthesizer is not attached to the mixer.
    void load(const std::string& font)
    {
        // loaded_ stays true even when the font failed, so a missing font is not retried and
        // reported again on each open.
        if (loaded_ && font == font_)
            return;
        if (synth_)
            delete_fluid_synth(synth_);
        synth_ = nullptr;
        loaded_ = true;
        font_ = font;
        // Checks readability before FluidSynth is asked, so a missing file gets its own message.
        if (access(font.c_str(), R_OK) != 0) {
            std::fprintf(stderr, "velmora2: SoundFont %s not found; the music is silent\n", font.c_str());
            return;
        }
        synth_ = new_fluid_synth(settings_);
        // A synthesizer that cannot load the font is deleted, leaving synth_ null and every other
        // method silent.
        if (synth_ && fluid_synth_sfload(synth_, font.c_str(), 1) == FLUID_FAILED) {
            std::fprintf(stderr, "velmora2: SoundFont %s cannot be read; the music is silent\n", font.c_str());
            delete_fluid_synth(synth_);
            synth_ = nullptr;
        }
    }

private:
    Synth()
    {
        // Null log functions silence FluidSynth's output at all four levels.
        fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
        fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fluid_set_log_function(FLUID_ERR, nullptr, nullptr);
        settings_ = new_fluid_settings();
        // The synthesizer runs at the output rate, so its samples go straight into the mix; memory
        // locking is turned off.
        fluid_settings_setnum(settings_, "synth.sample-rate", static_cast<double>(kOutputRate));
        fluid_settings_setint(settings_, "synth.lock-memory", 0);
    }

    // Callers check synth_ first, since the count is asked of the synthesizer itself.
    int voices() const { return fluid_synth_get_active_voice_count(synth_); }

    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    bool loaded_ = false;
    std::string font_;
    std::vector<std::int16_t> buffer_;  // mixerLock()
    std::size_t tail_ = 0;              // mixerLock()
};

// Found through the kernel handle table; volume starts at full on both channels and masterVolume
// at the 14-bit maximum.
class MidiOutDevice : public kernel::KernelObject {
public:
    HMIDIOUT handle = nullptr;
    DeviceCallback callback;
    // Guarded by midiLock().
    bool closed = false;
    BYTE runningStatus = 0;
    DWORD volume = 0xFFFFFFFFu;
    DWORD masterVolume = 16383;
};

// Guards the open device, its state and the recording sink.
std::mutex& midiLock()
{
    static auto* m = new std::mutex;
    return *m;
}
// Non-null while a device is open; midiOutOpen answers MMSYSERR_ALLOCATED for a second open.
MidiOutDevice* openDevice = nullptr;  // midiLock()
bool recording = false;               // midiLock()
std::vector<MidiEvent>& recorded()
{
    static auto* v = new std::vector<MidiEvent>;
    return *v;
}

// midiLock() held; stores a copy of the bytes with the tick count; a reset passes no bytes and
// gets an empty vector.
void record(MidiEvent::Kind kind, const BYTE* bytes, std::size_t n)
{
    if (recording)
        recorded().push_back({GetTickCount(), kind, std::vector<std::uint8_t>(bytes, bytes + n)});
}

std::shared_ptr<MidiOutDevice> findDevice(HMIDIOUT h) { return audio::findDevice<MidiOutDevice>(h); }

// Bytes of a message by its status (system-exclusive is not a short message).
std::size_t messageLength(BYTE status)
{
    switch (status & 0xF0) {
    case 0xC0:
    case 0xD0:
        return 2;
    case 0xF0:
        if (status == 0xF1 || status == 0xF3)
            return 2;
        if (status == 0xF2)
            return 3;
        return 1;
    default:
        return 3;
    }
}

// midiLock() held.
void applyShort(const BYTE* m)
{
    // Without a loaded font the message is only recorded, never played.
    fluid_synth_t* s = Synth::instance().synth();
    if (!s)
        return;
    const int ch = m[0] & 0x0F;
    switch (m[0] & 0xF0) {
    case 0x80:
        fluid_synth_noteoff(s, ch, m[1]);
        break;
    case 0x90:
        fluid_synth_noteon(s, ch, m[1], m[2]);  // velocity 0 is a note off
        if (m[2] > 0)
            Synth::instance().keepAlive();
        break;
    case 0xA0:
        fluid_synth_key_pressure(s, ch, m[1], m[2]);
        break;
    case 0xB0:
        fluid_synth_cc(s, ch, m[1], m[2]);
        break;
    case 0xC0:
        fluid_synth_program_change(s, ch, m[1]);
        break;
    case 0xD0:
        fluid_synth_channel_pressure(s, ch, m[1]);
        break;
    case 0xE0:
        // The 14-bit bend is lsb | msb << 7: bytes 00 40 give 8192, the centre.
        fluid_synth_pitch_bend(s, ch, m[1] | (m[2] << 7));
        break;
    default:
        // Only system reset (FF) acts; other system messages are ignored.
        if (m[0] == 0xFF)
            fluid_synth_system_reset(s);
        break;
    }
}

// midiLock() held. A complete F0 ... F7 message.
void applySysex(MidiOutDevice& dev, const BYTE* d, std::size_t n)
{
    // s may be null; master volume is still tracked, since setGain does nothing without a
    // synthesizer.
    fluid_synth_t* s = Synth::instance().synth();
    // General MIDI system on: F0 7E <id> 09 01 F7 (and 09 03 for level 2).
    if (n == 6 && d[1] == 0x7E && d[3] == 0x09 && (d[4] == 0x01 || d[4] == 0x03)) {
        if (s)
            fluid_synth_system_reset(s);
        dev.masterVolume = 16383;
        Synth::instance().setGain(dev.masterVolume, dev.volume);
        return;
    }
    // Master volume: F0 7F <id> 04 01 <lsb> <msb> F7.
    if (n == 8 && d[1] == 0x7F && d[3] == 0x04 && d[4] == 0x01) {
        // 14-bit value from two 7-bit bytes: lsb 7F and msb 7F give 16383.
        dev.masterVolume = (d[5] & 0x7F) | ((d[6] & 0x7F) << 7);
        Synth::instance().setGain(dev.masterVolume, dev.volume);
        return;
    }
    // FluidSynth takes the body without F0 and F7, hence d + 1 and n − 2; n > 2 keeps the body
    // non-empty.
    if (s && n > 2)
        fluid_synth_sysex(s, reinterpret_cast<const char*>(d + 1), static_cast<int>(n - 2), nullptr, nullptr,
                          nullptr, 0);
}

} // namespace

std::string soundFontPath()
{
    const char* env = std::getenv("VELMORA_SOUNDFONT");
    return env && *env ? env : kDefaultSoundFont;
}

// Turning recording on clears earlier events; turning it off keeps them for takeMidiEvents.
void recordMidiEvents(bool on)
{
    std::lock_guard<std::mutex> lock(midiLock());
    recording = on;
    if (on)
        recorded().clear();
}

std::vector<MidiEvent> takeMidiEvents()
{
    std::lock_guard<std::mutex> lock(midiLock());
    // Move-constructing the result leaves the stored vector empty, so each event is handed out
    // once.
    return std::move(recorded());
}

} // namespace platform::audio

using namespace platform;
using namespace platform::audio;

// One device; the mapper and device 0 both name it.
UINT midiOutGetNumDevs() { return 1; }

MMRESULT midiOutGetDevCapsA(UINT_PTR deviceId, LPMIDIOUTCAPSA caps, UINT capsSize)
{
    return copyDeviceCaps(deviceId, MIDI_MAPPER, caps, capsSize, "Velmora GM Synthesizer", [&](MIDIOUTCAPSA& c) {
        c.wPid = 2;
        // The same device reports itself as a software synth when asked as 0 and as the mapper
        // otherwise.
        c.wTechnology = deviceId == 0 ? MOD_SWSYNTH : MOD_MAPPER;
        c.wVoices = 256;
        c.wNotes = 256;
        c.wChannelMask = 0xFFFF;
        c.dwSupport = MIDICAPS_VOLUME | MIDICAPS_LRVOLUME;
    });
}

MMRESULT midiOutGetErrorTextA(MMRESULT error, LPSTR text, UINT textSize) { return copyMmErrorText(error, text, textSize); }

MMRESULT midiOutOpen(LPHMIDIOUT device, UINT deviceId, DWORD_PTR callback, DWORD_PTR instance, DWORD flags)
{
    if (!device)
        return MMSYSERR_INVALPARAM;
    if (!isMapperOrZero(deviceId, MIDI_MAPPER))
        return MMSYSERR_BADDEVICEID;
    DeviceCallback cb;
    // The callback is checked before the lock, so a bad flag fails without touching the open
    // device.
    if (MMRESULT r = makeCallback(flags, callback, instance, cb))
        return r;
    Synth& synth = Synth::instance();
    auto dev = std::make_shared<MidiOutDevice>();
    dev->callback = cb;
    {
        std::lock_guard<std::mutex> lock(midiLock());
        // A failed second open returns before any handle is made.
        if (openDevice)
            return MMSYSERR_ALLOCATED;
        dev->handle = reinterpret_cast<HMIDIOUT>(kernel::addHandle(dev));
        openDevice = dev.get();
        // Loading here keeps to load's rule: no device is open and the synthesizer is not
        // attached.
        synth.load(soundFontPath());
        if (synth.synth())
            fluid_synth_system_reset(synth.synth());
        // A fresh device starts at full volume and full master volume, so the gain resets too.
        synth.setGain(dev->masterVolume, dev->volume);
    }
    attach(&synth);
    *device = dev->handle;
    notifyDevice(cb, dev->handle, MOM_OPEN, 0, 0);
    return MMSYSERR_NOERROR;
}

MMRESULT midiOutClose(HMIDIOUT device)
{
    auto dev = findDevice(device);
    if (!dev)
        return MMSYSERR_INVALHANDLE;
    {
        std::lock_guard<std::mutex> lock(midiLock());
        // A second close of the same handle fails here, even while the handle is still in the
        // table.
        if (dev->closed)
            return MMSYSERR_INVALHANDLE;
        dev->closed = true;
        openDevice = nullptr;
        if (fluid_synth_t* s = Synth::instance().synth())
            fluid_synth_all_sounds_off(s, -1);
    }
    {
        DeliveryLock delivery;
        detachLocked(&Synth::instance());
    }
    stopIfIdle();
    // MOM_CLOSE goes out before the handle leaves the table.
    notifyDevice(dev->callback, device, MOM_CLOSE, 0, 0);
    kernel::removeHandle(reinterpret_cast<HANDLE>(device));
    return MMSYSERR_NOERROR;
}

MMRESULT midiOutShortMsg(HMIDIOUT device, DWORD message)
{
    auto dev = findDevice(device);
    if (!dev)
        return MMSYSERR_INVALHANDLE;
    std::lock_guard<std::mutex> lock(midiLock());
    if (dev->closed)
        return MMSYSERR_INVALHANDLE;
    BYTE m[3] = {static_cast<BYTE>(message), static_cast<BYTE>(message >> 8), static_cast<BYTE>(message >> 16)};
    // A data byte first means the status was left out: after 0x90, a message with bytes 3C 40
    // becomes 90 3C 40.
    if (m[0] < 0x80) {
        if (!dev->runningStatus)
            return MMSYSERR_NOERROR;  // data without a status: nothing to send
        m[2] = m[1];
        m[1] = m[0];
        m[0] = dev->runningStatus;
    }
    if (m[0] == 0xF0 || m[0] == 0xF7)
        return MMSYSERR_INVALPARAM;  // system-exclusive goes through midiOutLongMsg
    if (m[0] < 0xF0)
        dev->runningStatus = m[0];
    else if (m[0] < 0xF8)
        dev->runningStatus = 0;  // system common ends the running status; real-time leaves it
    // Data bytes are cut to 7 bits before they reach FluidSynth.
    m[1] &= 0x7F;
    m[2] &= 0x7F;
    record(MidiEvent::Kind::Short, m, messageLength(m[0]));
    applyShort(m);
    return MMSYSERR_NOERROR;
}

MMRESULT midiOutPrepareHeader(HMIDIOUT device, LPMIDIHDR header, UINT headerSize)
{
    if (!findDevice(device))
        return MMSYSERR_INVALHANDLE;
    if (!header || headerSize < sizeof(MIDIHDR) || !header->lpData)
        return MMSYSERR_INVALPARAM;
    // Preparing only sets the flag; the buffer is read in place by midiOutLongMsg.
    header->dwFlags |= MHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT midiOutUnprepareHeader(HMIDIOUT device, LPMIDIHDR header, UINT headerSize)
{
    if (!findDevice(device))
        return MMSYSERR_INVALHANDLE;
    if (!header || headerSize < sizeof(MIDIHDR))
        return MMSYSERR_INVALPARAM;
    // MHDR_INQUEUE is set only inside midiOutLongMsg under the lock and cleared before it returns.
    if (header->dwFlags & MHDR_INQUEUE)
        return MIDIERR_STILLPLAYING;
    header->dwFlags &= ~MHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT midiOutLongMsg(HMIDIOUT device, LPMIDIHDR header, UINT headerSize)
{
    auto dev = findDevice(device);
    if (!dev)
        return MMSYSERR_INVALHANDLE;
    if (!header || headerSize < sizeof(MIDIHDR) || !header->lpData)
        return MMSYSERR_INVALPARAM;
    if (!(header->dwFlags & MHDR_PREPARED))
        return MIDIERR_UNPREPARED;
    {
        std::lock_guard<std::mutex> lock(midiLock());
        if (dev->closed)
            return MMSYSERR_INVALHANDLE;
        header->dwFlags = (header->dwFlags & ~MHDR_DONE) | MHDR_INQUEUE;
        const auto* d = reinterpret_cast<const BYTE*>(header->lpData);
        const std::size_t n = header->dwBufferLength;
        // The whole buffer is recorded even when it is not a complete F0 ... F7 message.
        record(MidiEvent::Kind::Long, d, n);
        // Only a whole message from F0 to F7 reaches the synthesizer.
        if (n >= 2 && d[0] == 0xF0 && d[n - 1] == 0xF7)
            applySysex(*dev, d, n);
        // A system-exclusive message ends the running status, as system common messages do.
        dev->runningStatus = 0;
        header->dwFlags = (header->dwFlags & ~MHDR_INQUEUE) | MHDR_DONE;
    }
    // MOM_DONE is sent after the lock is released.
    notifyDevice(dev->callback, device, MOM_DONE, reinterpret_cast<DWORD_PTR>(header), 0);
    return MMSYSERR_NOERROR;
}

MMRESULT midiOutReset(HMIDIOUT device)
{
    auto dev = findDevice(device);
    if (!dev)
        return MMSYSERR_INVALHANDLE;
    std::lock_guard<std::mutex> lock(midiLock());
    if (dev->closed)
        return MMSYSERR_INVALHANDLE;
    // The reset is recorded even when no font is loaded.
    record(MidiEvent::Kind::Reset, nullptr, 0);
    if (fluid_synth_t* s = Synth::instance().synth())
        for (int ch = 0; ch < 16; ++ch) {
            // Sustain is released first so the pedal does not hold notes past the all-notes-off.
            fluid_synth_cc(s, ch, MIDI_CC_SUSTAIN, 0);
            fluid_synth_all_notes_off(s, ch);
        }
    dev->runningStatus = 0;
    return MMSYSERR_NOERROR;
}

MMRESULT midiOutSetVolume(HMIDIOUT device, DWORD volume)
{
    auto dev = findDevice(device);
    if (!dev)
        return MMSYSERR_INVALHANDLE;
    std::lock_guard<std::mutex> lock(midiLock());
    dev->volume = volume;
    // The gain is recomputed with the master volume last set by system-exclusive.
    Synth::instance().setGain(dev->masterVolume, dev->volume);
    return MMSYSERR_NOERROR;
}

MMRESULT midiOutGetVolume(HMIDIOUT device, LPDWORD volume)
{
    // Read under midiLock(), the lock midiOutSetVolume writes under.
    return copyVolume(findDevice(device), volume, midiLock());
}
