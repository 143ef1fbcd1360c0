#include "title_menu.h"

#include <cstdlib>
#include <sstream>

#include "test_env.h"

namespace vrtest {

namespace {

// The menu panel's four buttons, 186 x 34 each, from (226, 141) down.
constexpr int kButtonX = 226;
constexpr int kButtonY = 141;
constexpr int kButtonWidth = 186;
constexpr int kButtonHeight = 34;

constexpr char kBegins[] = "selection wait begins";
constexpr char kEnds[] = "selection wait ends: ";

} // namespace

std::vector<std::uint32_t> menuButtonPixels(const Player& player, int index)
{
    const platform::Frame f = player.look();
    std::vector<std::uint32_t> pixels;
    if (f.width != 640 || f.height != 480)
        return pixels;
    const int top = kButtonY + index * kButtonHeight;
    for (int y = top; y < top + kButtonHeight; ++y)
        for (int x = kButtonX; x < kButtonX + kButtonWidth; ++x)
            pixels.push_back(f.pixels[static_cast<std::size_t>(y) * 640 + x] & 0xFFFFFFu);
    return pixels;
}

SelectionWaits selectionWaits(const std::string& said)
{
    SelectionWaits waits;
    // Only whole lines: the game may be writing the last one.
    std::istringstream lines(said.substr(0, said.rfind('\n') + 1));
    for (std::string line; std::getline(lines, line);) {
        if (line == kBegins)
            ++waits.begun;
        else if (line.rfind(kEnds, 0) == 0)
            waits.results.push_back(std::atoi(line.c_str() + sizeof kEnds - 1));
    }
    return waits;
}

bool menuWaits(const Player& player) { return selectionWaits(player.said()).open(); }

bool clickToMenu(const Player& player, double limit)
{
    const double end = seconds() + limit;
    while (seconds() < end) {
        if (menuWaits(player))
            return true;
        player.click(kMenuAsideX, kMenuAsideY);
        within(1.0, [&] { return menuWaits(player); }, 50);
    }
    return false;
}

bool clickIntoWait(const Player& player, const std::function<bool()>& click, const std::function<bool(int)>& heard,
                   double limit)
{
    const double end = seconds() + limit;
    while (seconds() < end) {
        if (!within(end - seconds(), [&] { return menuWaits(player); }, 50))
            return false;
        const std::size_t ended = selectionWaits(player.said()).results.size();
        if (!click())
            return false;
        // The wait clicked into ends: with the click, or with something
        // else that came first (a move of the pointer, the time-out), and a
        // wait begins afresh.
        within(end - seconds(), [&] { return selectionWaits(player.said()).results.size() > ended; }, 50);
        const SelectionWaits waits = selectionWaits(player.said());
        for (std::size_t i = ended; i < waits.results.size(); ++i)
            if (heard(waits.results[i]))
                return true;
    }
    return false;
}

bool chooseMenuButton(const Player& player, int index, double limit)
{
    const int x = kButtonX + kButtonWidth / 2;
    const int y = kButtonY + index * kButtonHeight + kButtonHeight / 2;
    player.move(x, y);
    // A click on the button ends the wait with its key, the panel's layer
    // times 256 plus its cell (1 the first), with no kind bits (a move onto
    // a button that cannot be chosen sets 0x10000).
    return clickIntoWait(player, [&] { return player.click(x, y); },
                         [&](int result) { return result >= 0 && (result & 0xFF0000) == 0 && (result & 0xFF) == index + 1; },
                         limit);
}

} // namespace vrtest
