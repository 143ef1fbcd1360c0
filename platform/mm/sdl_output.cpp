// SDL2 audio back end: one device at 44,100 Hz stereo 16-bit whose thread
// pulls the mix. It is opened once and stays open (see stopIfIdle).
#include <SDL.h>

#include <cstring>
#include <mutex>

#include "../backend/sdl/session_bus.h"
#include "output.h"

namespace platform::audio {

namespace {
void SDLCALL sdlCallback(void*, Uint8* stream, int len)
{
    sdlPull(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(len) / 4);
}
} // namespace

bool openSdlOutput()
{
    static std::mutex m;
    static bool opened = false;
    static bool failed = false;  // no sound card: asked once, not at every sound
    std::lock_guard<std::mutex> lock(m);
    if (opened || failed)
        return opened;
    failed = true;
    backend::sdl::nameNoSessionBusUnlessOneIs();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // SDL's dummy driver plays to nobody: the null back end moves the
    // sources on without making samples.
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver == nullptr || std::strcmp(driver, "dummy") == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(kOutputRate);
    want.format = AUDIO_S16SYS;
    want.channels = kOutputChannels;
    want.samples = 1024;
    want.callback = sdlCallback;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware takes.
    SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (dev == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(dev, 0);
    opened = true;
    return true;
}

} // namespace platform::audio
