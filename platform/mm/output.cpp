// The mixer, the choice of back end and the null back end's thread.
#include "output.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "platform/backend.h"
#include "platform/kernel.h"

namespace platform::audio {

namespace {

// The null back end consumes the output in steps of this many milliseconds.
constexpr DWORD kNullStepMs = 10;
constexpr std::size_t kMaxPassFrames = 4096;

struct NullPump {
    HANDLE thread = nullptr;
    HANDLE wake = nullptr;  // auto reset
    std::atomic<bool> stop{false};
    DWORD threadId = 0;
};

// Everything below is guarded by mixerLock().
struct MixerState {
    std::vector<Source*> sources;
    bool started = false;  // the back end is running
    Backend backend = Backend::Null;
    std::optional<Backend> selected;
    bool recording = false;
    std::vector<std::int16_t> recorded;
    std::vector<std::int32_t> acc;
    std::shared_ptr<NullPump> pump;
    std::uint64_t rendered = 0;
};

// Process-lifetime objects, never destroyed, so that a device closed from an
// exit handler still finds them.
MixerState& state()
{
    static MixerState* s = new MixerState;
    return *s;
}

CRITICAL_SECTION& deliveryCs()
{
    static CRITICAL_SECTION* cs = [] {
        auto* c = new CRITICAL_SECTION;
        InitializeCriticalSection(c);
        return c;
    }();
    return *cs;
}

// VELMORA_AUDIO names the back end; without it, sound is heard wherever the
// game has a window.
Backend backendFromEnvironment()
{
    const char* audio = std::getenv("VELMORA_AUDIO");
    if (audio && *audio) {
        if (std::strcmp(audio, "sdl") == 0)
            return Backend::Sdl;
        if (std::strcmp(audio, "test") == 0)
            return Backend::Test;
        return Backend::Null;
    }
    return activeBackend() == BackendKind::Sdl ? Backend::Sdl : Backend::Null;
}

// Whether the null back end must move the sources on: one that is paced
// plays, or any plays while the output is recorded.
bool anyDueLocked()
{
    for (Source* s : state().sources)
        if (s->active() && (state().recording || s->paced()))
            return true;
    return false;
}

// Consumes the output at the real rate of the one clock. While nothing due
// plays it waits without a time-out, so an idle output never drives the
// virtual clock nor wakes for music nobody hears; the rate is counted from
// the moment something starts.
DWORD nullPumpMain(LPVOID param)
{
    auto* holder = static_cast<std::shared_ptr<NullPump>*>(param);
    std::shared_ptr<NullPump> pump = *holder;
    delete holder;
    DWORD start = GetTickCount();
    std::uint64_t pulled = 0;
    bool wasActive = false;
    while (!pump->stop.load()) {
        bool active;
        {
            std::lock_guard<std::mutex> lock(mixerLock());
            active = anyDueLocked();
        }
        if (!active) {
            wasActive = false;
            WaitForSingleObject(pump->wake, INFINITE);
            continue;
        }
        if (!wasActive) {
            wasActive = true;
            start = GetTickCount();
            pulled = 0;
        }
        WaitForSingleObject(pump->wake, kNullStepMs);
        const std::uint64_t due = static_cast<std::uint64_t>(GetTickCount() - start) * kOutputRate / 1000;
        while (pulled < due && !pump->stop.load()) {
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(due - pulled, kMaxPassFrames));
            mixPass(nullptr, n, false);
            pulled += n;
        }
    }
    CloseHandle(pump->wake);
    return 0;
}

// mixerLock() held.
Backend chosenLocked()
{
    const MixerState& s = state();
    return s.selected ? *s.selected : backendFromEnvironment();
}

// mixerLock() held; sdlOpened tells whether the SDL device could be opened
// (it is opened outside the lock, since its thread takes the lock).
void startLocked(bool sdlOpened)
{
    MixerState& s = state();
    Backend b = chosenLocked();
    if (b == Backend::Sdl && !sdlOpened) {
        // Said once: the output starts again whenever a sound follows silence.
        static bool told = false;
        if (!told)
            std::fprintf(stderr, "velmora2: no audio device could be opened; sound is off\n");
        told = true;
        b = Backend::Null;
    }
    s.backend = b;
    s.started = true;
    if (b == Backend::Null) {
        auto pump = std::make_shared<NullPump>();
        pump->wake = CreateEventA(nullptr, FALSE, FALSE, nullptr);
        auto* holder = new std::shared_ptr<NullPump>(pump);
        pump->thread = CreateThread(nullptr, 0, nullPumpMain, holder, CREATE_SUSPENDED, &pump->threadId);
        if (!pump->thread) {
            delete holder;
            CloseHandle(pump->wake);
            return;  // nothing consumes the output; devices simply never finish
        }
        SetThreadPriority(pump->thread, THREAD_PRIORITY_HIGHEST);
        s.pump = pump;
        ResumeThread(pump->thread);
    }
}

} // namespace

std::mutex& mixerLock()
{
    static std::mutex* m = new std::mutex;
    return *m;
}

DeliveryLock::DeliveryLock() { EnterCriticalSection(&deliveryCs()); }
DeliveryLock::~DeliveryLock() { LeaveCriticalSection(&deliveryCs()); }

void attach(Source* source)
{
    bool wantSdl;
    {
        std::lock_guard<std::mutex> lock(mixerLock());
        wantSdl = !state().started && chosenLocked() == Backend::Sdl;
    }
    const bool sdlOpened = wantSdl && openSdlOutput();
    std::lock_guard<std::mutex> lock(mixerLock());
    MixerState& s = state();
    s.sources.push_back(source);
    if (!s.started)
        startLocked(sdlOpened);
}

void detachLocked(Source* source)
{
    std::lock_guard<std::mutex> lock(mixerLock());
    auto& v = state().sources;
    v.erase(std::remove(v.begin(), v.end(), source), v.end());
}

void stopIfIdle()
{
    std::shared_ptr<NullPump> pump;
    {
        std::lock_guard<std::mutex> lock(mixerLock());
        MixerState& s = state();
        // The SDL device stays open: closing it waits for its thread, which
        // may be the very thread that got here through a device callback.
        if (!s.started || !s.sources.empty() || s.backend == Backend::Sdl)
            return;
        s.started = false;
        pump = std::move(s.pump);
    }
    if (!pump)
        return;
    pump->stop = true;
    SetEvent(pump->wake);
    if (GetCurrentThreadId() != pump->threadId)
        WaitForSingleObject(pump->thread, INFINITE);
    CloseHandle(pump->thread);
}

void wake()
{
    std::lock_guard<std::mutex> lock(mixerLock());
    if (state().pump)
        SetEvent(state().pump->wake);
}

bool heardLocked()
{
    const MixerState& s = state();
    return s.recording || (s.started ? s.backend : chosenLocked()) != Backend::Null;
}

void mixPass(std::int16_t* out, std::size_t frames, bool heard)
{
    DeliveryLock delivery;
    std::vector<Source*> mixed;
    {
        std::lock_guard<std::mutex> lock(mixerLock());
        MixerState& s = state();
        const bool render = heard || out != nullptr || s.recording;
        s.acc.assign(frames * 2, 0);
        for (Source* src : s.sources) {
            if (src->active()) {
                if (render) {
                    src->mix(s.acc.data(), frames);
                } else {
                    src->skip(s.acc.data(), frames);
                }
                mixed.push_back(src);
            }
        }
        if (render && !mixed.empty())
            s.rendered += frames;
        if (out)
            for (std::size_t i = 0; i < frames * 2; ++i)
                out[i] = clip16(s.acc[i]);
        if (s.recording && !mixed.empty())
            for (std::size_t i = 0; i < frames * 2; ++i)
                s.recorded.push_back(clip16(s.acc[i]));
    }
    for (Source* src : mixed) {
        {
            // Only this thread can have detached it (a callback closing its
            // own device), since detaching needs the delivery lock.
            std::lock_guard<std::mutex> lock(mixerLock());
            auto& v = state().sources;
            if (std::find(v.begin(), v.end(), src) == v.end())
                continue;
        }
        src->deliver();
    }
}

void sdlPull(std::int16_t* out, std::size_t frames)
{
    bool current;
    {
        std::lock_guard<std::mutex> lock(mixerLock());
        current = state().started && state().backend == Backend::Sdl;
    }
    if (!current) {
        std::memset(out, 0, frames * 2 * sizeof(std::int16_t));
        return;
    }
    mixPass(out, frames);
}

void selectBackend(Backend backend)
{
    std::lock_guard<std::mutex> lock(mixerLock());
    state().selected = backend;
}

Backend currentBackend()
{
    std::lock_guard<std::mutex> lock(mixerLock());
    if (state().started)
        return state().backend;
    return chosenLocked();
}

void startRecording()
{
    {
        std::lock_guard<std::mutex> lock(mixerLock());
        state().recording = true;
        state().recorded.clear();
    }
    wake();  // what plays unpaced is due now
}

std::vector<std::int16_t> takeRecording()
{
    std::lock_guard<std::mutex> lock(mixerLock());
    state().recording = false;
    return std::move(state().recorded);
}

std::uint64_t framesRendered()
{
    std::lock_guard<std::mutex> lock(mixerLock());
    return state().rendered;
}

void pullFrames(std::size_t frames)
{
    while (frames > 0) {
        const std::size_t n = std::min(frames, kMaxPassFrames);
        mixPass(nullptr, n);
        frames -= n;
    }
}

} // namespace platform::audio
