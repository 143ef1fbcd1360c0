// Every chapter-1 scene that is not written yet, in one list: each plays
// nothing, as emptyScene does. Writing a scene means taking its line out of
// this list and giving it a file of its own.
#include "frame/chapter_frame.h"
#include "scenes.h"

#define VR_PLACEHOLDER_SCENE(name) \
    int name(VrScenario* c) { return emptyScene(c); }

