// The scene kit's battle frame and one-command scenes.
#include "../commands/command_call.h"
#include "frame/kit.h"

namespace vrkit {

bool battleFrame(VrScenario* c, const Battle& b)
{
    // Every state except untouched makes this frame write REG_SCENARIO_STATE.
    const bool state = b.state != SceneState::untouched;
    if (b.state == SceneState::zeroFirst)
        reg(c, REG_SCENARIO_STATE) = 0;
    closeEventView(c);
    if (b.state == SceneState::zeroAfterWin)
        reg(c, REG_SCENARIO_STATE) = 0;
    // The state is -1 during the battle and 0 straight after it.
    if (state)
        reg(c, REG_SCENARIO_STATE) = -1;
    battle(c, b.number);
    if (state)
        reg(c, REG_SCENARIO_STATE) = 0;
    // An aborted battle returns false before openEventView, so the event view stays closed.
    if (aborted(c))
        return false;
    if (b.afterWin != nullptr)
        b.afterWin(c);
    // After a win the state becomes 1, or 0 for zeroAfterWin.
    if (state)
        reg(c, REG_SCENARIO_STATE) = b.state == SceneState::zeroAfterWin ? 0 : 1;
    // A keepViews of 1 skips the clear picture and any closing or reopening of views.
    if (b.jump)
        mapJump(c, b.jump->place, b.jump->step, 1);
    vrframe::callExport(c, "viewBattleAfter");
    openEventView(c);
    if (b.followUp != nullptr)
        b.followUp(c);
    return true;
}

// Once aborted, no export is called and 0 is returned.
int destinationScene(VrScenario* c, int place) { return aborted(c) ? 0 : setDestination(c, place); }

int mapJumpScene(VrScenario* c, int place, int step)
{
    if (!aborted(c))
        mapJump(c, place, step, 0);
    return 0;
}

int mapShowScene(VrScenario* c, int a1, int a2, int a3, int a4, int a5)
{
    return aborted(c) ? 0 : mapShow(c, a1, a2, a3, a4, a5);
}

int mapShowAtScene(VrScenario* c, int a1, int a2, int a3, int a4, int a5, int a6, int a7)
{
    return aborted(c) ? 0 : mapShowAt(c, a1, a2, a3, a4, a5, a6, a7);
}

} // namespace vrkit
