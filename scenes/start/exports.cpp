// The library's exports, under the names the host and the chapter loops use.
#include "frame/chapter_frame.h"
#include "title_scenes.h"

VR_FRAME_EXPORT sc_start(VrScenario* c) { return sceneStart(c); }
VR_FRAME_EXPORT sc_entrance(VrScenario* c) { return sceneEntrance(c); }
VR_FRAME_EXPORT openMenu(VrScenario* c) { return sceneOpenMenu(c); }
VR_FRAME_EXPORT GoTitle(VrScenario* c) { return sceneGoTitle(c); }
VR_FRAME_EXPORT GameOver(VrScenario* c) { return sceneGameOver(c); }
VR_FRAME_EXPORT GameExit(VrScenario* c) { return sceneGameExit(c); }
VR_FRAME_EXPORT SceneTest(VrScenario* c) { return sceneSceneTest(c); }
