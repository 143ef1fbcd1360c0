// Internal to the SDL back end: a message box in a window of its own, drawn
// by the platform (drawMessageBox) and answered with the mouse or the keys
// (Enter the marked button, Escape its answer, Tab and the arrows move the
// mark, a button's letter presses it). Everything but `answer` runs on the
// pump thread.
#pragma once

#include <SDL.h>

#include <atomic>
#include <memory>
#include <string>

#include "platform/kernel.h"
#include "platform/msgbox.h"

namespace platform::backend::sdl {

// A box between the thread that shows it and the pump thread.
struct BoxRequest {
    MessageBoxPicture box;
    std::string caption;  // UTF-8
    UINT type = 0;
    HANDLE answered = nullptr;  // set with the first answer
    std::atomic<int> answer{0};

    // The first answer holds; any thread.
    void answerWith(int id);
    // What a box closed from outside answers: Escape's answer, else the
    // default answer.
    int closingAnswer() const;
};

class BoxWindow {
public:
    // Opens the window centred over `owner` (modal to it where the window
    // system allows).
    BoxWindow(std::shared_ptr<BoxRequest> request, SDL_Window* owner);
    ~BoxWindow();
    BoxWindow(const BoxWindow&) = delete;
    BoxWindow& operator=(const BoxWindow&) = delete;

    bool owns(Uint32 windowId) const { return window_ != nullptr && SDL_GetWindowID(window_) == windowId; }
    bool done() const { return request_->answer.load() != 0 || window_ == nullptr; }
    // An event of this window.
    void handle(const SDL_Event& e);
    void draw();
    void raise();
    // Answered with its closing answer (the process is asked to end).
    void closeFromOutside() { request_->answerWith(request_->closingAnswer()); }

private:
    void focus(std::size_t button);
    int buttonAt(int x, int y) const;

    std::shared_ptr<BoxRequest> request_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::size_t focused_ = 0;
    int pressed_ = -1;  // the button the left button went down on
};

} // namespace platform::backend::sdl
