// What the map loops of all chapters share: the lost-battle test and its
// game over, the next-map commands, the map pass, the hand-over of an input
// event to MapManager's registers and the event pass.
#pragma once

class VrScenario;
class VrVelmoraView;
class VrInputEvent;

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
// The event MapManager reads: REG_INPUT_KIND, REG_INPUT_A, REG_INPUT_B.
void handOver(VrScenario* c, int kind, int a, int b);

// A chapter's handling of the three kinds of input event.
struct EventRules {
    void (*mapEvent)(VrScenario* c, int chapter);
    void (*rightClick)(VrScenario* c, int chapter);
    void (*otherEvent)(VrScenario* c, VrVelmoraView* view, int chapter, const VrInputEvent& e);
};
// Events, one every pass, while REG_CHAPTER_TARGET holds the chapter, no map
// is asked for and no scene test runs; after each the main view finishes
// the input (its update stops first when a map was asked for) and a next
// map of a kind is served at once.
void eventPass(VrScenario* c, VrVelmoraView* view, int chapter, VrInputEvent& record, const EventRules& rules);

} // namespace vrframe::maploop
