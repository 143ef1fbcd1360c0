// openMenu: the title menu - four picture buttons on a panel over the menu
// background, a selection wait, and the branches it leads to.
#include <array>

#include "curtain.h"
#include "frame/commands.h"
#include "frame/kit.h"
#include "opening_demo.h"
#include "platform/user.h"
#include "title_scenes.h"
#include "vr/VrPictureButton.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

namespace {

// Runs the title menu. It loads the background on layer 2, builds panel layer 3 with four picture
// buttons as cells 1 to 4, fades in, and then loops on the stage's selection wait. A -1 or -2
// answer replays the opening demo, configuration returns to the loop, and a cancelled load puts
// the buttons back. Once a choice is made the screen fades to black, and the chosen branch clears
// layers, switches windows and names the next scene, or clears it on exit. With the do-nothing
// stage the wait answers 772: its low byte 4 picks exit, and its kind is 0.
constexpr int kPanelLayer = 3;

// One button's three pictures, passed to setButtonPictures in this order.
struct ButtonPictures {
    const char* normal;
    const char* active;
    const char* disabled;
};

// Entry i becomes panel cell i + 1 and selection code i + 1, so this order must match the switch
// in sceneOpenMenu.
constexpr ButtonPictures kButtons[4] = {
    {"dat\\menu\\openB01_D.mcg", "dat\\menu\\openB01_A.mcg", "dat\\menu\\openB01_N.mcg"},  // new game
    {"dat\\menu\\openB02_D.mcg", "dat\\menu\\openB02_A.mcg", "dat\\menu\\openB02_N.mcg"},  // load
    {"dat\\menu\\openB03_D.mcg", "dat\\menu\\openB03_A.mcg", "dat\\menu\\openB03_N.mcg"},  // configuration
    {"dat\\menu\\openB04_D.mcg", "dat\\menu\\openB04_A.mcg", "dat\\menu\\openB04_N.mcg"},  // exit
};

enum class Choice { newGame, load, exit };

// Adds the buttons as panel cells 1 to 4, stacked 34 apart at y = 0, 34, 68 and 102. It is called
// again after a cancelled load, because the load branch removes all four cells first.
void attachButtons(StartStage& stage, std::array<VrPictureButton, 4>& buttons)
{
    for (int i = 0; i < 4; ++i) {
        stage.addCell(kPanelLayer, i + 1, &buttons[i], 0, 34 * i, 0);
    }
}

// The chapter a loaded game goes on in; the scene test for 99 and for a
// chapter the game does not have.
void nameLoadedScene(VrScenario* c, int loadResult)
{
    static constexpr const char* kEntrances[5][2] = {
        {"Chap01Entrance", "dll\\Chap01.dll"}, {"Chap02Entrance", "dll\\Chap02.dll"},
        {"Chap03Entrance", "dll\\Chap03.dll"}, {"Chap04Entrance", "dll\\Chap04.dll"},
        {"Chap05Entrance", "dll\\Chap05.dll"},
    };
    const LONG chapter = vrkit::reg(c, REG_CHAPTER_TARGET);
    // With chapter 3 and any result but 99, the game goes to Chap03Entrance in dll\Chap03.dll. A
    // result of 99, or a chapter of 0 or 6, goes to SceneTest instead, so kEntrances is never read
    // out of range.
    if (loadResult != 99 && chapter >= 1 && chapter <= 5) {
        c->setNextScene(kEntrances[chapter - 1][0], kEntrances[chapter - 1][1]);
    } else {
        c->setNextScene("SceneTest", kStartLibrary);
    }
}

}  // namespace

int sceneOpenMenu(VrScenario* c)
{
    std::unique_ptr<StartStage> stageHolder = openStartStage(c);
    StartStage& stage = *stageHolder;
    stage.loadLayer(2, "dat\\menu\\open00.mcg", 0, 0, -2, 16, -1, 0);
    // The panel is placed at 226, 141 over a 186 by 128 area.
    stage.setLayer(kPanelLayer, 186, 128, 0, 0, 189, 128, 226, 141, 186, 128, 0, 0, -1, 16, -1, 0);
    playMidi(c, 1, 0);

    // Destroyed last: each leaves its layer first.
    std::array<VrPictureButton, 4> buttons;
    for (int i = 0; i < 4; ++i) {
        stage.setButtonPictures(buttons[i], kButtons[i].normal, kButtons[i].active, kButtons[i].disabled, -2);
    }
    attachButtons(stage, buttons);
    stage.drawPicture(kPanelLayer, "dat\\menu\\open00.mcg", 0, 255);

    stage.showWindow("layerView", SW_SHOWNORMAL);
    stage.showLayer(2, 1, -1);
    stage.showLayer(kPanelLayer, 1, -1);
    fadeFromBlack(stage);
    stage.hideLayer(4, 1);
    stage.fillLayer(4, 0);

    c->callResident("GameInitialize", 0, 0, 0, 0);
    stage.mainViewDrawPicture("dat\\mainframe.mcg", 0, 0, 144, 144, 112);

    // Starts as exit, but every path that leaves the loop sets the choice first.
    Choice choice = Choice::exit;
    int loadResult = 0;
    for (bool waiting = true; waiting;) {
        const int r = stage.waitSelection(60000, 0, 1);
        if (r == -1 || r == -2) {
            // The attract sequence: the opening demo, then the menu again.
            fadeToBlack(stage);
            stage.hideLayer(kPanelLayer, 1);
            playOpeningDemo(c);
            stage.showLayer(kPanelLayer, 1, -1);
            fadeFromBlack(stage);
            stage.hideLayer(4, 1);
            continue;
        }
        // Negative answers other than -1 and -2 just repeat the wait.
        if (r < 0) {
            continue;
        }
        // Bits 16 to 23 hold the event kind, and the low byte holds the button's cell number.
        const int kind = (r >> 16) & 0xff;
        if (kind == 1 || kind == 2) {
            continue;  // the mouse left a button, or a key
        }
        switch (r & 0xff) {
        case 1:
            vrkit::reg(c, REG_STAGE) = 7;
            choice = Choice::newGame;
            waiting = false;
            break;
        case 2:
            vrkit::reg(c, REG_STAGE) = 7;
            // The cells leave the panel while the resident load menu runs. A result of -1 means
            // the load was cancelled and the buttons return. Any other result ends the loop, and
            // loadResult is kept for nameLoadedScene.
            for (int cell = 1; cell <= 4; ++cell) {
                stage.removeCell(kPanelLayer, cell);
            }
            loadResult = c->callResident("takeOpenLoadMenu", 0, 0, 0, 0);
            if (loadResult == -1) {
                attachButtons(stage, buttons);
            } else {
                choice = Choice::load;
                waiting = false;
            }
            break;
        case 3:
            // Configuration leaves waiting true, so the menu carries on.
            c->callResident("OPEN_CONFIG", 0, 0, 0, 0);
            break;
        case 4:
            choice = Choice::exit;
            waiting = false;
            break;
        default:
            break;
        }
    }

    fadeToBlack(stage);
    switch (choice) {
    case Choice::newGame:
        stopMidi(c, -1);
        for (int n : {2, 3, 4}) {
            stage.clearLayer(n, 0);
        }
        stage.showMainView(SW_SHOWNORMAL);
        stage.showWindow("layerView", SW_HIDE);
        c->setNextScene("Chap01Opening", "dll\\Chap01.dll");
        break;
    case Choice::load:
        for (int n : {2, 3, 4}) {
            stage.clearLayer(n, 0);
        }
        stage.showMainView(SW_HIDE);
        stage.mainViewFadePalette(1, 0, 7);
        stage.showMainView(SW_SHOWNORMAL);
        stage.showWindow("layerView", SW_HIDE);
        c->callResident("createStatusView", 0, 0, 0, 0);
        c->callResident("updateStatusViewAll", 0, 0, 0, 0);
        nameLoadedScene(c, loadResult);
        break;
    case Choice::exit:
        stopMidi(c, -1);
        stage.hideLayer(kPanelLayer, 1);
        // On exit the VR picture goes into layer 2 and is held for 3000 ms. clearNextScene then
        // leaves no scene to run next.
        stage.create(2, "dat\\VR.MCG", -2, 0, 0, 0, 0, 0, 0, -2, -1);
        fadeFromBlack(stage);
        stage.showWindow("layerViewStatus", SW_HIDE);
        pause(3000);
        stage.mainViewStopUpdateThread(1);
        stage.showMainView(SW_HIDE);
        for (int n : {2, 3, 4}) {
            stage.clearLayer(n, 0);
        }
        stage.showWindow("layerView", SW_HIDE);
        c->clearNextScene();
        break;
    }
    return 0;
}
