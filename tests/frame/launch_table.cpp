// The scenario table the frame calls in this test program.
#include "frame/chapter_frame.h"
#include "vr/VrScenario.h"

int launchScenario(VrScenario* c, int scenario, int sceneId)
{
    return c->callResident("launchScenario", scenario, sceneId, 0, 0);
}
