// Stand-ins for the one-command scenes that scenarios 28 to 31 run, until
// the chapter's one_command_scenes.cpp defines them: each is weak, so the
// library's own definition takes its place once it is there, and this file
// can then go.
#include "frame/kit.h"
#include "scenes.h"

[[gnu::weak]] VR_DESTINATION_SCENE(21600)
[[gnu::weak]] VR_DESTINATION_SCENE(11000)
[[gnu::weak]] VR_DESTINATION_SCENE(24000)
[[gnu::weak]] VR_DESTINATION_SCENE(20100)
[[gnu::weak]] VR_DESTINATION_SCENE(11600)
[[gnu::weak]] VR_MAP_JUMP_SCENE(062, 23)
[[gnu::weak]] VR_MAP_JUMP_SCENE(520, 3)
[[gnu::weak]] VR_MAP_JUMP_SCENE(260, 11)
[[gnu::weak]] VR_MAP_JUMP_SCENE(059, 11)
[[gnu::weak]] VR_MAP_JUMP_SCENE(259, 8)
[[gnu::weak]] VR_MAP_SHOW_AT_SCENE(81, 0, 0, 65, 58, 0, 0)
