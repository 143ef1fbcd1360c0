// The requests scene code makes of the sound output.
#include "vr/VrWave.h"

// The three low request bits become layer flags: 1 gives kPlaying, 2 gives kLoop and 4 gives
// kKeep. All higher bits pass through unchanged. For example, request 5 gives kPlaying | kKeep.
DWORD VrWave::layerFlagsOf(DWORD requestFlags)
{
    DWORD f = requestFlags & ~7u;
    if (requestFlags & 1)
        f |= VrWaveLayer::kPlaying;
    if (requestFlags & 2)
        f |= VrWaveLayer::kLoop;
    if (requestFlags & 4)
        f |= VrWaveLayer::kKeep;
    return f;
}

void VrWave::start() { request(kStartMessage); }

void VrWave::loadLayer(int layer, const char* name, HWND notifyWindow, VrAnimationArea* animation,
                       DWORD requestFlags)
{
    // An empty name, no device, or a layer outside 0..kLayerCount-1 leaves the layer untouched.
    if (!name || !*name || !deviceAvailable || layer < 0 || layer >= kLayerCount)
        return;
    layers[layer].clearPlaying();
    layers[layer].create(name, layerFlagsOf(requestFlags), animation, notifyWindow, layer);
}

void VrWave::play(int layer, const char* name, HWND notifyWindow, VrAnimationArea* animation, DWORD requestFlags)
{
    if (!name || !*name || !deviceAvailable)
        return;
    // Bit 1 makes the layer playing. An out-of-range layer is rejected inside loadLayer, but the
    // start is still requested.
    loadLayer(layer, name, notifyWindow, animation, requestFlags | 1);
    start();
}

void VrWave::play(int layer, const char* name, VrAnimationArea* animation, DWORD requestFlags)
{
    play(layer, name, nullptr, animation, requestFlags);
}

void VrWave::stopChannel(int layer)
{
    if (!deviceAvailable || layer < 0 || layer >= kLayerCount)
        return;
    // Only an active layer is stopped. An idle one is left as it is.
    if (layers[layer].isActive())
        layers[layer].stopNow();
}
