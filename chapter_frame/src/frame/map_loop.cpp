// The map loop of chapters 1 to 4: map passes and event passes over the main
// view's input events while REG_CHAPTER_TARGET holds the chapter's number.
// Chapter 1 adds one rule: after a right click, REG_ABORT 2 is a lost battle.
#include "../commands/command_call.h"
#include "map_loop_parts.h"
#include "frame/chapter_frame.h"
#include "vr/VrInputEvent.h"
#include "vr/VrNimbra.h"
#include "vr/VrScenario.h"
#include "vr/VrVelmoraView.h"

using vrframe::callExport;
using vrkit::reg;
using vrframe::maploop::defeated;
using vrframe::maploop::eventPass;
using vrframe::maploop::handOver;
using vrframe::maploop::mapPass;
using vrframe::maploop::toGameOver;

namespace {

// The scene MapManager named, when there is one; a lost battle in it is game over.
void runPendingScene(VrScenario* c, int chapter)
{
    if (reg(c, REG_CHAPTER_TARGET) != chapter || reg(c, REG_SCENARIO) == -1 || reg(c, REG_SCENE_ID) == -1)
        return;
    const int scenario = reg(c, REG_SCENARIO);
    launchScenario(c, scenario, reg(c, REG_SCENE_ID));
    reg(c, REG_SCENE_ID) = -1;
    if (defeated(c))
        toGameOver(c);
}

void mapEvent(VrScenario* c, int chapter)
{
    if (reg(c, REG_MAP_MUSIC_RESTORE) == 1)
        playMidi(c, -2, 0);
    reg(c, REG_MAP_MANAGER_MODE) = 1;
    callExport(c, "MapManager");
    runPendingScene(c, chapter);
    if (!defeated(c) && reg(c, REG_SKIP_MUSIC_RESTORE) == 0)
        playMidi(c, -2, 0);
    if (reg(c, REG_SKIP_MUSIC_RESTORE) != 0)
        reg(c, REG_SKIP_MUSIC_RESTORE) = 0;
}

void rightClick(VrScenario* c, int chapter)
{
    callExport(c, "rightClick");
    // Only chapter 1 turns a battle lost from the right-click menu into game
    // over, and only with 2.
    if (chapter == 1 && reg(c, REG_ABORT) == 2)
        toGameOver(c);
}

// A touch of the hero is handed over with the other sprite first, and only
// for sprites 20 to 29; every other event as it came. False: dropped.
bool handOverEvent(VrScenario* c, VrVelmoraView* view, const VrInputEvent& e)
{
    if (e.kind == VrInputEvent::kTouch && e.a == view->playerSpriteIndex()) {
        if (e.b < 20 || e.b > 29)
            return false;
        view->faceEachOther(e.b, e.a);
        handOver(c, e.kind, e.b, e.a);
        return true;
    }
    view->faceEachOther(e.a, e.b);
    handOver(c, e.kind, e.a, e.b);
    return true;
}

void otherEvent(VrScenario* c, VrVelmoraView* view, int chapter, const VrInputEvent& e)
{
    callExport(c, "takeStandPlayer");
    if (!handOverEvent(c, view, e))
        return;
    reg(c, REG_MAP_MANAGER_MODE) = 2;
    callExport(c, "MapManager");
    if (defeated(c)) {
        toGameOver(c);
        return;
    }
    runPendingScene(c, chapter);
}

constexpr vrframe::maploop::EventRules kRules{mapEvent, rightClick, otherEvent};

} // namespace

namespace vrframe {

int chapterMapLoop(VrScenario* c, int chapter)
{
    VrVelmoraView* view = c->engine != nullptr ? c->engine->mainView : nullptr;
    copyUserWords(c);
    VrInputEvent record;
    record.clear();
    reg(c, REG_CHAPTER_TARGET) = chapter;
    while (reg(c, REG_CHAPTER_TARGET) == chapter && reg(c, REG_SCENE_TEST_MODE) <= 0) {
        mapPass(c, view);
        // Without a main view there are no input events to wait for.
        if (view == nullptr)
            break;
        eventPass(c, view, chapter, record, kRules);
    }
    // Chapters 1 to 4 leave for the staff roll through chapter 5's entrance.
    if (reg(c, REG_CHAPTER_TARGET) == 9)
        nameNextScene(c, "EndRollEntrance", chapterLibrary(5));
    else
        nameNextAfterMapLoop(c, chapter);
    return 0;
}

} // namespace vrframe
