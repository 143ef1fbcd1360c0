// Choosing the back end and passing the window system's requests to it.
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "headless/headless.h"
#include "platform/backend.h"
#include "present.h"
#include "sdl/sdl_backend.h"

namespace platform {

// VELMORA_BACKEND chooses the back end outright. Any other value falls through to the display
// test, so VELMORA_BACKEND=foo with a nonempty DISPLAY still gives Sdl. Empty display variables
// count as unset, and nullopt means nothing chose.
std::optional<BackendKind> namedBackend()
{
    const char* chosen = std::getenv("VELMORA_BACKEND");
    if (chosen && std::strcmp(chosen, "headless") == 0)
        return BackendKind::Headless;
    if (chosen && std::strcmp(chosen, "sdl") == 0)
        return BackendKind::Sdl;
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    if ((x && *x) || (wl && *wl))
        return BackendKind::Sdl;
    return std::nullopt;
}

BackendKind activeBackend()
{
    // Decided once, on the first call, with thread-safe static initialisation; later changes to
    // the environment are ignored. With no choice made, the back end is Headless.
    static const BackendKind kind = namedBackend().value_or(BackendKind::Headless);
    return kind;
}

namespace backend {

void prepareMessageBoxes()
{
    if (activeBackend() == BackendKind::Sdl)
        sdl::prepareBoxes();
}

void framePresented(const RECT& screenRect)
{
    if (activeBackend() == BackendKind::Sdl)
        sdl::frameChanged(screenRect);
}

UINT presentMenu(const std::vector<MenuChoice>& choices, POINT at, HWND owner)
{
    if (activeBackend() == BackendKind::Sdl)
        return sdl::showMenu(choices, at, owner);
    // Every back end other than SDL answers from the headless script.
    return headless::answerMenu(choices);
}

void raiseWindow(HWND)
{
    if (activeBackend() == BackendKind::Sdl)
        sdl::raise();
    else
        headless::countRaise();
}

} // namespace backend
} // namespace platform
