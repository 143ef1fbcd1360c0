// Internal to the SDL back end: a popup menu in a borderless window of its
// own, drawn by the platform (drawPopupMenu) and answered with the mouse (a
// click on a command) or the keys (the arrows light the next command that
// can be chosen, Enter chooses the lit one, Escape cancels). Everything but
// `pending` runs on the pump thread.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "pending_answer.h"
#include "picture_window.h"

namespace platform::backend::sdl {

// A menu between the thread that tracks it and the pump thread; the answer
// is the chosen command, 0 when cancelled.
struct MenuRequest {
    std::vector<MenuChoice> choices;
    PopupMenuPicture menu;
    PendingAnswer pending;
};

class MenuWindow {
public:
    // Opens the menu with its top-left corner at (x, y) of the desktop; a
    // menu that cannot be shown is cancelled.
    MenuWindow(std::shared_ptr<MenuRequest> request, int x, int y);

    bool owns(Uint32 windowId) const { return window_ && window_->owns(windowId); }
    bool done() const { return request_->pending.done(); }
    // An event of this window, or a key wherever the keyboard's focus lies.
    void handle(const SDL_Event& e);
    void cancel() { request_->pending.give(0); }
    void raise()
    {
        if (window_)
            window_->raise();
    }
    // Its window, to be done with by the caller (when answered).
    std::unique_ptr<PictureWindow> takeWindow() { return std::move(window_); }

private:
    void light(int item);
    // The next command that can be chosen from the lit one, `step` ahead.
    void lightNext(int step);
    int itemAt(int x, int y) const;
    void choose(int item);

    std::shared_ptr<MenuRequest> request_;
    std::unique_ptr<PictureWindow> window_;
    int lit_ = -1;
    bool pressed_ = false;  // a button went down inside the menu
};

} // namespace platform::backend::sdl
