// Chapter 5's map loop: map passes and event passes over the main view's
// input events while REG_CHAPTER_TARGET holds 5.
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

constexpr int kChapter = 5;
constexpr int kTouchMap = 159;  // the map with its own touch rule

bool scenePending(VrScenario* c)
{
    return reg(c, REG_CHAPTER_TARGET) == kChapter && reg(c, REG_SCENARIO) != -1 && reg(c, REG_SCENE_ID) != -1;
}

void runPendingScene(VrScenario* c)
{
    launchScenario(c, reg(c, REG_SCENARIO), reg(c, REG_SCENE_ID));
    reg(c, REG_SCENE_ID) = -1;
}

void mapEvent(VrScenario* c, int)
{
    if (reg(c, REG_MAP_MUSIC_RESTORE) == 1)
        playMidi(c, -2, 0);
    reg(c, REG_MAP_MANAGER_MODE) = 1;
    callExport(c, "MapManager");
    if (scenePending(c)) {
        runPendingScene(c);
        playMidi(c, -2, 0);
        if (defeated(c))
            toGameOver(c);
    }
    if (!defeated(c) && reg(c, REG_SKIP_MUSIC_RESTORE) == 0)
        playMidi(c, -2, 0);
    if (reg(c, REG_SKIP_MUSIC_RESTORE) != 0)
        reg(c, REG_SKIP_MUSIC_RESTORE) = 0;
}

// A touch of the player is handed over with the other sprite first; every
// other event as it came. Returns false for a touch that is dropped.
bool handOverEvent(VrScenario* c, VrVelmoraView* view, const VrInputEvent& e)
{
    const bool touchByPlayer = e.kind == VrInputEvent::kTouch && e.a == view->playerSpriteIndex();
    if (touchByPlayer) {
        if (reg(c, REG_MAP_ID) == kTouchMap && e.b >= 30 && e.b <= 40)
            view->faceEachOther(e.b, e.a);
        else if (e.b >= 20 && e.b <= 29)
            view->faceEachOther(e.a, e.b);
        else
            return false;
        handOver(c, e.kind, e.b, e.a);
        return true;
    }
    view->faceEachOther(e.a, e.b);
    handOver(c, e.kind, e.a, e.b);
    return true;
}

void otherEvent(VrScenario* c, VrVelmoraView* view, int, const VrInputEvent& e)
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
    if (scenePending(c))
        runPendingScene(c);
    if (defeated(c))
        toGameOver(c);
}

void rightClick(VrScenario* c, int) { callExport(c, "rightClick"); }

constexpr vrframe::maploop::EventRules kRules{mapEvent, rightClick, otherEvent};

} // namespace

namespace vrframe {

int chapter5MapLoop(VrScenario* c)
{
    VrVelmoraView* view = c->engine != nullptr ? c->engine->mainView : nullptr;
    copyUserWords(c);
    VrInputEvent record;
    record.clear();
    reg(c, REG_CHAPTER_TARGET) = kChapter;
    while (reg(c, REG_CHAPTER_TARGET) == kChapter) {
        if (reg(c, REG_SCENE_TEST_MODE) > 0)
            break;
        mapPass(c, view);
        // Without a main view there are no input events to wait for.
        if (view == nullptr)
            break;
        eventPass(c, view, kChapter, record, kRules);
    }
    nameNextAfterMapLoop(c, kChapter);
    return 0;
}

} // namespace vrframe
