// Internal to the SDL back end: a window of its own that shows a picture the
// platform drew (a message box, a popup menu), copied into SDL's window
// surface: no renderer, so no GL driver is loaded for it. Pump thread only.
#pragma once

#include <SDL.h>

#include "platform/backend.h"

namespace platform::backend::sdl {

class PictureWindow {
public:
    PictureWindow(const char* title, int x, int y, int width, int height, Uint32 flags);
    ~PictureWindow();
    PictureWindow(const PictureWindow&) = delete;
    PictureWindow& operator=(const PictureWindow&) = delete;

    bool open() const { return window_ != nullptr; }
    SDL_Window* window() const { return window_; }
    bool owns(Uint32 windowId) const { return window_ != nullptr && SDL_GetWindowID(window_) == windowId; }
    // Shows the frame (of the window's size); false when it cannot be.
    bool show(const Frame& f);
    void raise();
    void hide();

private:
    SDL_Window* window_ = nullptr;
};

} // namespace platform::backend::sdl
