// The one-command scenes that scenarios 24 to 27 and side scenario 66 run,
// as weak definitions: one_command_scenes.cpp holds the chapter's own, which
// take their place as soon as the library has them. Remove a line here once
// its scene is defined there.
#include "frame/kit.h"
#include "scenarios24_27.h"

[[gnu::weak]] VR_DESTINATION_SCENE(10300)
[[gnu::weak]] VR_DESTINATION_SCENE(11000)
[[gnu::weak]] VR_DESTINATION_SCENE(10700)
[[gnu::weak]] VR_DESTINATION_SCENE(12000)
[[gnu::weak]] VR_DESTINATION_SCENE(21100)
[[gnu::weak]] VR_MAP_JUMP_SCENE(038, 235)
[[gnu::weak]] VR_MAP_JUMP_SCENE(421, 3)
