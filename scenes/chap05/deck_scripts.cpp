// The deck animation's 34 step scripts.
#include "deck_scripts.h"

namespace deck {

namespace {

constexpr Action place(int frame, int actor, int pose, int x, int y)
{
    // Sets first and last to the same frame with every 1, so Action::on holds on that one frame
    // only; Pose, Hide and Finish use the same shape.
    return {frame, frame, 1, Op::Place, actor, pose, x, y};
}
constexpr Action pose(int frame, int actor, int value) { return {frame, frame, 1, Op::Pose, actor, value, 0, 0}; }
// Moves on first, first + every, ... last.
constexpr Action moves(int first, int last, int every, int actor, Direction d)
{
    // Fires on first and then every `every` frames while the frame is still at most last; last
    // itself is skipped when last - first is not a multiple of every. For example, moves(3, 21, 3)
    // moves on frames 3, 6, ..., 21, which is seven paces, and moves(0, 20, 2) moves eleven times.
    return {first, last, every, Op::Move, actor, d, 0, 0};
}
constexpr Action hide(int frame, int actor) { return {frame, frame, 1, Op::Hide, actor, 0, 0, 0}; }
// Finish carries no actor and value 0; its frame sets how long the step lasts after its other
// actions.
constexpr Action finish(int frame) { return {frame, frame, 1, Op::Finish, 0, 0, 0, 0}; }

// Where a figure comes up onto the deck.
constexpr int kHatchX = 130, kHatchY = 50;

// The deck night.
constexpr Action s1[] = {place(0, 9, 4, kHatchX, kHatchY), place(0, 0, 8, 250, 160), moves(3, 21, 3, 9, DownRight),
                         pose(24, 9, 4), pose(34, 0, 0), finish(35)};
// Actor 9 is already on the deck from s1, so this step only walks it on: five DownLeft paces and
// then eight DownRight paces.
constexpr Action s3[] = {moves(0, 12, 3, 9, DownLeft), moves(15, 36, 3, 9, DownRight), pose(39, 9, 4), finish(49)};
// The hide on frame 22 comes after the last pace on frame 20, so actor 9 vanishes at the end of
// its walk. Frames 23 to 41 then pass with no change before actor 0 takes pose 8.
constexpr Action s5[] = {moves(0, 20, 2, 9, UpLeft), hide(22, 9), pose(42, 0, 8), finish(43)};
constexpr Action s7[] = {place(0, 10, 4, kHatchX, kHatchY), moves(3, 21, 3, 10, DownRight),
                         moves(24, 36, 3, 10, DownLeft), moves(39, 60, 3, 10, DownRight), pose(63, 10, 4),
                         finish(64)};
// Shared by steps 9, 49, 65 and 81 through kScripts. It sets actor 0 to pose 0, and the step
// finishes on the next frame.
constexpr Action heroTurnsUp[] = {pose(0, 0, 0), finish(1)};
// Has no actor action at all, so the step is a pause of frames 0 to 19.
constexpr Action s11[] = {finish(20)};
constexpr Action s13[] = {pose(0, 10, 8), finish(1)};
constexpr Action s15[] = {pose(0, 0, 8), finish(1)};

// The deck talks.
constexpr Action s17[] = {place(0, 1, 4, kHatchX, kHatchY), moves(3, 21, 3, 1, DownRight), pose(24, 1, 4),
                          finish(25)};
constexpr Action s19[] = {pose(0, 9, 0), finish(25)};
constexpr Action s21[] = {moves(0, 20, 2, 9, UpLeft),   hide(22, 9),     moves(32, 44, 3, 1, DownLeft),
                          moves(47, 68, 3, 1, DownRight), pose(71, 1, 4), finish(72)};
constexpr Action s23[] = {place(0, 2, 4, kHatchX, kHatchY), moves(3, 21, 3, 2, DownRight), pose(24, 2, 4),
                          finish(25)};
constexpr Action guideTurnsUp[] = {pose(0, 9, 0), finish(1)};
constexpr Action guideTurnsDown[] = {pose(0, 9, 4), finish(1)};
constexpr Action s29[] = {moves(0, 30, 3, 9, UpLeft),   hide(33, 9),     moves(43, 55, 3, 2, DownLeft),
                          moves(58, 79, 3, 2, DownRight), pose(82, 2, 4), finish(83)};
// Actor 3 comes up from the hatch on frame 53, twenty frames after actor 9 is hidden.
constexpr Action s31[] = {moves(0, 30, 3, 9, UpLeft),        hide(33, 9),    place(53, 3, 4, kHatchX, kHatchY),
                          moves(56, 74, 3, 3, DownRight), pose(77, 3, 4), finish(78)};
constexpr Action s33[] = {moves(0, 12, 3, 3, DownLeft), moves(15, 36, 3, 3, DownRight), pose(39, 3, 4), finish(40)};
constexpr Action s35[] = {place(0, 4, 4, kHatchX, kHatchY), moves(3, 21, 3, 4, DownRight), pose(24, 4, 4),
                          finish(25)};
constexpr Action s41[] = {moves(0, 20, 2, 9, UpLeft),   hide(22, 9),     moves(32, 44, 3, 4, DownLeft),
                          moves(47, 68, 3, 4, DownRight), pose(71, 4, 4), finish(72)};
constexpr Action s43[] = {place(0, 5, 4, kHatchX, kHatchY), moves(3, 21, 3, 5, DownRight), pose(24, 5, 4),
                          finish(25)};
// Both poses on frame 54 run in list order, on the frame just before the finish.
constexpr Action s47[] = {moves(0, 33, 3, 5, DownRight), moves(36, 48, 3, 5, DownLeft), pose(51, 5, 0),
                          pose(54, 0, 4), pose(54, 9, 4), finish(55)};
constexpr Action s51[] = {moves(0, 20, 2, 9, UpLeft), hide(22, 9), pose(42, 0, 4), finish(43)};
constexpr Action s53[] = {place(0, 6, 4, kHatchX, kHatchY), moves(3, 21, 3, 6, DownRight), pose(24, 6, 4),
                          finish(25)};
constexpr Action s55[] = {pose(0, 9, 0),  moves(10, 43, 3, 6, DownRight), moves(46, 58, 3, 6, DownLeft),
                          pose(61, 6, 0), pose(64, 9, 4), pose(65, 0, 4), finish(66)};
constexpr Action s57[] = {moves(0, 30, 3, 9, UpLeft), hide(33, 9), pose(43, 0, 4), finish(44)};
constexpr Action s59[] = {place(0, 7, 8, 270, 140), finish(1)};
constexpr Action s61[] = {pose(0, 0, 12), pose(0, 9, 12), finish(1)};
constexpr Action s63[] = {moves(0, 6, 3, 7, DownRight), moves(9, 15, 3, 7, DownLeft), pose(18, 7, 0),
                          pose(21, 0, 4), pose(24, 9, 4), finish(25)};
constexpr Action s67[] = {moves(0, 20, 2, 9, UpLeft), hide(22, 9), pose(23, 0, 4), finish(24)};
constexpr Action s69[] = {place(0, 8, 4, kHatchX, kHatchY), moves(3, 21, 3, 8, DownRight), pose(24, 8, 4),
                          finish(25)};
constexpr Action s75[] = {moves(0, 20, 2, 9, UpLeft),   hide(22, 9),     moves(32, 44, 3, 8, DownLeft),
                          moves(47, 68, 3, 8, DownRight), pose(71, 8, 4), finish(72)};

// The flight home.
constexpr Action s77[] = {place(0, 0, 4, kHatchX, kHatchY), moves(3, 99, 3, 0, DownRight), pose(102, 0, 8),
                          finish(103)};
constexpr Action s79[] = {place(0, 9, 4, kHatchX, kHatchY), moves(3, 66, 3, 9, DownRight), pose(69, 9, 4),
                          finish(72)};
constexpr Action s83[] = {moves(0, 24, 3, 9, DownRight), pose(27, 9, 4), finish(28)};

// Unlisted places in `requests` are zero-initialised. scriptOfRequest rejects step 0 before it
// searches, so those zeros never match. A step listed twice would get the earlier entry.
const Script kScripts[] = {
    {{1}, s1},
    {{3}, s3},
    {{5}, s5},
    {{7}, s7},
    {{9, 49, 65, 81}, heroTurnsUp},
    {{11}, s11},
    {{13}, s13},
    {{15}, s15},
    {{17}, s17},
    {{19}, s19},
    {{21}, s21},
    {{23}, s23},
    {{25, 37, 45, 71}, guideTurnsUp},
    {{27, 39, 73}, guideTurnsDown},
    {{29}, s29},
    {{31}, s31},
    {{33}, s33},
    {{35}, s35},
    {{41}, s41},
    {{43}, s43},
    {{47}, s47},
    {{51}, s51},
    {{53}, s53},
    {{55}, s55},
    {{57}, s57},
    {{59}, s59},
    {{61}, s61},
    {{63}, s63},
    {{67}, s67},
    {{69}, s69},
    {{75}, s75},
    {{77}, s77},
    {{79}, s79},
    {{83}, s83},
};

} // namespace

// A span over the whole table of 34 entries, in table order.
std::span<const Script> scripts() { return kScripts; }

const Script* scriptOfRequest(int step)
{
    // Zero, negative and even steps never have a script, whatever the table holds.
    if (step <= 0 || step % 2 == 0)
        return nullptr;
    for (const Script& script : kScripts)
        for (int request : script.requests)
            if (request == step)
                return &script;
    // An odd step that no entry lists, such as 85, has no script.
    return nullptr;
}

// A running step is one above its request: scriptOfRunning(4) looks up step 3 and returns s3, and
// scriptOfRunning(10) returns heroTurnsUp. Odd steps and steps of 0 or less give null.
const Script* scriptOfRunning(int step) { return step > 0 && step % 2 == 0 ? scriptOfRequest(step - 1) : nullptr; }

} // namespace deck
