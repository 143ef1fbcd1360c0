// The one-command scenes the final scenario's slots name: each issues one
// game-system command with fixed values unless REG_ABORT is set
// (frame/kit.h), named after its values.
#include "frame/kit.h"
#include "scenes.h"

VR_DESTINATION_SCENE(20400)
VR_MAP_SHOW_SCENE(78, 0, 3, 1, 0)
VR_MAP_JUMP_SCENE(029, 3)
VR_MAP_JUMP_SCENE(211, 12)
VR_MAP_JUMP_SCENE(115, 15)
