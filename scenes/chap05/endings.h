// What the ten ending scenes share: the two message-window routines of
// "layerView" and the closing every ending ends with.
#pragma once

class VrScenario;

// Takes the message window that REG_MESSAGE_WINDOW names (1: layers 11 to
// 13, 2: layers 14 and 15) away at once, in one grouped update, and sets
// the register to 0 whatever it held.
void hideMessageWindow(VrScenario* c);
// Puts the small message window back at its resting place (644, 368),
// right of the view, and marks its layers shown: one grouped update.
void resetSmallMessageWindow(VrScenario* c);

// An ending's closing, for its member number (0 the hero): music, the step
// kept before the last picture, the last picture, the step kept after it.
struct EndingClose {
    int music;
    int stepBefore;
    int picture;
    int stepAfter;
};
// playMidi(music), endingJump(member, stepBefore, 1), hideMessageWindow,
// drawED(member, picture, 1, 1), endingJump(member, stepAfter, 1),
// resetSmallMessageWindow. The epilogue's pages follow in the scene.
void closeEnding(VrScenario* c, int member, const EndingClose& close);
