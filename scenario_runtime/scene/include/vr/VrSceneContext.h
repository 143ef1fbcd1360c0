// sceneContext: each scenario library's own pointer to the running context,
// null until an entry scene of that library stores it; never cleared. This
// header and everything in scenario_runtime/scene/ is compiled into each
// scenario library (the static library vr_scene_side), never into libvr.so,
// so a library that is unloaded and loaded again starts with null.
#pragma once

class VrScenario;

extern VrScenario* sceneContext;
