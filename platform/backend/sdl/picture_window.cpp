/*
 * Wraps one SDL window that displays a whole Frame. `show` lends the frame's pixels to a temporary
 * SDL surface, blits them onto the window surface and updates the window. When window creation
 * fails, window_ stays null: each method then does nothing, and `show` returns false.
 */
#include "picture_window.h"

#include <algorithm>
#include <cstring>

namespace platform::backend::sdl {

PictureWindow::PictureWindow(const char* title, int x, int y, int width, int height, Uint32 flags)
    : window_(SDL_CreateWindow(title, x, y, width, height, flags))
{
}

// The window is destroyed only if it was created.
PictureWindow::~PictureWindow()
{
    if (window_)
        SDL_DestroyWindow(window_);
}

bool PictureWindow::show(const Frame& f)
{
    // Asked again each time: a resize or a move between displays replaces it.
    SDL_Surface* surface = window_ ? SDL_GetWindowSurface(window_) : nullptr;
    if (!surface)
        return false;
    // The pitch is width × 4 bytes. RGB888 reads each 32-bit value as 0x00RRGGBB, ignoring the top
    // byte. The frame's buffer is lent to the surface, not copied.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(f.pixels.data()), f.width,
                                                              f.height, 32, f.width * 4, SDL_PIXELFORMAT_RGB888);
    if (!picture)
        return false;
    const bool copied = SDL_BlitSurface(picture, nullptr, surface, nullptr) == 0;
    // The temporary surface can be freed before the update because the blit has already copied its
    // pixels.
    SDL_FreeSurface(picture);
    return copied && SDL_UpdateWindowSurface(window_) == 0;
}

void PictureWindow::hide()
{
    if (window_)
        SDL_HideWindow(window_);
}

void PictureWindow::raise()
{
    if (window_)
        SDL_RaiseWindow(window_);
}

} // namespace platform::backend::sdl
