// The staff roll's schedule as data (the pictures of its phases, the
// ending pictures, the keyword lines) and the two halves of one roll step:
// `advanceRoll` (the phase rule, picture loads and level counters) and
// `drawRoll` (the grouped update that scrolls and sets the blend levels).
#pragma once

#include <string>

class RollStage;

namespace staffroll {

constexpr int kStepMs = 69;
constexpr int kLateMs = 10000;
constexpr int kFirstPictureStep = 380;
constexpr int kPhaseSteps = 160;
constexpr int kPictures = 21;
constexpr int kScrollEndStep = 4251;  // the roll stands still from here
constexpr int kEndPhase = 27;

// Phase k (1-21): its picture, its layer, and the step from which the
// other layer's picture fades out (0 for none).
struct RollPicture {
    int firstStep;
    const char* file;
    int layer;
    int fadeOutStep;
};
const RollPicture& rollPicture(int phase);

// The ending's first (second = false) or second picture for REG_ENDING
// 1-9; null for any other ending.
const char* endingPicture(int ending, bool second);
// The keyword line of the ending (the hero's for a value outside 1-9).
std::string keywordLine(int ending);

// The working values of one roll.
struct RollState {
    int step = 0;
    int phase = 0;
    int rollLevel = 0;
    int level5 = 0;
    int level6 = 0;
    int logoLevel = 0;
    int backlog = 2;
    int stepTime = 0;
};

// Raises the step and the backlog, applies the phase rule (loading the
// phase's picture) and the level update.
void advanceRoll(RollState& s, int ending, RollStage& stage);
// The drawing of a step that came in time: one grouped update. In phase
// 26 it ends the loop (phase 27) once the CD has stopped.
void drawRoll(RollState& s, int ending, RollStage& stage);

} // namespace staffroll
