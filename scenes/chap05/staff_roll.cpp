// The staff roll: `prepareStaffRoll` after the final scene, and `endRoll`,
// the game's last scene, over the roll stage (staff_roll_stage.h) and the
// step schedule (staff_roll_steps.h).
#include "chap05.h"
#include "frame/commands.h"
#include "frame/kit.h"
#include "platform/kernel.h"
#include "platform/user.h"
#include "staff_roll_stage.h"
#include "staff_roll_steps.h"
#include "windows.h"
#include "vr/Diagnostic.h"
#include "vr/VrLayerViewHandle.h"
#include "vr/VrLayerViewport.h"
#include "vr/VrNimbra.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"
#include "vr/VrStopwatch.h"
#include "vr/VrTimekeeper.h"

namespace {

constexpr int kDisabledControl = 0x10000;
constexpr int kKey = 0x20000;

void throwOnQuit(VrScenario* c)
{
    if (c->engine != nullptr && c->engine->quitEvent.handle != nullptr &&
        WaitForSingleObject(c->engine->quitEvent.handle, 0) == WAIT_OBJECT_0)
        throw ExitScenarioException();
}

void setUpLayers(RollStage& stage)
{
    stage.setLayer(4, 640, 480, 0, 0, 640, 480, 0, 0, 640, 480, 0, 0, -2, 16, -1, 0);
    stage.setLayer(5, 350, 210, 0, 0, 350, 210, 20, 20, 350, 210, 0, 0, -2, 0, -1, 0);
    stage.setLayer(6, 350, 210, 0, 0, 350, 210, 270, 250, 350, 210, 0, 0, -2, 0, -1, 0);
    stage.loadLayer(7, "DAT\\ENDROLL\\ROLL.MCG", 135, 480, -1, 0, -1, 0);
    stage.loadLayer(8, "DAT\\VR.MCG", 0, 0, -2, 0, -1, 0);
    stage.setLayer(9, 640, 50, 0, 0, 640, 50, 0, 280, 640, 50, 0, 0, -1, 0, -1, 0);
    for (int layer = 4; layer <= 8; ++layer)
        stage.showLayer(layer, 1, -1);
}

// Track 3 of the CD, after up to four reads of the track count 100 ms apart.
void startCd(RollStage& stage)
{
    VrStopwatch stopwatch;
    int read = stage.cdReadTrackCount();
    for (int retry = 0; read == 0 && retry < 3; ++retry) {
        stopwatch.lap();
        stopwatch.pace(100);
        read = stage.cdReadTrackCount();
    }
    stage.cdPlay(3, 0);
}

void rollLoop(VrScenario* c, RollStage& stage, int ending)
{
    VrTimekeeper keeper(0);
    staffroll::RollState s;
    while (s.phase < staffroll::kEndPhase) {
        staffroll::advanceRoll(s, ending, stage);
        if (keeper.wait(s.stepTime, s.stepTime + staffroll::kLateMs) != 0) {
            staffroll::drawRoll(s, ending, stage);
            throwOnQuit(c);
        }
        s.stepTime += staffroll::kStepMs;
    }
}

// Layers 8 and 9 together to `level`, in one grouped update.
void closingLevel(RollStage& stage, int level)
{
    stage.beginUpdate();
    stage.setLayerBlend(8, level, 1);
    stage.setLayerBlend(9, level, 1);
    stage.endUpdate(1);
}

// A left click on the viewport. The first wait drops what was clicked
// before the closing picture; a key, a disabled control or a right click
// waits again on the same queue, so that a click queued behind them still
// counts. The viewport's wait ends on the engine's quit event.
void waitClick(RollStage& stage)
{
    for (int clear = 1;; clear = 0) {
        const int result = stage.waitSelection(-1, 0, clear);
        const int flags = result & 0xff0000;
        if (result >= 0 && flags != kDisabledControl && flags != kKey)
            return;
    }
}

void closing(VrScenario* c, RollStage& stage, int ending, bool keywordArea)
{
    stage.cdStop();
    stage.setLayerBlend(8, 16, 1);
    if (*c->sysRegs.item(SYSREG_ROLL_MUSIC_OFF) == 0)
        stage.playMusicFile("MID\\VM2J_01.MID", 0);
    for (int level = 16; level >= 0; --level)
        stage.setLayerBlend(8, level, 1);
    if (stage.viewExists())
        stage.create(8, "DAT\\ENDROLL\\ENDPASS.MCG", -2, 0, 0, 0, 0, 0, 0, -2, -1);
    stage.showLayer(9, 1, 0);
    if (keywordArea)
        stage.printKeyword(staffroll::keywordLine(ending).c_str());
    for (int level = 0; level <= 16; ++level)
        closingLevel(stage, level);
    waitClick(stage);
    for (int level = 16; level >= 0; --level)
        closingLevel(stage, level);
    stopMidi(c, 0);
    stage.stopWaveChannel(1);
    stage.releaseKeywordArea();
    stage.showView(SW_HIDE);
    if (stage.viewExists())
        for (int layer = 4; layer <= 9; ++layer)
            stage.clearLayer(layer, 0);
}

} // namespace

// Only the two windows: the roll makes its print area and its CD player
// itself.
void prepareStaffRoll(VrScenario* c)
{
    VrLayerViewHandle view("layerView");
    if (view.target != nullptr) {
        if (view.target->handle != nullptr && IsWindow(view.target->handle))
            ShowWindow(view.target->handle, SW_SHOWNORMAL);
        view.target->clearLayer(0, 0);
        view.target->clearLayer(2, 0);
    }
    showNamedWindow(c, "layerViewStatus", SW_HIDE);
    showMainView(c, SW_HIDE);
}

int endRoll(VrScenario* c)
{
    const int ending = static_cast<int>(vrkit::reg(c, REG_ENDING));
    {
        std::unique_ptr<RollStage> stage = makeRollStage(c);
        stage->showView(SW_SHOWNORMAL);
        stage->showStatus(SW_HIDE);
        stage->mainViewSetCycleKind(0);
        stage->mainViewDrawPicture("dat\\BLACK.mcg", 0, 0, 0, 0, 255);
        stopMidi(c, 0);
        for (int layer = 1; layer <= 20 && stage->viewExists(); ++layer)
            stage->clearLayer(layer, 0);
        setUpLayers(*stage);
        stage->showView(SW_SHOWNORMAL);
        const bool keywordArea = stage->setUpKeywordArea();
        stage->attachKeywordArea(9);
        if (keywordArea)
            stage->captureKeywordBackground();
        startCd(*stage);
        rollLoop(c, *stage, ending);
        closing(c, *stage, ending, keywordArea);
    }
    c->reset();
    return 0;
}
