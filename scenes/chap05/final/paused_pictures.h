// The deck scenes' picture changes: each is made while the deck's frame
// thread is stopped (stopDeckFrames, the command, startDeckFrames), so the
// frame thread never redraws the stage while the picture layers change.
#pragma once

class DeckAnimation;
class VrScenario;

// clearCG(1).
void pausedClearCG(VrScenario* c, DeckAnimation* deck);
// drawBU(member, variant, 1, 1).
void pausedDrawBU(VrScenario* c, DeckAnimation* deck, int member, int variant);
// drawEV(picture, 1, 1).
void pausedDrawEV(VrScenario* c, DeckAnimation* deck, int picture);
