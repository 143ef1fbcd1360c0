// The title menu as a player meets it, for the programs that drive the real
// game (the end-to-end tests, the title bench): where its buttons are, when
// it waits for a choice, a click on a button that the menu hears.
//
// The menu's selection wait drops the input that came before it, so a
// player program clicks only once the game has said, in its debug output
// (VELMORA_DEBUG), that the wait has begun, and clicks again when the wait
// it clicked into ended without the click; it never goes by how fast the
// game is.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace vrtest {

// A player's hands and eyes on the game's 640 x 480 client area, and what
// the game has written to its debug output so far.
struct Player {
    std::function<bool(int x, int y)> move;
    std::function<bool(int x, int y)> click;
    std::function<platform::Frame()> look;
    std::function<std::string()> said;
};

// Where no menu button lies: a click there only moves the game on.
constexpr int kMenuAsideX = 600;
constexpr int kMenuAsideY = 450;

// The pixels (colour bytes only) of menu button `index`, 0 the first; empty
// while there is no 640 x 480 picture.
std::vector<std::uint32_t> menuButtonPixels(const Player& player, int index = 0);

// The game's selection waits as its debug output tells them: how many have
// begun, how many ended and the result of each that ended.
struct SelectionWaits {
    int begun = 0;
    std::vector<int> results;
    // A wait has begun and not ended: a click now counts.
    bool open() const { return begun > static_cast<int>(results.size()); }
};
SelectionWaits selectionWaits(const std::string& said);

// Whether the menu (or any selection wait) waits for a choice now.
bool menuWaits(const Player& player);

// Clicks beside the panel (past the logo, the title picture or the opening
// demo) until the menu waits, within `limit` seconds.
bool clickToMenu(const Player& player, double limit);

// Clicks (`click`) once a selection wait is open, and again whenever the
// wait ends with a result that `heard` does not take for the click (the
// click came too late for it, and a wait begins afresh); true once a wait
// ends with one it takes, within `limit` seconds.
bool clickIntoWait(const Player& player, const std::function<bool()>& click, const std::function<bool(int)>& heard,
                   double limit);

// Chooses menu button `index` as a player does: the pointer onto it, a click
// once the menu waits, and the click again whenever a wait ends without it
// (a wait that began afresh), until a wait ends with that button, within
// `limit` seconds.
bool chooseMenuButton(const Player& player, int index, double limit = 120);

} // namespace vrtest
