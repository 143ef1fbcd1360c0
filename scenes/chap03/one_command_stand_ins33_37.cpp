// Stand-ins for the one-command scenes that scenarios 33, 34, 36 and 37
// run, until the chapter's one_command_scenes.cpp defines them: each is
// weak, so the library's own definition takes its place once it is there,
// and this file can then go.
#include "frame/kit.h"
#include "scenarios33_37.h"
#include "scenes.h"

[[gnu::weak]] VR_DESTINATION_SCENE(11000)
[[gnu::weak]] VR_DESTINATION_SCENE(10200)
[[gnu::weak]] VR_DESTINATION_SCENE(24200)
[[gnu::weak]] VR_DESTINATION_SCENE(20300)
[[gnu::weak]] VR_DESTINATION_SCENE(20400)
[[gnu::weak]] VR_MAP_JUMP_SCENE(031, 21)
[[gnu::weak]] VR_MAP_JUMP_SCENE(074, 10)
