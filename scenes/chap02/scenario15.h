// What scenario 15's dungeon scenes share: the place, the flag of the
// player's choice, and the remarks' list without character 25, whom the
// crystal ball has taken.
#pragma once

#include "frame/commands.h"

namespace scenario15 {

constexpr int kDungeon = 69;
// 1 when the player chose to watch character 25 touch the ball.
constexpr int kWatched = 11513;

inline const VrCharList kWithout25{21, 23, 24, 26, 27, 28, 29, 30, 31, -1};

} // namespace scenario15
