/*
 * Runs a message box's own window on the pump thread. The constructor places the window and shows
 * the box's picture. `handle` turns keys, clicks and window events into an answer on the shared
 * BoxRequest, and `focus` redraws the picture with the newly marked button. Answers go through
 * `answerWith`, so a zero id is dropped and only the first nonzero answer holds. A window that
 * cannot be opened or shown answers 0 through `pending.give` directly.
 */
#include "box_window.h"

namespace platform::backend::sdl {

int BoxRequest::closingAnswer() const
{
    // A box with no Escape answer falls back to the default answer for its `type`. For example, an
    // escapeAnswer of 0 yields defaultMessageBoxAnswer(type).
    return box.escapeAnswer != 0 ? box.escapeAnswer : defaultMessageBoxAnswer(type);
}

BoxWindow::BoxWindow(std::shared_ptr<BoxRequest> request, SDL_Window* owner)
    : request_(std::move(request)), focused_(request_->box.defaultButton)
{
    const Frame& f = request_->box.picture;
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    if (owner) {
        int ox = 0;
        int oy = 0;
        int ow = 0;
        int oh = 0;
        SDL_GetWindowPosition(owner, &ox, &oy);
        SDL_GetWindowSize(owner, &ow, &oh);
        // Centres the box over the owner. For example, an owner at (100, 50) of size 640×480 and a
        // 200×100 box give (320, 240). Without an owner, SDL centres the window on the display.
        x = ox + (ow - f.width) / 2;
        y = oy + (oh - f.height) / 2;
    }
    window_ = std::make_unique<PictureWindow>(request_->caption.c_str(), x, y, f.width, f.height, SDL_WINDOW_SHOWN);
    // On failure the window is dropped and the request is answered with 0, which sets the event
    // the waiting thread watches; the rest of the constructor is skipped.
    if (!window_->open() || !window_->show(messageBoxWithFocus(request_->box, focused_))) {
        window_.reset();
        request_->pending.give(0);
        return;
    }
    if (owner)
        SDL_SetWindowModalFor(window_->window(), owner);
    window_->raise();
}

void BoxWindow::draw()
{
    if (window_)
        window_->show(messageBoxWithFocus(request_->box, focused_));
}

void BoxWindow::raise()
{
    if (window_)
        window_->raise();
}

void BoxWindow::focus(std::size_t button)
{
    // An out-of-range index or the already marked button changes nothing and causes no redraw.
    if (button < request_->box.buttons.size() && button != focused_) {
        focused_ = button;
        draw();
    }
}

int BoxWindow::buttonAt(int x, int y) const
{
    const auto& buttons = request_->box.buttons;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const RECT& r = buttons[i].rect;
        // Half-open hit test: the right and bottom edges are outside. The first button containing
        // the point wins, and -1 means no button.
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return static_cast<int>(i);
    }
    return -1;
}

void BoxWindow::handle(const SDL_Event& e)
{
    const auto& buttons = request_->box.buttons;
    const std::size_t count = buttons.size();
    switch (e.type) {
    case SDL_KEYDOWN:
        switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
            request_->answerWith(request_->box.escapeAnswer);
            return;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
            // With no buttons, Enter, keypad Enter and Space answer nothing.
            if (focused_ < count)
                request_->answerWith(buttons[focused_].id);
            return;
        case SDLK_TAB:
            // Adding count - 1 steps back without unsigned underflow. For example, with 3 buttons
            // and the mark on 0, Shift+Tab gives (0 + 2) % 3 = 2.
            focus((e.key.keysym.mod & KMOD_SHIFT) ? (focused_ + count - 1) % count : (focused_ + 1) % count);
            return;
        case SDLK_RIGHT:
            focus((focused_ + 1) % count);
            return;
        case SDLK_LEFT:
            focus((focused_ + count - 1) % count);
            return;
        default:
            for (const MessageBoxButton& b : buttons)
                if (b.key != 0 && e.key.keysym.sym == SDLK_a + (b.key - 'A'))
                    request_->answerWith(b.id);
            return;
        }
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
            pressed_ = buttonAt(e.button.x, e.button.y);
            if (pressed_ >= 0)
                focus(static_cast<std::size_t>(pressed_));
        }
        return;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
            const int at = buttonAt(e.button.x, e.button.y);
            // A click answers only when the left button goes down and comes up on the same button.
            // `pressed_` is cleared on every left release.
            if (at >= 0 && at == pressed_)
                request_->answerWith(buttons[static_cast<std::size_t>(at)].id);
            pressed_ = -1;
        }
        return;
    case SDL_WINDOWEVENT:
        // The close button answers as Escape does. When escapeAnswer is 0 that answer is dropped,
        // so the box stays open.
        if (e.window.event == SDL_WINDOWEVENT_CLOSE)
            request_->answerWith(request_->box.escapeAnswer);
        else if (e.window.event == SDL_WINDOWEVENT_EXPOSED)
            draw();
        return;
    default:
        return;
    }
}

} // namespace platform::backend::sdl
