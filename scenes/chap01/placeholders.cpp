// Every chapter-1 scene that is not written yet, in one list: each plays
// nothing, as emptyScene does. Writing a scene means taking its line out of
// this list and giving it a file of its own.
#include "frame/chapter_frame.h"
#include "scenes.h"

#define VR_PLACEHOLDER_SCENE(name) \
    int name(VrScenario* c) { return emptyScene(c); }

VR_PLACEHOLDER_SCENE(c1scene05_14)
VR_PLACEHOLDER_SCENE(c1scene05_16)
VR_PLACEHOLDER_SCENE(c1scene05_17)
VR_PLACEHOLDER_SCENE(c1scene05_19)
VR_PLACEHOLDER_SCENE(c1scene05_20)
VR_PLACEHOLDER_SCENE(c1scene05_21)
VR_PLACEHOLDER_SCENE(c1scene05_23)
VR_PLACEHOLDER_SCENE(c1scene05_25)
VR_PLACEHOLDER_SCENE(c1scene05_26)
VR_PLACEHOLDER_SCENE(c1scene05_27)
VR_PLACEHOLDER_SCENE(c1scene05_29)
VR_PLACEHOLDER_SCENE(c1scene06_01)
VR_PLACEHOLDER_SCENE(c1scene06_04)
VR_PLACEHOLDER_SCENE(c1scene13_01)
VR_PLACEHOLDER_SCENE(c1scene13_02)
VR_PLACEHOLDER_SCENE(c1scene14_01)
VR_PLACEHOLDER_SCENE(c1scene14_02)
VR_PLACEHOLDER_SCENE(c1scene14_03)
VR_PLACEHOLDER_SCENE(c1scene14_04)
VR_PLACEHOLDER_SCENE(c1scene14_05)
