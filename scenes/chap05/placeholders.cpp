// The scenes still to be written: each returns at once, after its abort
// test, so that the launchers and the sweeps are whole. Each group goes
// when its scenes are written.
#include "frame/kit.h"
#include "scenes.h"

// The final scenario (scenario 60)
VR_PLACEHOLDER_SCENE(c5scene60_16)
VR_PLACEHOLDER_SCENE(c5scene60_18)
VR_PLACEHOLDER_SCENE(c5scene60_20)
VR_PLACEHOLDER_SCENE(c5scene60_22)
VR_PLACEHOLDER_SCENE(c5scene60_24)
VR_PLACEHOLDER_SCENE(c5scene60_26j)
VR_PLACEHOLDER_SCENE(c5scene60_37)

