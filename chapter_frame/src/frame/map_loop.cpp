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
using vrframe::reg;
using vrframe::maploop::defeated;
using vrframe::maploop::mapPass;
using vrframe::maploop::nextMapOfKind;
using vrframe::maploop::toGameOver;

namespace {

constexpr int kMapEvent = 255;
constexpr DWORD kPassSleep = 300;

struct Loop {
    VrScenario* c;
    VrVelmoraView* view;
    int chapter;
};

// The scene MapManager named, when there is one; a lost battle in it is game over.
void runPendingScene(const Loop& l)
{
    VrScenario* c = l.c;
    if (reg(c, REG_CHAPTER_TARGET) != l.chapter || reg(c, REG_SCENARIO) == -1 || reg(c, REG_SCENE_ID) == -1)
        return;
    const int scenario = reg(c, REG_SCENARIO);
    launchScenario(c, scenario, reg(c, REG_SCENE_ID));
    reg(c, REG_SCENE_ID) = -1;
    if (defeated(c))
        toGameOver(c);
}

void mapEvent(const Loop& l)
{
    VrScenario* c = l.c;
    if (reg(c, REG_MAP_MUSIC_RESTORE) == 1)
        playMidi(c, -2, 0);
    reg(c, REG_MAP_MANAGER_MODE) = 1;
    callExport(c, "MapManager");
    runPendingScene(l);
    if (!defeated(c) && reg(c, REG_SKIP_MUSIC_RESTORE) == 0)
        playMidi(c, -2, 0);
    if (reg(c, REG_SKIP_MUSIC_RESTORE) != 0)
        reg(c, REG_SKIP_MUSIC_RESTORE) = 0;
}

void rightClick(const Loop& l)
{
    callExport(l.c, "rightClick");
    // Only chapter 1 turns a battle lost from the right-click menu into game
    // over, and only with 2.
    if (l.chapter == 1 && reg(l.c, REG_ABORT) == 2)
        toGameOver(l.c);
}

// A touch of the hero is handed over with the other sprite first, and only
// for sprites 20 to 29; every other event as it came. False: dropped.
bool handOverEvent(const Loop& l, const VrInputEvent& e)
{
    VrScenario* c = l.c;
    if (e.kind == VrInputEvent::kTouch && e.a == l.view->playerSpriteIndex()) {
        if (e.b < 20 || e.b > 29)
            return false;
        l.view->faceEachOther(e.b, e.a);
        reg(c, REG_INPUT_KIND) = e.kind;
        reg(c, REG_INPUT_A) = e.b;
        reg(c, REG_INPUT_B) = e.a;
        return true;
    }
    l.view->faceEachOther(e.a, e.b);
    reg(c, REG_INPUT_KIND) = e.kind;
    reg(c, REG_INPUT_A) = e.a;
    reg(c, REG_INPUT_B) = e.b;
    return true;
}

void otherEvent(const Loop& l, const VrInputEvent& e)
{
    VrScenario* c = l.c;
    callExport(c, "takeStandPlayer");
    if (!handOverEvent(l, e))
        return;
    reg(c, REG_MAP_MANAGER_MODE) = 2;
    callExport(c, "MapManager");
    if (defeated(c)) {
        toGameOver(c);
        return;
    }
    runPendingScene(l);
}

bool eventPassGoesOn(const Loop& l)
{
    return reg(l.c, REG_CHAPTER_TARGET) == l.chapter && reg(l.c, REG_MAP_REQUEST) == -1 &&
           reg(l.c, REG_SCENE_TEST_MODE) <= 0;
}

void eventPass(const Loop& l, VrInputEvent& record)
{
    VrScenario* c = l.c;
    while (eventPassGoesOn(l)) {
        Sleep(kPassSleep);
        // The quit event throws ExitScenarioException out of the loop and the
        // export: no next scene is named.
        record.assign(l.view->waitInput(c->engine->quitEvent.handle));
        if (record.kind == kMapEvent)
            mapEvent(l);
        else if (record.kind == VrInputEvent::kRightClick)
            rightClick(l);
        else
            otherEvent(l, record);
        if (reg(c, REG_MAP_REQUEST) != -1)
            l.view->stopUpdateThread(0);
        l.view->finishInput();
        if (reg(c, REG_CHAPTER_TARGET) == l.chapter && nextMapOfKind(c, reg(c, REG_MAP_REQUEST)))
            reg(c, REG_MAP_REQUEST) = -1;
    }
}

} // namespace

namespace vrframe {

int chapterMapLoop(VrScenario* c, int chapter)
{
    const Loop l{c, c->engine != nullptr ? c->engine->mainView : nullptr, chapter};
    copyUserWords(c);
    VrInputEvent record;
    record.clear();
    reg(c, REG_CHAPTER_TARGET) = chapter;
    while (reg(c, REG_CHAPTER_TARGET) == chapter && reg(c, REG_SCENE_TEST_MODE) <= 0) {
        mapPass(c, l.view);
        // Without a main view there are no input events to wait for.
        if (l.view == nullptr)
            break;
        eventPass(l, record);
    }
    // Chapters 1 to 4 leave for the staff roll through chapter 5's entrance.
    if (reg(c, REG_CHAPTER_TARGET) == 9)
        nameNextScene(c, "EndRollEntrance", chapterLibrary(5));
    else
        nameNextAfterMapLoop(c, chapter);
    return 0;
}

} // namespace vrframe
