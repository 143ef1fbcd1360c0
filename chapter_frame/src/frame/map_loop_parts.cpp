// What the map loops share (see map_loop_parts.h).
#include "map_loop_parts.h"

#include "../commands/command_call.h"
#include "vr/VrInputEvent.h"
#include "vr/VrNimbra.h"
#include "vr/VrScenario.h"
#include "vr/VrVelmoraView.h"

namespace vrframe::maploop {

namespace {

// An input record of this kind is treated as a map event.
constexpr int kMapEvent = 255;
// Milliseconds to sleep before each wait for input.
constexpr DWORD kPassSleep = 300;

bool eventPassGoesOn(VrScenario* c, int chapter)
{
    // The pass stops once the chapter target changes, any map request other than -1 appears, or a
    // scene test starts.
    return reg(c, REG_CHAPTER_TARGET) == chapter && reg(c, REG_MAP_REQUEST) == -1 && reg(c, REG_SCENE_TEST_MODE) <= 0;
}

} // namespace

bool defeated(VrScenario* c) { return reg(c, REG_ABORT) == 2 || reg(c, REG_ABORT) == 3; }

void toGameOver(VrScenario* c)
{
    // Setting the map request to 0 rather than -1 ends the event pass at once. A target of 6 then
    // leads nameNextAfterMapLoop to GameOver.
    reg(c, REG_CHAPTER_TARGET) = 6;
    reg(c, REG_MAP_REQUEST) = 0;
}

bool nextMapOfKind(VrScenario* c, int request)
{
    switch (request) {
    case 1000: callExport(c, "takeSetNextAreaMap"); return true;
    case 1001: callExport(c, "takeSetNextTownMap"); return true;
    case 1002: callExport(c, "takeSetNextDungeonMap"); return true;
    default: return false;
    }
}

void mapPass(VrScenario* c, VrVelmoraView* view)
{
    // Every request below 1000, including -1, is taken as a map number to enter.
    if (reg(c, REG_MAP_REQUEST) < 1000) {
        reg(c, REG_MAP_MANAGER_MODE) = 0;
        reg(c, REG_MAP_ID) = reg(c, REG_MAP_REQUEST);
        reg(c, REG_MAP_REQUEST) = -1;
        if (view != nullptr) {
            // The palette reset is made only while this block's VrHeld on the view's lock exists.
            VrHeld held(view->lock);
            view->paletteCycleKind = 0;
        }
        callExport(c, "MapManager");
    }
    // A request for 1000 to 1002 left by MapManager while entering is served here.
    nextMapOfKind(c, reg(c, REG_MAP_REQUEST));
    // A map number MapManager left while entering is dropped here.
    reg(c, REG_MAP_REQUEST) = -1;
    reg(c, REG_MAP_REQUEST_PAIR) = -1;
}

void handOver(VrScenario* c, int kind, int a, int b)
{
    reg(c, REG_INPUT_KIND) = kind;
    reg(c, REG_INPUT_A) = a;
    reg(c, REG_INPUT_B) = b;
}

void eventPass(VrScenario* c, VrVelmoraView* view, int chapter, VrInputEvent& record, const EventRules& rules)
{
    while (eventPassGoesOn(c, chapter)) {
        // Sleeps 300 ms before each wait for input.
        Sleep(kPassSleep);
        // The quit event throws ExitScenarioException out of the loop and the
        // export: no next scene is named.
        record.assign(view->waitInput(c->engine->quitEvent.handle));
        // Only the map-event kind and right clicks get their own rules; touches and all other
        // kinds go to otherEvent.
        if (record.kind == kMapEvent)
            rules.mapEvent(c, chapter);
        else if (record.kind == VrInputEvent::kRightClick)
            rules.rightClick(c, chapter);
        else
            rules.otherEvent(c, view, chapter, record);
        // The view's update thread is stopped before finishInput whenever a handler asked for a
        // map.
        if (reg(c, REG_MAP_REQUEST) != -1)
            view->stopUpdateThread(0);
        view->finishInput();
        // A request for a map of a kind is served and cleared at once, so the pass goes on. A
        // plain map number stays set, ending the pass so the next mapPass enters it. For example,
        // 1001 calls takeSetNextTownMap and resets the request to -1.
        if (reg(c, REG_CHAPTER_TARGET) == chapter && nextMapOfKind(c, reg(c, REG_MAP_REQUEST)))
            reg(c, REG_MAP_REQUEST) = -1;
    }
}

} // namespace vrframe::maploop
