// The one-command scenes of scenarios 10 and 11 (frame/kit.h).
#include "frame/kit.h"
#include "one_command_s10.h"

VR_DESTINATION_SCENE(11000)
VR_DESTINATION_SCENE(11600)
VR_MAP_JUMP_SCENE(038, 233)
VR_MAP_SHOW_SCENE(71, 0, 1, 3, 0)
