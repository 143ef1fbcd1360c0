// What scenario 15's dungeon scenes share: the place and the flag of the
// player's choice.
#pragma once

namespace scenario15 {

constexpr int kDungeon = 69;
// 1 when the player chose to watch character 25 touch the ball.
constexpr int kWatched = 11513;

} // namespace scenario15
