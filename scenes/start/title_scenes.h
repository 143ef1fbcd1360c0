// The exported scenes of the library: each takes the context, returns 0 and
// names the next scene (or clears it to end the game).
#pragma once

class VrScenario;

int sceneStart(VrScenario* context);
int sceneEntrance(VrScenario* context);
int sceneOpenMenu(VrScenario* context);
int sceneGoTitle(VrScenario* context);
int sceneGameOver(VrScenario* context);
int sceneGameExit(VrScenario* context);
int sceneSceneTest(VrScenario* context);

// The library's own path, as the next-scene pairs name it.
inline constexpr const char* kStartLibrary = "dll\\start.dll";
