// The scenes still to be written: each returns at once, after its abort
// test, so that the launchers and the sweeps are whole. Each group goes
// when its scenes are written.
#include "frame/kit.h"
#include "scenes.h"

// The final scenario (scenario 60)
VR_PLACEHOLDER_SCENE(c5scene60_12)
VR_PLACEHOLDER_SCENE(c5scene60_39)
VR_PLACEHOLDER_SCENE(c5scene60_39a)
VR_PLACEHOLDER_SCENE(c5scene60_43)
VR_PLACEHOLDER_SCENE(c5scene60_43a)
VR_PLACEHOLDER_SCENE(c5scene60_44)
VR_PLACEHOLDER_SCENE(c5scene60_45)
VR_PLACEHOLDER_SCENE(c5scene60_46)
VR_PLACEHOLDER_SCENE(c5scene60_47)
VR_PLACEHOLDER_SCENE(c5scene60_47a)
VR_PLACEHOLDER_SCENE(c5scene60_48)
VR_PLACEHOLDER_SCENE(c5scene60_49)
VR_PLACEHOLDER_SCENE(c5scene60_49a)
VR_PLACEHOLDER_SCENE(c5scene60_50)
VR_PLACEHOLDER_SCENE(c5scene60_50a)
VR_PLACEHOLDER_SCENE(c5scene60_52)
VR_PLACEHOLDER_SCENE(c5scene60_53)
VR_PLACEHOLDER_SCENE(c5scene60_55)
VR_PLACEHOLDER_SCENE(c5scene60_56)

