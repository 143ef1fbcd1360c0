// Chapter 1's control code: the frame's entries, the new game's opening, the
// map loop and the scenario table.
#include "chap01.h"
#include "frame/chapter_frame.h"
#include "frame/launcher.h"
#include "vr/VrSceneContext.h"
#include "scenes.h"
#include "vr/VrInputEvent.h"
#include "vr/VrNimbra.h"
#include "vr/VrScenario.h"
#include "vr/VrVelmoraView.h"

VR_CHAPTER_FRAME(01, 1)  // Chap01Entrance, Chap01, SceneLaunchChap01

namespace {

constexpr int kChapter = 1;
constexpr LONG kOpeningStart = 28935;
constexpr DWORD kOpeningSettle = 300;

constexpr vrkit::VrScenarioEntry kScenarios[] = {
    {1, c1launchScenario01},  {2, c1launchScenario02},  {3, c1launchScenario03},  {4, c1launchScenario04},
    {5, c1launchScenario05},  {6, c1launchScenario06},  {7, c1launchScenario07},  {8, c1launchScenario08},
    {9, c1launchScenario09},  {12, c1launchScenario12}, {13, c1launchScenario13}, {14, c1launchScenario14},
    {81, c1launchScenario81},
};

} // namespace

VR_CHAPTER_SCENARIOS(kScenarios)

int c1launchScenario81(VrScenario* c, int /*sceneId*/) { return c1scene81_01(c); }

int Chap01Opening(VrScenario* c)
{
    sceneContext = c;
    vrframe::copyUserWords(c);
    VrVelmoraView* view = c->engine != nullptr ? c->engine->mainView : nullptr;
    VrInputEvent record;
    record.clear();
    if (view != nullptr) {
        view->startUpdateThread(0);
        Sleep(kOpeningSettle);
        // The opening event takes the view's input, so the update thread
        // stays out of the opening scene's way until finishInput.
        view->postInput(kOpeningStart, -1, -1);
        record.assign(view->waitInput(c->engine->quitEvent.handle));
    }
    launchScenario(c, 81, 0);
    if (view != nullptr)
        view->finishInput();
    c->callResident("createStatusView", 0, 0, 0, 0);
    c->callResident("updateStatusViewAll", 0, 0, 0, 0);
    vrframe::nameNextScene(c, "Chap01Entrance", vrframe::chapterLibrary(kChapter));
    return 0;
}

VR_CHAPTER_MAP_LOOP(01, 1)
