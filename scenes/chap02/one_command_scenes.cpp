// The one-command scenes chapter 2's launchers and scenes name: each issues
// one game-system command with fixed values unless REG_ABORT is set
// (frame/kit.h), named after its values. The library carries its own, also
// those chapter 1 has under the same names.
#include "frame/kit.h"
#include "scenes.h"

VR_DESTINATION_SCENE(10200)
VR_DESTINATION_SCENE(10700)
VR_DESTINATION_SCENE(11000)
VR_DESTINATION_SCENE(11600)
VR_DESTINATION_SCENE(12000)
VR_DESTINATION_SCENE(12200)
VR_DESTINATION_SCENE(20800)
VR_DESTINATION_SCENE(22200)
VR_DESTINATION_SCENE(22500)
VR_MAP_JUMP_SCENE(038, 233)
VR_MAP_JUMP_SCENE(058, 5)
VR_MAP_JUMP_SCENE(064, 16)
VR_MAP_JUMP_SCENE(088, 3)
VR_MAP_JUMP_SCENE(098, 25)
VR_MAP_JUMP_SCENE(261, 16)
VR_MAP_JUMP_SCENE(266, 7)
VR_MAP_SHOW_SCENE(62, 1, 0, 27, 0)
VR_MAP_SHOW_SCENE(71, 0, 1, 3, 0)
VR_MAP_SHOW_SCENE(75, 4, 1, 1, 0)
VR_MAP_SHOW_SCENE(77, 6, 2, 2, 0)
VR_MAP_SHOW_SCENE(78, 0, 1, 1, 0)
