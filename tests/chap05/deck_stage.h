// Deck scenes run on the headless stage (layer_stage.h) inside a scene
// rig's case, so that their deck steps play on the layer view's frame
// thread on the virtual clock and stand in the trace among the commands:
//
//   deckStep 17          deck step 17 began (noted on its first frame,
//                        while the scene waits for it)
//
// and what the deck scenes must keep shows as a line no expected trace
// holds ("fault ..."): a step that did not play to its script's last
// frame, a picture command (drawBU, drawEV, clearCG) issued while the
// deck's frames run, and a page or music command issued while the deck
// view is open and its frames are stopped.
#pragma once

class DeckAnimation;
class VrScenario;

namespace chap05test {

using DeckScene = int (*)(VrScenario* c);
using DeckTalk = int (*)(VrScenario* c, DeckAnimation* deck);

// Runs `scene` on stage windows made for the context.
int onDeckStage(VrScenario* c, DeckScene scene);
// Runs a deck talk as the deck night hands it over: on the stage, the deck
// view open with the hero at (250, 160) and character 37 beside him (steps
// 1 and 3 played before the watch begins); the deck view is closed after it.
int deckTalkOnStage(VrScenario* c, DeckTalk talk);

} // namespace chap05test
