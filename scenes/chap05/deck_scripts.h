// The deck animation's step scripts as one table. A step requested as the
// odd number s runs the script of s + 1; several steps share a script. A
// script is a list of actions, each on one frame or on every k-th frame of
// a range (frames count from 0 at the step's first frame); on one frame the
// actions run in the order of the list.
#pragma once

#include <span>

namespace deck {

enum class Op { Place, Pose, Move, Hide, Finish };

// Direction codes of a move: (dx, dy) per move and the poses cycled.
enum Direction { UpLeft = 0, DownRight = 1, DownLeft = 2, UpRight = 3 };

struct Action {
    int first;
    int last;
    int every;
    Op op;
    int actor;
    int value;  // the pose of Place and Pose, the direction of Move
    int x, y;   // Place only

    bool on(int frame) const { return frame >= first && frame <= last && (frame - first) % every == 0; }
};

struct Script {
    int requests[4];  // the odd steps that run it; 0 marks an unused place
    std::span<const Action> actions;
};

// Every script, in the order of the steps that run them.
std::span<const Script> scripts();
// The script of a requested (odd) step; null when it has none.
const Script* scriptOfRequest(int step);
// The script of a running (even) step; null when it has none.
const Script* scriptOfRunning(int step);

} // namespace deck
