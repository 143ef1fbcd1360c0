// What the map loops of all chapters share: the lost-battle test and its
// game over, the next-map commands and the map pass.
#pragma once

class VrScenario;
class VrVelmoraView;

namespace vrframe::maploop {

// REG_ABORT 2 or 3: a lost battle.
bool defeated(VrScenario* c);
// REG_CHAPTER_TARGET := 6 (GameOver), REG_MAP_REQUEST := 0.
void toGameOver(VrScenario* c);
// 1000-1002: the next area, town or dungeon map; true when one was asked.
bool nextMapOfKind(VrScenario* c, int request);
// The map entry (a request below 1000, MapManager in mode 0) or the next
// map, then REG_MAP_REQUEST and its pair := -1.
void mapPass(VrScenario* c, VrVelmoraView* view);

} // namespace vrframe::maploop
