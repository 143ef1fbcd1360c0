// The scenes around the title menu: the first scene, the brand logo and
// title, the way back to the title, game over, the end of the game and the
// scene-test entry.
#include "title_scenes.h"

#include "curtain.h"
#include "frame/commands.h"
#include "frame/kit.h"
#include "vr/VrSceneContext.h"
#include "opening_demo.h"
#include "platform/user.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

namespace {

// The default text the title leaves in SREG_DEFAULT_TEXT.
constexpr const char* kDefaultText = "ななし";

// The black 640 x 480 curtain on layer 4, with the given key.
void setCurtain(StartStage& stage, int key)
{
    // Runs the scenes before and after the title menu. sceneStart hands on to sc_entrance, which
    // shows the logo, plays the opening demo when the variant register is 0, shows the title until
    // a click and then names openMenu. sceneGoTitle leads back to sc_entrance and sceneGameOver to
    // openMenu. sceneGameExit shows the closing picture and clears the next scene, and
    // sceneSceneTest sets map registers and enters chapter 1. Each scene that opens a stage also
    // sets the shared sceneContext. The curtain covers 640 by 480 on layer 4 with no offsets.
    stage.setLayer(4, 640, 480, 0, 0, 640, 480, 0, 0, 640, 480, 0, 0, key, 16, -1, 0);
}

}  // namespace

int sceneStart(VrScenario* c)
{
    // Copies next to current before anything else. sceneGoTitle, sceneGameOver and sceneGameExit
    // do not do this.
    c->copyNextToCurrent();
    sceneContext = c;
    c->setNextScene("sc_entrance", kStartLibrary);
    return 0;
}

int sceneEntrance(VrScenario* c)
{
    c->copyNextToCurrent();
    sceneContext = c;
    std::unique_ptr<StartStage> stage = openStartStage(c);
    stage->showMainView(SW_HIDE);

    stage->loadLayer(2, "dat\\mirrel.MCG", 0, 0, -2, 16, -1, 0);
    setCurtain(*stage, -2);
    stage->fillLayer(4, 0);
    stage->showLayer(2, 1, -1);
    stage->showLayer(4, 1, -1);
    stage->showWindow("layerView", SW_SHOWNORMAL);

    fadeFromBlack(*stage);
    pause(2000);
    fadeToBlack(*stage);

    // Only a zero variant register plays the demo here. Otherwise the title follows the logo
    // directly.
    if (demoVariantRegister(c) == 0) {
        playOpeningDemo(c);
    }
    playMidi(c, 1, 0);
    stage->create(2, "dat\\title.MCG", -2, 0, 0, 0, 0, 0, 0, -2, -1);

    fadeFromBlack(*stage);
    c->waitClick(nullptr, 100);
    // This fade passes 100 where the fade-in before the click passes nothing.
    fadeToBlack(*stage, 100);

    stage->clearLayer(2, 0);
    // These writes run each time the title is reached, so a game that comes back through
    // sceneGoTitle starts again with chapter target 1 and fresh default text.
    vrkit::reg(c, REG_CHAPTER_TARGET) = 1;
    vrkit::reg(c, 52) = -1;
    c->strRegs.item(SREG_DEFAULT_TEXT)->create(VrString::kDefaultBlockSize, kDefaultText);
    c->setNextScene("openMenu", kStartLibrary);
    return 0;
}

int sceneGoTitle(VrScenario* c)
{
    sceneContext = c;
    std::unique_ptr<StartStage> stage = openStartStage(c);
    stage->showWindow("layerView", SW_HIDE);
    c->callResident("destroyStatusView", 0, 0, 0, 0);
    stage->mainViewStopUpdateThread(1);
    stage->mainViewSetCycleKind(0);
    stage->mainViewDrawPicture("dat\\BLACK.mcg", 0, 0, 0, 0, 255);
    c->setNextScene("sc_entrance", kStartLibrary);
    return 0;
}

int sceneGameOver(VrScenario* c)
{
    sceneContext = c;
    std::unique_ptr<StartStage> stage = openStartStage(c);
    // An abort value of 3 resets the context and returns before drawing anything or naming a next
    // scene.
    if (vrkit::reg(c, REG_ABORT) == 3) {
        c->reset();
        return 0;
    }
    setCurtain(*stage, -2);
    stage->fillLayer(4, 0);
    stage->showLayer(4, 1, -1);
    stage->hideLayer(6, 1);
    stage->clearLayer(6, 0);
    stage->showMainView(SW_HIDE);
    c->callResident("GameInitialize", 0, 0, 0, 0);
    stage->create(0, "dat\\mainframe.mcg", 1, 0, 0, 0, 0, 0, 0, -2, -1);
    stage->mainViewDrawPicture("dat\\mainframe.mcg", 0, 0, 144, 144, 112);
    c->setNextScene("openMenu", kStartLibrary);
    return 0;
}

int sceneGameExit(VrScenario* c)
{
    sceneContext = c;
    std::unique_ptr<StartStage> stage = openStartStage(c);
    // Passes key -1 here, where the other scenes pass -2.
    setCurtain(*stage, -1);
    stage->showWindow("layerView", SW_SHOWNORMAL);
    stage->clearLayer(0, 0);
    stage->create(4, "dat\\VR.MCG", 49, 0, 0, 0, 0, 0, 0, -2, -1);
    stage->showWindow("layerViewStatus", SW_HIDE);
    stage->showMainView(SW_HIDE);
    // The closing picture stays for 3000 ms before the next scene is cleared.
    pause(3000);
    c->clearNextScene();
    return 0;
}

int sceneSceneTest(VrScenario* c)
{
    vrkit::reg(c, REG_MAP_REQUEST) = 78;
    vrkit::reg(c, REG_MAP_ID) = 78;
    vrkit::reg(c, REG_MAP_ENTRY_A) = 0;
    vrkit::reg(c, REG_MAP_ENTRY_B) = 3;
    c->setNextScene("Chap01Entrance", "dll\\Chap01.dll");
    return 0;
}
