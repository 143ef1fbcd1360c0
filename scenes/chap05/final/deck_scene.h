// How the two deck scenes (the deck night and the night flight home) run
// their night: SYSREG_DECK_FLAG at 1 while it plays (put back to 0 after it
// only when it was 0 before), a deck animation of the scene's own, the deck
// view closed after the night, then what follows on the ground. When
// anything leaves the scene while its deck view may be open, the layer
// view stops drawing, its frame callback is cleared and its frame thread
// stopped, and only then the deck animation goes, since the callback works
// on that object; the exception goes on.
#pragma once

#include "deck_animation.h"
#include "vr/VrScenario.h"

struct DeckScene {
    // From the deck view's opening to the night's last step.
    void (*night)(VrScenario* c, DeckAnimation* deck);
    // After the deck view has closed; the animation still lives.
    void (*afterwards)(VrScenario* c);
};

void playDeckScene(VrScenario* c, const DeckScene& scene);
