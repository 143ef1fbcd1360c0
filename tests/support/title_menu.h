// The title menu as a player meets it, for the programs that drive the real
// game (the end-to-end tests, the title bench): where its buttons are, when
// it waits for a choice, a click on a lit button.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/backend.h"

namespace vrtest {

// A player's hands and eyes on the game's 640 x 480 client area.
struct Player {
    std::function<bool(int x, int y)> move;
    std::function<bool(int x, int y)> click;
    std::function<platform::Frame()> look;
};

// Where no menu button lies: a click there only moves the game on.
constexpr int kMenuAsideX = 600;
constexpr int kMenuAsideY = 450;

// The pixels (colour bytes only) of menu button `index`, 0 the first; empty
// while there is no 640 x 480 picture.
std::vector<std::uint32_t> menuButtonPixels(const Player& player, int index = 0);

// Whether the menu waits for a choice: a button shows its active picture
// while the pointer is over it only then. The screen must hold still with the
// pointer off the button (no fade runs) and change with it on.
bool menuWaits(const Player& player);

// Clicks beside the panel (past the logo, the title picture or the opening
// demo) until the menu waits, within `limit` seconds.
bool clickToMenu(const Player& player, double limit);

// Clicks menu button `index` as a player does: the pointer goes onto it, and
// the click comes once the button lights. The menu starts its wait afresh,
// dropping what input is queued, whenever the pointer leaves a button; a
// click sent at once after such a move could fall into that gap on a busy
// machine.
bool clickMenuButtonWhenLit(const Player& player, int index);

} // namespace vrtest
