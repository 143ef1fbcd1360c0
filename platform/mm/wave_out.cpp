// waveOut: PCM devices that mix into the audio output.
//
// A device's buffers are mixed in the order written; a buffer is done when
// its last frame has been mixed, and its WOM_DONE goes out from the mixing
// pass that finished it. waveOutReset completes every queued buffer and
// delivers their WOM_DONE before it returns, and waveOutClose delivers what
// is still due before WOM_CLOSE, so a buffer-done notice can never reach the
// owner after the device is closed.
#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <vector>

#include "../kernel/handles.h"
#include "device_common.h"
#include "mm_errors.h"
#include "notify.h"
#include "output.h"
#include "platform/kernel.h"
#include "platform/mm.h"
#include "resample.h"

namespace platform::audio {

namespace {

// Inclusive bounds on the sample rate waveOutOpen accepts, the same range parseWave applies to
// files.
constexpr DWORD kMinRate = 1000;
constexpr DWORD kMaxRate = 192000;

// One open waveOut device, reachable through its kernel handle and mixed as a Source. A mixing
// pass calls mix under mixerLock(), which moves played-through buffers from queue to finished;
// deliver, called later under the delivery lock, sends their WOM_DONE notices.
class WaveOutDevice : public kernel::KernelObject, public Source {
public:
    HWAVEOUT handle = nullptr;
    PcmFormat format;
    // Bytes per input frame, taken from nBlockAlign, which validFormat requires to equal channels
    // times bits over 8.
    DWORD blockAlign = 4;
    DeviceCallback callback;

    // Guarded by mixerLock().
    std::deque<WAVEHDR*> queue;
    std::size_t index = 0;  // next input frame of the front buffer
    RateStepper stepper;
    std::vector<WAVEHDR*> finished;  // done, notice not yet delivered
    bool paused = false;
    bool closed = false;
    // Left level in the low 16 bits, right in the high 16; 0xFFFF in a half plays at full level.
    DWORD volume = 0xFFFFFFFFu;
    std::uint64_t played = 0;  // input frames since open or reset

    // A trailing partial frame is ignored, so a buffer shorter than blockAlign has zero frames and
    // completes at the next settle.
    std::size_t framesOf(const WAVEHDR* h) const { return h->dwBufferLength / blockAlign; }

    // Needs mixerLock() and a non-empty queue; the header is flagged done at once, but its notice
    // waits in finished for deliver().
    void completeFront()
    {
        WAVEHDR* h = queue.front();
        queue.pop_front();
        h->dwFlags = (h->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
        finished.push_back(h);
    }

    // Completes the front buffers that have been played through.
    void settle()
    {
        // Carries the overshoot into the next buffer: with 100-frame buffers and index 103, the
        // front completes and index becomes 3; zero-frame buffers complete without consuming any.
        while (!queue.empty() && index >= framesOf(queue.front())) {
            index -= framesOf(queue.front());
            completeFront();
        }
    }

    void frameAt(const WAVEHDR* h, std::size_t i, std::int32_t& l, std::int32_t& r) const
    {
        readFrame(reinterpret_cast<const std::uint8_t*>(h->lpData) + i * blockAlign, format, l, r);
    }

    static std::int32_t scaled(std::int32_t v, DWORD vol)
    {
        // 0xFFFF or more leaves the sample as is; lower values scale by vol/65536, so 0x8000
        // halves it.
        return vol >= 0xFFFF ? v : static_cast<std::int32_t>(static_cast<std::int64_t>(v) * vol / 65536);
    }

    bool active() const override { return !closed && !paused && !queue.empty(); }

    void mix(std::int32_t* acc, std::size_t frames) override
    {
        // A zero-frame buffer written since the last pass is completed here, before its data would
        // be read.
        settle();
        // When the queue runs dry the rest of acc is left untouched, so the device adds silence
        // for those frames.
        for (std::size_t j = 0; j < frames && !queue.empty(); ++j) {
            const WAVEHDR* h = queue.front();
            std::int32_t al, ar, bl, br;
            frameAt(h, index, al, ar);
            // The frame after the last of this buffer is the first of the
            // next; when none is queued yet the last frame is held.
            if (index + 1 < framesOf(h))
                frameAt(h, index + 1, bl, br);
            else if (queue.size() > 1 && framesOf(queue[1]) > 0)
                frameAt(queue[1], 0, bl, br);
            else
                bl = al, br = ar;
            acc[2 * j] += scaled(stepper.interpolate(al, bl), volume & 0xFFFF);
            acc[2 * j + 1] += scaled(stepper.interpolate(ar, br), volume >> 16);
            // At 22,050 Hz phase goes 0, 22,050, then wraps to 0 with one frame passed, so each
            // input frame is mixed twice.
            const DWORD passed = stepper.step();
            index += passed;
            played += passed;
            // Settling per frame moves to the next buffer mid-pass, so a buffer finished here gets
            // its WOM_DONE from this same pass's delivery.
            settle();
        }
    }

    // Takes the finished list under mixerLock() but notifies outside it, so a callback can call
    // waveOut functions that take mixerLock() without deadlocking. A closed device returns here
    // with nothing, since waveOutClose has already taken its list.
    void deliver() override
    {
        std::vector<WAVEHDR*> done;
        {
            std::lock_guard<std::mutex> lock(mixerLock());
            if (closed)
                return;
            done.swap(finished);
        }
        for (WAVEHDR* h : done)
            notifyDevice(callback, handle, WOM_DONE, reinterpret_cast<DWORD_PTR>(h), 0);
    }
};

// Open devices, for the test back end's view of the queues (mixerLock()).
std::vector<WaveOutDevice*>& openDevices()
{
    // Created on first use and never deleted, so the list stays valid whatever the order in which
    // statics are destroyed.
    static auto* v = new std::vector<WaveOutDevice*>;
    return *v;
}

// Order of writes across devices (mixerLock()); kept in the header's
// reserved field, which belongs to the device while the buffer is queued.
DWORD_PTR writeSequence = 0;

std::shared_ptr<WaveOutDevice> findDevice(HWAVEOUT h) { return audio::findDevice<WaveOutDevice>(h); }

// Only PCM whose block alignment is exactly one frame; 16-bit stereo, for example, must give
// nBlockAlign 4.
bool validFormat(const WAVEFORMATEX& f)
{
    return f.wFormatTag == WAVE_FORMAT_PCM && (f.nChannels == 1 || f.nChannels == 2) &&
           (f.wBitsPerSample == 8 || f.wBitsPerSample == 16) && f.nSamplesPerSec >= kMinRate &&
           f.nSamplesPerSec <= kMaxRate && f.nBlockAlign == f.nChannels * f.wBitsPerSample / 8;
}

} // namespace

// Copies every queued buffer's bytes under mixerLock(), then sorts by write sequence so buffers of
// all open devices come out in the order waveOutWrite took them.
std::vector<QueuedWaveBuffer> queuedWaveBuffers()
{
    std::vector<std::pair<DWORD_PTR, QueuedWaveBuffer>> all;
    {
        std::lock_guard<std::mutex> lock(mixerLock());
        for (WaveOutDevice* d : openDevices())
            for (WAVEHDR* h : d->queue) {
                auto* p = reinterpret_cast<const std::uint8_t*>(h->lpData);
                all.push_back({h->reserved, {d->handle, h, std::vector<std::uint8_t>(p, p + h->dwBufferLength)}});
            }
    }
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QueuedWaveBuffer> out;
    for (auto& e : all)
        out.push_back(std::move(e.second));
    return out;
}

// Completes the earliest-written queued buffer, of the given device or of any when device is null,
// as if it had played through, and delivers its notice; false when nothing is queued.
bool releaseWaveBuffer(HWAVEOUT device)
{
    // Closing needs the delivery lock too, so the device found stays open
    // until its notice has gone out.
    DeliveryLock delivery;
    WaveOutDevice* target = nullptr;
    {
        std::lock_guard<std::mutex> lock(mixerLock());
        for (WaveOutDevice* d : openDevices()) {
            if ((device && d->handle != device) || d->queue.empty())
                continue;
            // Each queue is in write order, so comparing the fronts' sequence numbers finds the
            // oldest buffer overall.
            if (!target || d->queue.front()->reserved < target->queue.front()->reserved)
                target = d;
        }
        if (!target)
            return false;
        // The frames of that buffer not yet mixed count as played: 100 frames with index 30 adds
        // 70, while an index already past the end adds nothing.
        target->played += target->framesOf(target->queue.front()) - std::min(target->index, target->framesOf(target->queue.front()));
        // The next buffer starts at its first frame with no interpolation phase carried over.
        target->index = 0;
        target->stepper.phase = 0;
        target->completeFront();
    }
    // Still inside the delivery lock, so the notice goes out before any close of this device can
    // proceed.
    target->deliver();
    return true;
}

} // namespace platform::audio

using namespace platform;
using namespace platform::audio;

UINT waveOutGetNumDevs() { return 1; }

MMRESULT waveOutGetDevCapsA(UINT_PTR deviceId, LPWAVEOUTCAPSA caps, UINT capsSize)
{
    return copyDeviceCaps(deviceId, WAVE_MAPPER, caps, capsSize, "Velmora Audio Output", [](WAVEOUTCAPSA& c) {
        c.wPid = 1;
        c.dwFormats = 0xFFF;  // every listed rate, 8 and 16 bits, mono and stereo
        c.wChannels = 2;
        c.dwSupport = WAVECAPS_VOLUME | WAVECAPS_LRVOLUME | WAVECAPS_SAMPLEACCURATE;
    });
}

MMRESULT waveOutGetErrorTextA(MMRESULT error, LPSTR text, UINT textSize) { return copyMmErrorText(error, text, textSize); }

MMRESULT waveOutOpen(LPHWAVEOUT device, UINT deviceId, LPCWAVEFORMATEX format, DWORD_PTR callback,
                     DWORD_PTR instance, DWORD flags)
{
    // A query only checks the device id and format; device may then be null and nothing is opened.
    const bool query = (flags & WAVE_FORMAT_QUERY) != 0;
    if ((!device && !query) || !format)
        return MMSYSERR_INVALPARAM;
    if (!isMapperOrZero(deviceId, WAVE_MAPPER))
        return MMSYSERR_BADDEVICEID;
    if (!validFormat(*format))
        return WAVERR_BADFORMAT;
    if (query)
        return MMSYSERR_NOERROR;
    DeviceCallback cb;
    if (MMRESULT r = makeCallback(flags, callback, instance, cb))
        return r;

    auto dev = std::make_shared<WaveOutDevice>();
    dev->format = PcmFormat{format->nChannels, format->wBitsPerSample, format->nSamplesPerSec};
    dev->blockAlign = format->nBlockAlign;
    // The stepper advances by the input rate for each output frame, so interpolation follows this
    // device's rate.
    dev->stepper.rate = format->nSamplesPerSec;
    dev->callback = cb;
    dev->handle = reinterpret_cast<HWAVEOUT>(kernel::addHandle(dev));
    {
        std::lock_guard<std::mutex> lock(mixerLock());
        // Listed for queuedWaveBuffers under mixerLock() before attach makes it a source the mixer
        // can run.
        openDevices().push_back(dev.get());
    }
    attach(dev.get());
    *device = dev->handle;
    // WOM_OPEN goes out only after the handle is stored in *device and the device is attached.
    notifyDevice(cb, dev->handle, WOM_OPEN, 0, 0);
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutClose(HWAVEOUT device)
{
    auto dev = findDevice(device);
    if (!dev)
        return MMSYSERR_INVALHANDLE;
    {
        // Held through the last WOM_DONE notices and WOM_CLOSE, so no mixing pass can deliver for
        // this device meanwhile; once detached under it, no pass reaches it.
        DeliveryLock delivery;
        std::vector<WAVEHDR*> due;
        {
            std::lock_guard<std::mutex> lock(mixerLock());
            if (dev->closed)
                return MMSYSERR_INVALHANDLE;
            // Close is refused while buffers are queued; they must be played out or completed by
            // waveOutReset first.
            if (!dev->queue.empty())
                return WAVERR_STILLPLAYING;
            // Takes notices a pass finished but has not yet delivered; closed makes any later
            // deliver() return empty, so each notice is sent once, here, ahead of WOM_CLOSE.
            due.swap(dev->finished);
            dev->closed = true;
            auto& v = openDevices();
            v.erase(std::remove(v.begin(), v.end(), dev.get()), v.end());
        }
        detachLocked(dev.get());
        for (WAVEHDR* h : due)
            notifyDevice(dev->callback, device, WOM_DONE, reinterpret_cast<DWORD_PTR>(h), 0);
        notifyDevice(dev->callback, device, WOM_CLOSE, 0, 0);
        // The handle is removed only after WOM_CLOSE has gone out.
        kernel::removeHandle(reinterpret_cast<HANDLE>(device));
    }
    // Called after the delivery lock is released, as stopIfIdle requires.
    stopIfIdle();
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutPrepareHeader(HWAVEOUT device, LPWAVEHDR header, UINT headerSize)
{
    if (!findDevice(device))
        return MMSYSERR_INVALHANDLE;
    if (!header || headerSize < sizeof(WAVEHDR) || !header->lpData)
        return MMSYSERR_INVALPARAM;
    std::lock_guard<std::mutex> lock(mixerLock());
    // A queued header may not be prepared again until it is done.
    if (header->dwFlags & WHDR_INQUEUE)
        return WAVERR_STILLPLAYING;
    header->dwFlags |= WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutUnprepareHeader(HWAVEOUT device, LPWAVEHDR header, UINT headerSize)
{
    if (!findDevice(device))
        return MMSYSERR_INVALHANDLE;
    if (!header || headerSize < sizeof(WAVEHDR))
        return MMSYSERR_INVALPARAM;
    std::lock_guard<std::mutex> lock(mixerLock());
    // Unpreparing a queued header is refused, since the mixer still reads its data.
    if (header->dwFlags & WHDR_INQUEUE)
        return WAVERR_STILLPLAYING;
    header->dwFlags &= ~WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutWrite(HWAVEOUT device, LPWAVEHDR header, UINT headerSize)
{
    auto dev = findDevice(device);
    if (!dev)
        return MMSYSERR_INVALHANDLE;
    if (!header || headerSize < sizeof(WAVEHDR))
        return MMSYSERR_INVALPARAM;
    {
        std::lock_guard<std::mutex> lock(mixerLock());
        if (dev->closed)
            return MMSYSERR_INVALHANDLE;
        if (!(header->dwFlags & WHDR_PREPARED))
            return WAVERR_UNPREPARED;
        if (header->dwFlags & WHDR_INQUEUE)
            return WAVERR_STILLPLAYING;
        // Clears done, marks queued, and stamps the global write sequence that orders buffers
        // across all devices.
        header->dwFlags = (header->dwFlags & ~WHDR_DONE) | WHDR_INQUEUE;
        header->lpNext = nullptr;
        header->reserved = ++writeSequence;
        dev->queue.push_back(header);
    }
    // Wakes the null back end in case it went idle while this device had nothing to play.
    wake();
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutPause(HWAVEOUT device)
{
    auto dev = findDevice(device);
    if (!dev)
        return MMSYSERR_INVALHANDLE;
    std::lock_guard<std::mutex> lock(mixerLock());
    // Pausing only makes active() false; index and phase stay, so waveOutRestart resumes at the
    // same frame.
    dev->paused = true;
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutRestart(HWAVEOUT device)
{
    auto dev = findDevice(device);
    if (!dev)
        return MMSYSERR_INVALHANDLE;
    {
        std::lock_guard<std::mutex> lock(mixerLock());
        dev->paused = false;
    }
    wake();
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutReset(HWAVEOUT device)
{
    auto dev = findDevice(device);
    if (!dev)
        return MMSYSERR_INVALHANDLE;
    // Held for the whole reset, so every WOM_DONE for the completed buffers is delivered before
    // this returns and no pass delivers in between.
    DeliveryLock delivery;
    {
        std::lock_guard<std::mutex> lock(mixerLock());
        if (dev->closed)
            return MMSYSERR_INVALHANDLE;
        // Every queued buffer is completed unplayed, in queue order, and the position restarts at
        // zero.
        while (!dev->queue.empty())
            dev->completeFront();
        dev->index = 0;
        dev->stepper.phase = 0;
        dev->played = 0;
    }
    dev->deliver();
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutGetPosition(HWAVEOUT device, LPMMTIME time, UINT timeSize)
{
    auto dev = findDevice(device);
    if (!dev)
        return MMSYSERR_INVALHANDLE;
    if (!time || timeSize < sizeof(MMTIME))
        return MMSYSERR_INVALPARAM;
    std::uint64_t played;
    {
        std::lock_guard<std::mutex> lock(mixerLock());
        played = dev->played;
    }
    switch (time->wType) {
    case TIME_SAMPLES:
        // Input frames since open or reset, truncated to 32 bits.
        time->u.sample = static_cast<DWORD>(played);
        break;
    case TIME_MS:
        // Milliseconds at the device's own rate: 22,050 frames at 22,050 Hz give 1000.
        time->u.ms = static_cast<DWORD>(played * 1000 / dev->format.rate);
        break;
    default:  // what cannot be given is given in bytes
        time->wType = TIME_BYTES;
        // Bytes are input frames times the block alignment.
        time->u.cb = static_cast<DWORD>(played * dev->blockAlign);
        break;
    }
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutSetVolume(HWAVEOUT device, DWORD volume)
{
    auto dev = findDevice(device);
    if (!dev)
        return MMSYSERR_INVALHANDLE;
    std::lock_guard<std::mutex> lock(mixerLock());
    // Stored whole; mix splits it into its left and right halves.
    dev->volume = volume;
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutGetVolume(HWAVEOUT device, LPDWORD volume)
{
    return copyVolume(findDevice(device), volume, mixerLock());
}
