// The library's own pointer to the running context, set by its entry
// scenes; code that takes no context argument finds its target through it.
// Each scenario library has its own copy (hidden visibility), so a library
// loaded afresh starts with it null.
#pragma once

class VrScenario;

extern VrScenario* sceneContext;
