// The wave device: opening, output of buffers, reset, error reports, and the
// life of the output thread.
#include <cstring>
#include <new>

#include "platform/kernel.h"
#include "platform/msgbox.h"
#include "vr/Diagnostic.h"
#include "vr/VrHeap.h"
#include "vr/VrWave.h"

VrWave::VrWave()
    : deviceAvailable(0), reportErrors(1), threadReady(0), device(nullptr), format{}, caps{}, headers{},
      layers(nullptr), accumulator(nullptr), threadStarted(nullptr)
{
    // Freed here if initialise throws, because a destructor does not run for a constructor that
    // throws.
    layers = new VrWaveLayer[kLayerCount];
    try {
        initialise();
    } catch (...) {
        delete[] layers;
        throw;
    }
}

VrWave::~VrWave()
{
    // The stop request is made while the thread still runs; only then is it told to quit and
    // awaited, before the buffers it uses are freed.
    stop();
    if (thread.isAlive()) {
        post(kQuitMessage, 0, 0);
        thread.wait(INFINITE);
    }
    if (threadStarted)
        CloseHandle(threadStarted);
    freeBuffers();
    delete[] layers;
}

void VrWave::freeBuffers()
{
    VrHeap::free(accumulator);
    accumulator = nullptr;
    for (WAVEHDR& h : headers) {
        VrHeap::free(h.lpData);
        h.lpData = nullptr;
    }
}

void VrWave::initialise()
{
    // 16-bit stereo PCM at 44,100 Hz: nBlockAlign is 2 channels × 2 bytes = 4, and nAvgBytesPerSec
    // 44,100 × 4 = 176,400.
    format = WAVEFORMATEX{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 2;
    format.nSamplesPerSec = 44100;
    format.nAvgBytesPerSec = 176400;
    format.nBlockAlign = 4;
    format.wBitsPerSample = 16;
    format.cbSize = 0;
    caps = WAVEOUTCAPSA{};
    for (WAVEHDR& h : headers)
        h = WAVEHDR{};
    // Without a device, deviceAvailable stays 0, no buffers or thread are made, and request does
    // nothing.
    if (waveOutGetDevCapsA(WAVE_MAPPER, &caps, sizeof caps) != MMSYSERR_NOERROR)
        return;
    deviceAvailable = 1;
    try {
        accumulator = static_cast<std::int32_t*>(VrHeap::malloc(kAccumulatorBytes, VrHeap::kThrow));
        for (WAVEHDR& h : headers) {
            h.lpData = static_cast<LPSTR>(VrHeap::malloc(kBufferBytes, VrHeap::kThrow));
            h.dwBufferLength = kBufferBytes;
            // WHDR_DONE marks each header free for its first use.
            h.dwFlags = WHDR_DONE;
        }
    } catch (...) {
        freeBuffers();
        throw;
    }
    // Requests are posted only once the thread takes messages; waiting for
    // that here means a request made right after construction is not lost.
    threadStarted = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    // Created suspended so its priority is raised before it runs.
    thread.start(outputThread, this, CREATE_SUSPENDED);
    if (!thread.handle)
        return;
    SetThreadPriority(thread.handle, THREAD_PRIORITY_HIGHEST);
    thread.resume();
    if (threadStarted)
        WaitForSingleObject(threadStarted, INFINITE);
}

// Returns 1 for any error whether or not a box is shown, so callers test it to decide whether to
// go on.
int VrWave::reportError(MMRESULT code, const char* caption)
{
    if (code == MMSYSERR_NOERROR)
        return 0;
    if (reportErrors) {
        char text[MAXERRORLENGTH + 1] = {};
        waveOutGetErrorTextA(code, text, sizeof text);
        MessageBoxA(nullptr, text, caption, MB_SETFOREGROUND | MB_TASKMODAL);
    }
    return 1;
}

// Does no work on the device's callback; it hands the finished header to the output thread as
// kBufferDone, and post drops it until threadReady is set.
void CALLBACK VrWave::deviceCallback(HWAVEOUT, UINT message, DWORD_PTR instance, DWORD_PTR param1, DWORD_PTR)
{
    if (message != WOM_DONE)
        return;
    auto* self = reinterpret_cast<VrWave*>(instance);
    self->post(kBufferDone, static_cast<WPARAM>(param1), 0);
}

void VrWave::open()
{
    if (device)
        return;
    HWAVEOUT opened = nullptr;
    const MMRESULT r = waveOutOpen(&opened, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(&deviceCallback),
                                   reinterpret_cast<DWORD_PTR>(this), CALLBACK_FUNCTION);
    // device is set only when opening succeeds; an open while a device is held does nothing.
    if (!reportError(r, "VrWave - open"))
        device = opened;
}

void VrWave::close()
{
    // device is kept when closing fails.
    if (!reportError(waveOutClose(device), "VrWave - close()"))
        device = nullptr;
}

int VrWave::output(WAVEHDR* header)
{
    // Each header is prepared before every write; reset unprepares all of them.
    if (reportError(waveOutPrepareHeader(device, header, sizeof(WAVEHDR)), "VrWave - output"))
        return 0;
    if (reportError(waveOutWrite(device, header, sizeof(WAVEHDR)), "VrWave - output"))
        return 0;
    return 1;
}

void VrWave::reset()
{
    if (!device)
        return;
    // waveOutReset returns all queued buffers before the headers are unprepared and the device
    // closed.
    waveOutReset(device);
    for (WAVEHDR& h : headers)
        waveOutUnprepareHeader(device, &h, sizeof(WAVEHDR));
    close();
}

void VrWave::post(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (threadReady && thread.isAlive())
        PostThreadMessageA(thread.threadId, message, wParam, lParam);
}

// Synchronous: the event rides in wParam and the caller blocks until the output thread signals it;
// if posting fails there is no wait.
void VrWave::request(UINT message)
{
    if (!deviceAvailable || !threadReady)
        return;
    HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (!done)
        return;
    if (thread.isAlive() && PostThreadMessageA(thread.threadId, message, reinterpret_cast<WPARAM>(done), 0))
        WaitForSingleObject(done, INFINITE);
    CloseHandle(done);
}

void VrWave::stop() { request(kStopMessage); }
