// The output thread: it owns the device protocol and does all the mixing.
#include <cstring>

#include "platform/kernel.h"
#include "vr/VrWave.h"

namespace {

bool queued(const WAVEHDR& h) { return (h.dwFlags & WHDR_INQUEUE) != 0; }

std::int16_t clipped(std::int32_t v)
{
    return static_cast<std::int16_t>(v > 32767 ? 32767 : (v < -32768 ? -32768 : v));
}

} // namespace

unsigned VrWave::outputThread(void* argument)
{
    auto* self = static_cast<VrWave*>(argument);
    MSG msg;
    // A thread takes posted messages once it has looked at its queue.
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
    self->threadReady = 1;
    if (self->threadStarted)
        SetEvent(self->threadStarted);
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        switch (msg.message) {
        case kBufferDone:
            self->bufferDone(reinterpret_cast<WAVEHDR*>(msg.wParam));
            break;
        case kStartMessage:
            self->startPlaying();
            SetEvent(reinterpret_cast<HANDLE>(msg.wParam));
            break;
        case kStopMessage:
            self->stopPlaying();
            SetEvent(reinterpret_cast<HANDLE>(msg.wParam));
            break;
        case kQuitMessage:
            self->threadReady = 0;
            self->reset();
            return 0;
        default:
            break;
        }
    }
    self->threadReady = 0;
    return 0;
}

DWORD VrWave::mixBuffer(WAVEHDR* header)
{
    std::memset(accumulator, 0, kAccumulatorBytes);
    DWORD length = 0;
    int producers = 0;
    for (int i = 0; i < kLayerCount; ++i) {
        const DWORD n = layers[i].mixInto(accumulator);
        if (n != 0) {
            ++producers;
            if (n > length)
                length = n;
        }
    }
    if (length == 0)
        return 0;
    if (length > kBufferBytes)
        length = kBufferBytes;
    header->dwBufferLength = length;
    auto* out = reinterpret_cast<std::int16_t*>(header->lpData);
    const DWORD samples = length / 2;
    // One layer alone cannot pass full scale, so it is taken as it is.
    if (producers == 1)
        for (DWORD i = 0; i < samples; ++i)
            out[i] = static_cast<std::int16_t>(accumulator[i]);
    else
        for (DWORD i = 0; i < samples; ++i)
            out[i] = clipped(accumulator[i]);
    return length;
}

void VrWave::startPlaying()
{
    bool anyActive = false;
    for (int i = 0; i < kLayerCount && !anyActive; ++i)
        anyActive = layers[i].isActive();
    if (!anyActive || device)
        return;
    open();
    if (!device)
        return;
    int filled = 0;
    for (WAVEHDR& h : headers)
        if (mixBuffer(&h) != 0)
            ++filled;
    if (filled == 0) {
        // Nothing audible came of it: an open device with nothing queued
        // would never be closed.
        close();
        return;
    }
    reportError(waveOutPause(device), "M_PLAY waveOutPause");
    for (int i = 0; i < filled; ++i) {
        if (!output(&headers[i])) {
            reset();
            return;
        }
    }
    waveOutRestart(device);
}

void VrWave::bufferDone(WAVEHDR* header)
{
    // Notices of buffers completed by a reset arrive after it, when the
    // device is gone or the header has been written again: they are stale.
    const bool ours = header == &headers[0] || header == &headers[1];
    if (!device || !ours || queued(*header))
        return;
    WAVEHDR& other = header == &headers[0] ? headers[1] : headers[0];
    if (mixBuffer(header) != 0 && !output(header)) {
        reset();
        return;
    }
    // The other buffer may have run dry earlier while this one still
    // played; a sound started since then fills it again.
    if (!queued(other) && queued(*header) && mixBuffer(&other) != 0 && !output(&other)) {
        reset();
        return;
    }
    // Closed only when neither buffer is still playing, so the end of a
    // sound is heard to its last sample.
    if (!queued(headers[0]) && !queued(headers[1]))
        reset();
}

void VrWave::stopPlaying()
{
    if (!device)
        return;
    reset();
    for (int i = 0; i < kLayerCount; ++i)
        if (layers[i].isActive())
            layers[i].finish(0);
}
