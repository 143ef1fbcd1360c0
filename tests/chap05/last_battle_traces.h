// The trace of the scene after the last battle (c5scene60_50a), which the
// confrontation's won battle runs too: its fixed steps, with the branches
// a case chooses put in.
#pragma once

#include <string>

namespace chap05test {

constexpr char kLastBattlePick[] = "chrRnd 21 23 24 25 26 27 28 29 30 31";

// What the scene's flag tests and picks chose, each as trace lines.
struct AfterLastBattle {
    // Step 5 and step 7, the answers by ending, up to their clearCG. The
    // defaults: no ending flag, chrRnd(30, 31) answered outside the list.
    std::string firstAnswer = "chrRnd 30 31\npage hero 1\npage hero 1\nclearCG 1";
    std::string secondAnswer = "chrRnd 30 31\npage hero 1\nclearCG 1";
    // The four picks' pages after their chrRnd lines; the defaults are the
    // pages of an answer outside the list.
    std::string firstPick = "page hero 1";
    std::string secondPick = "page 37 1";
    std::string thirdPick = "page hero 1";
    std::string fourthPick = "page hero 1";
};

inline std::string afterLastBattle(const AfterLastBattle& b)
{
    const std::string pick = std::string(kLastBattlePick) + "\n";
    return R"(
        playMidi 13 0
        page hero 1
        page 38 1
        mapJump 119 16
        anyOrder 8: hero 3, antagonist 5
        mapJump 119 17
        anyOrder 2: antagonist 2
)" + b.firstAnswer + R"(
        page antagonist 1
        mapJump 119 18
        anyOrder 3: 38 2, antagonist 1
)" + b.secondAnswer + R"(
        page antagonist 1
        mapJump 119 19
        drawBU 17 2 1 1
        anyOrder 8: 37 4, antagonist 4
        clearCG 1
        playMidi 15 0
        anyOrder 20: antagonist 16, hero 4
        drawBU 17 2 1 1
        anyOrder 9: 37 6, antagonist 3
        clearCG 1
        page antagonist 1
        playMidi 14 0
        drawEV 711 1 1
        anyOrder 2: 37 2
        drawEV 712 1 1
        page antagonist 1
        drawEV 720 1 1
)" + pick + b.firstPick + R"(
        anyOrder 4: hero 1, 37 3
        drawEV 712 1 1
        anyOrder 6: 37 5, antagonist 1
        s119so001 20
        clearCG 1
        page antagonist 1
        drawBU 17 2 1 1
        anyOrder 2: 37 2
        clearCG 1
        anyOrder 4: antagonist 2, 38 1, hero 1
        drawBU 17 2 1 1
        page 37 1
        clearCG 1
        mapJump 119 21
        playMidi 13 0
        page antagonist 1
)" + pick + b.secondPick + R"(
        mapJump 119 22
        anyOrder 5: antagonist 3, hero 2
)" + pick + b.thirdPick + R"(
        anyOrder 2: antagonist 1, hero 1
        mapJump 119 23
        anyOrder 4: 38 2, hero 2
)" + pick + b.fourthPick + R"(
        mapJump 119 25
        anyOrder 4: 38 2, antagonist 2
        set 701=6034
        set 16024=1
        mapJump 119 24
)";
}

} // namespace chap05test
