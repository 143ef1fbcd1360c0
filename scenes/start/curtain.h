// The black curtain on layer 4 of "layerView" and the paced pauses of the
// title scenes.
#pragma once

#include "stage.h"

// Levels 15 down to 0, each step paced to `stepMs`.
void fadeFromBlack(StartStage& stage, int stepMs = 50);
// showLayer (4, 1, 0) - the hidden curtain starts at level 0 - then the
// levels 1 to 16, each paced to `stepMs`.
void fadeToBlack(StartStage& stage, int stepMs = 50);
// A pause of `ms` milliseconds on a stopwatch.
void pause(int ms);
