// The curtain fades and pauses.
#include "curtain.h"

#include "vr/VrStopwatch.h"

void fadeFromBlack(StartStage& stage, int stepMs)
{
    // Sixteen blend steps run from 15 down to 0, each followed by a pace of stepMs.
    VrStopwatch pace;
    for (int level = 15; level >= 0; --level) {
        stage.setLayerBlend(4, level, 1);
        pace.pace(static_cast<DWORD>(stepMs));
    }
}

void fadeToBlack(StartStage& stage, int stepMs)
{
    // The layer is shown at level 0 first so that the levels that follow become visible.
    stage.showLayer(4, 1, 0);
    VrStopwatch pace;
    for (int level = 1; level <= 16; ++level) {
        stage.setLayerBlend(4, level, 1);
        pace.pace(static_cast<DWORD>(stepMs));
    }
}

void pause(int ms)
{
    VrStopwatch pace;
    pace.pace(static_cast<DWORD>(ms));
}
