// Internal to the SDL back end: a message box in a window of its own, drawn
// by the platform (drawMessageBox) and answered with the mouse or the keys
// (Enter the marked button, Escape its answer, Tab and the arrows move the
// mark, a button's letter presses it). Everything but `answerWith` runs on
// the pump thread.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "pending_answer.h"
#include "picture_window.h"
#include "platform/msgbox.h"

namespace platform::backend::sdl {

// A box between the thread that shows it and the pump thread.
struct BoxRequest {
    MessageBoxPicture box;
    std::string caption;  // UTF-8
    UINT type = 0;
    PendingAnswer pending;  // 0: the box could not be shown

    // The first answer holds (0, no answer, is ignored); any thread.
    void answerWith(int id)
    {
        if (id != 0)
            pending.give(id);
    }
    // What a box closed from outside answers: Escape's answer, else the
    // default answer.
    int closingAnswer() const;
};

class BoxWindow {
public:
    // Opens the window centred over `owner`, or on the display without one
    // (modal to the owner where the window system allows). A window that
    // cannot be opened answers the request with 0.
    BoxWindow(std::shared_ptr<BoxRequest> request, SDL_Window* owner);

    bool owns(Uint32 windowId) const { return window_ && window_->owns(windowId); }
    bool done() const { return request_->pending.done(); }
    // An event of this window.
    void handle(const SDL_Event& e);
    void draw();
    void raise();
    // Answered with its closing answer (the process is asked to end).
    void closeFromOutside() { request_->answerWith(request_->closingAnswer()); }
    // Its window, to be done with by the caller (when answered).
    std::unique_ptr<PictureWindow> takeWindow() { return std::move(window_); }

private:
    void focus(std::size_t button);
    int buttonAt(int x, int y) const;

    std::shared_ptr<BoxRequest> request_;
    std::unique_ptr<PictureWindow> window_;
    std::size_t focused_ = 0;
    int pressed_ = -1;  // the button the left button went down on
};

} // namespace platform::backend::sdl
