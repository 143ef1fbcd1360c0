/*
 * Runs a popup menu's borderless window on the pump thread. The constructor shows the plain
 * picture at (x, y). `handle` turns pointer moves and arrow keys into a lit item, redrawn with
 * popupMenuWithLit, and turns Enter or a click inside the menu into a choice. Only enabled choices
 * can be lit or chosen. `choose` and `cancel` both go through PendingAnswer::give, so the first of
 * them holds and the waiting thread gets the command id or 0.
 */
#include "menu_window.h"

namespace platform::backend::sdl {

MenuWindow::MenuWindow(std::shared_ptr<MenuRequest> request, int x, int y) : request_(std::move(request))
{
    const Frame& f = request_->menu.plain;
    window_ = std::make_unique<PictureWindow>(
        "", x, y, f.width, f.height,
        SDL_WINDOW_SHOWN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_POPUP_MENU | SDL_WINDOW_ALWAYS_ON_TOP |
            SDL_WINDOW_SKIP_TASKBAR);
    // A menu that cannot be opened or drawn is cancelled at once, so its waiter receives 0.
    if (!window_->open() || !window_->show(f)) {
        window_.reset();
        cancel();
        return;
    }
    window_->raise();
}

void MenuWindow::light(int item)
{
    const auto& choices = request_->choices;
    // An index that is out of range or disabled becomes -1 (nothing lit), so a repeat of the same
    // state causes no redraw.
    if (item >= 0 && (static_cast<std::size_t>(item) >= choices.size() || !choices[item].enabled))
        item = -1;
    if (item == lit_ || !window_)
        return;
    lit_ = item;
    window_->show(popupMenuWithLit(request_->menu, lit_));
}

void MenuWindow::lightNext(int step)
{
    const int count = static_cast<int>(request_->choices.size());
    // With nothing lit, step 1 starts from -1 and step -1 starts from count, landing on the first
    // or last item. For example, with count 4, lit_ 3 and step 1, the next is (3 + 1 + 4) % 4 = 0.
    // At most count items are tried; with none enabled, nothing changes.
    int at = lit_ < 0 ? (step > 0 ? -1 : count) : lit_;
    for (int i = 0; i < count; ++i) {
        at = (at + step + count) % count;
        if (request_->choices[static_cast<std::size_t>(at)].enabled) {
            light(at);
            return;
        }
    }
}

int MenuWindow::itemAt(int x, int y) const
{
    const auto& items = request_->menu.items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const RECT& r = items[i];
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return static_cast<int>(i);
    }
    return -1;
}

void MenuWindow::choose(int item)
{
    const auto& choices = request_->choices;
    // Choosing -1 (nothing lit) or a disabled item does nothing, and the menu stays open.
    if (item >= 0 && static_cast<std::size_t>(item) < choices.size() && choices[item].enabled)
        request_->pending.give(static_cast<int>(choices[item].id));
}

void MenuWindow::handle(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_KEYDOWN:
        switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
            cancel();
            return;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
            choose(lit_);
            return;
        case SDLK_DOWN:
            lightNext(1);
            return;
        case SDLK_UP:
            lightNext(-1);
            return;
        default:
            return;
        }
    case SDL_MOUSEMOTION:
        // Moving over a disabled item, or outside every item, unlights the menu.
        light(itemAt(e.motion.x, e.motion.y));
        return;
    case SDL_MOUSEBUTTONDOWN:
        pressed_ = true;
        light(itemAt(e.button.x, e.button.y));
        return;
    case SDL_MOUSEBUTTONUP:
        // Only a click inside the menu chooses: the release of the button
        // that opened it does not.
        if (pressed_)
            choose(itemAt(e.button.x, e.button.y));
        pressed_ = false;
        return;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_LEAVE)
            light(-1);
        else if (e.window.event == SDL_WINDOWEVENT_EXPOSED && window_)
            window_->show(popupMenuWithLit(request_->menu, lit_));
        else if (e.window.event == SDL_WINDOWEVENT_CLOSE)
            cancel();
        return;
    default:
        return;
    }
}

} // namespace platform::backend::sdl
