// The deck scenes' picture changes with the frames stopped.
#include "paused_pictures.h"

#include "deck_view.h"
#include "frame/commands.h"

// Stopping comes before the command and restarting after it returns; moving either call to the
// other side of the command would let the frame thread run during the change.
void pausedClearCG(VrScenario* c, DeckAnimation* deck)
{
    stopDeckFrames(deck);
    clearCG(c, 1);
    startDeckFrames(deck);
}

void pausedDrawBU(VrScenario* c, DeckAnimation* deck, int member, int variant)
{
    stopDeckFrames(deck);
    drawBU(c, member, variant, 1, 1);
    startDeckFrames(deck);
}

void pausedDrawEV(VrScenario* c, DeckAnimation* deck, int picture)
{
    stopDeckFrames(deck);
    drawEV(c, picture, 1, 1);
    startDeckFrames(deck);
}
