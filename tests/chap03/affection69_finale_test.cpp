// Affection scenario 69, the end: the finale for each host and without
// one (a code left from before selects its blocks), the second code of
// character 37, the report that brings back exactly the members sent away,
// and the reward paid once.
#include <gtest/gtest.h>

#include "affection69_cases.h"

namespace {

// Every run shares an opening that sets 701=5514 and a close that jumps to 540 6 and sets
// 701=5516. A host flag writes its code to 22820 right after 5514: 21 gives 53, 23 to 29 give 55
// to 61, and 37 gives 49 and also writes 22821=24. 24's flag wins over 15510, giving code 56 and
// leaving 22821 at 7. With no flag the stored code alone picks the blocks, so 57 plays 25's part
// without being rewritten. Code 54 picks nobody and matches the no-host run. A picked host adds
// page hero 2, more middle pages, and her pages after s540so001 4.
const vrtest::SceneCase kC3scene69_51[] = {
    {"no host flag and no host code: 33 pages, no picture", "", "", R"(
        mapJump 37 70
        playMidi 103 0
        page s69Ghost 1
        page hero 1
        set 701=5514
        mapJump 37 71
        playMidi 2 0
        mapJump 540 1
        page s69Ghost 1
        page hero 1
        mapJump 540 2
        page s69Ghost 1
        page hero 1
        mapJump 540 4
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        mapJump 540 3
        s540so001 7
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        s540so001 4
        page hero 1
        clearCG 1
        mapJump 540 6
        set 701=5516
    )"},
    {"character 21 the host: code 53", "", "15502=1", R"(
        mapJump 37 70
        playMidi 103 0
        page s69Ghost 1
        page hero 1
        set 701=5514
        set 22820=53
        mapJump 37 71
        playMidi 2 0
        mapJump 540 1
        page s69Ghost 1
        page hero 1
        mapJump 540 2
        page s69Ghost 1
        page hero 1
        mapJump 540 4
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page hero 2
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        mapJump 540 3
        s540so001 7
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        s540so001 4
        page 21 1
        page hero 1
        s540so001 5
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        clearCG 1
        mapJump 540 6
        set 701=5516
    )"},
    {"character 23 the host: code 55", "", "15503=1", R"(
        mapJump 37 70
        playMidi 103 0
        page s69Ghost 1
        page hero 1
        set 701=5514
        set 22820=55
        mapJump 37 71
        playMidi 2 0
        mapJump 540 1
        page s69Ghost 1
        page hero 1
        mapJump 540 2
        page s69Ghost 1
        page hero 1
        mapJump 540 4
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page hero 2
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        mapJump 540 3
        s540so001 7
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        s540so001 4
        page 23 1
        page hero 1
        s540so001 5
        drawBU 3 1 1 1
        page 23 1
        page 23 1
        page hero 1
        page hero 1
        drawBU 3 1 1 1
        page 23 1
        page hero 1
        page hero 1
        page hero 1
        page 23 1
        page hero 1
        drawBU 3 2 1 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        clearCG 1
        clearCG 1
        mapJump 540 6
        set 701=5516
    )"},
    {"character 24 the host: code 56", "", "15504=1", R"(
        mapJump 37 70
        playMidi 103 0
        page s69Ghost 1
        page hero 1
        set 701=5514
        set 22820=56
        mapJump 37 71
        playMidi 2 0
        mapJump 540 1
        page s69Ghost 1
        page hero 1
        mapJump 540 2
        page s69Ghost 1
        page hero 1
        mapJump 540 4
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page hero 2
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        mapJump 540 3
        s540so001 7
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        s540so001 4
        page 24 1
        page 24 1
        page hero 1
        s540so001 5
        page hero 1
        drawBU 4 2 1 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        drawBU 4 2 1 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        clearCG 1
        mapJump 540 6
        set 701=5516
    )"},
    {"character 25 the host: code 57", "", "15505=1", R"(
        mapJump 37 70
        playMidi 103 0
        page s69Ghost 1
        page hero 1
        set 701=5514
        set 22820=57
        mapJump 37 71
        playMidi 2 0
        mapJump 540 1
        page s69Ghost 1
        page hero 1
        mapJump 540 2
        page s69Ghost 1
        page hero 1
        mapJump 540 4
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page hero 2
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        mapJump 540 3
        s540so001 7
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        s540so001 4
        page 25 1
        page hero 1
        s540so001 5
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        clearCG 1
        mapJump 540 6
        set 701=5516
    )"},
    {"character 26 the host: code 58", "", "15506=1", R"(
        mapJump 37 70
        playMidi 103 0
        page s69Ghost 1
        page hero 1
        set 701=5514
        set 22820=58
        mapJump 37 71
        playMidi 2 0
        mapJump 540 1
        page s69Ghost 1
        page hero 1
        mapJump 540 2
        page s69Ghost 1
        page hero 1
        mapJump 540 4
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page hero 2
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        mapJump 540 3
        s540so001 7
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        s540so001 4
        page 26 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        s540so001 5
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        clearCG 1
        mapJump 540 6
        set 701=5516
    )"},
    {"character 27 the host: code 59", "", "15507=1", R"(
        mapJump 37 70
        playMidi 103 0
        page s69Ghost 1
        page hero 1
        set 701=5514
        set 22820=59
        mapJump 37 71
        playMidi 2 0
        mapJump 540 1
        page s69Ghost 1
        page hero 1
        mapJump 540 2
        page s69Ghost 1
        page hero 1
        mapJump 540 4
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page hero 2
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        mapJump 540 3
        s540so001 7
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        s540so001 4
        page 27 1
        page hero 1
        s540so001 5
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        mapJump 540 6
        set 701=5516
    )"},
    {"character 28 the host: code 60", "", "15508=1", R"(
        mapJump 37 70
        playMidi 103 0
        page s69Ghost 1
        page hero 1
        set 701=5514
        set 22820=60
        mapJump 37 71
        playMidi 2 0
        mapJump 540 1
        page s69Ghost 1
        page hero 1
        mapJump 540 2
        page s69Ghost 1
        page hero 1
        mapJump 540 4
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page hero 2
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        mapJump 540 3
        s540so001 7
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        s540so001 4
        page 28 1
        page hero 1
        s540so001 5
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        clearCG 1
        mapJump 540 6
        set 701=5516
    )"},
    {"character 29 the host: code 61", "", "15509=1", R"(
        mapJump 37 70
        playMidi 103 0
        page s69Ghost 1
        page hero 1
        set 701=5514
        set 22820=61
        mapJump 37 71
        playMidi 2 0
        mapJump 540 1
        page s69Ghost 1
        page hero 1
        mapJump 540 2
        page s69Ghost 1
        page hero 1
        mapJump 540 4
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page hero 2
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        mapJump 540 3
        s540so001 7
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        s540so001 4
        page 29 1
        page hero 1
        s540so001 5
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        page hero 1
        page hero 1
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        page hero 1
        page hero 1
        drawBU 9 1 1 1
        page 29 1
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        clearCG 1
        mapJump 540 6
        set 701=5516
    )"},
    {"character 37 the host: code 49", "", "15510=1", R"(
        mapJump 37 70
        playMidi 103 0
        page s69Ghost 1
        page hero 1
        set 701=5514
        set 22820=49
        set 22821=24
        mapJump 37 71
        playMidi 2 0
        mapJump 540 1
        page s69Ghost 1
        page hero 1
        mapJump 540 2
        page s69Ghost 1
        page hero 1
        mapJump 540 4
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page hero 2
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        mapJump 540 3
        s540so001 7
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        s540so001 4
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        s540so001 5
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        drawBU 17 2 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        clearCG 1
        mapJump 540 6
        set 701=5516
    )"},
    {"no host flag, code 57 from before: character 25's blocks", "", "22820=57", R"(
        mapJump 37 70
        playMidi 103 0
        page s69Ghost 1
        page hero 1
        set 701=5514
        mapJump 37 71
        playMidi 2 0
        mapJump 540 1
        page s69Ghost 1
        page hero 1
        mapJump 540 2
        page s69Ghost 1
        page hero 1
        mapJump 540 4
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page hero 2
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        mapJump 540 3
        s540so001 7
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        s540so001 4
        page 25 1
        page hero 1
        s540so001 5
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        clearCG 1
        mapJump 540 6
        set 701=5516
    )"},
    {"two host flags: only the first in order counts; 22821 kept", "", "15510=1 15504=1 22821=7", R"(
        mapJump 37 70
        playMidi 103 0
        page s69Ghost 1
        page hero 1
        set 701=5514
        set 22820=56
        mapJump 37 71
        playMidi 2 0
        mapJump 540 1
        page s69Ghost 1
        page hero 1
        mapJump 540 2
        page s69Ghost 1
        page hero 1
        mapJump 540 4
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page hero 2
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        mapJump 540 3
        s540so001 7
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        s540so001 4
        page 24 1
        page 24 1
        page hero 1
        s540so001 5
        page hero 1
        drawBU 4 2 1 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        drawBU 4 2 1 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        clearCG 1
        mapJump 540 6
        set 701=5516
    )"},
    {"a code between the hosts' codes selects nobody", "", "22820=54", R"(
        mapJump 37 70
        playMidi 103 0
        page s69Ghost 1
        page hero 1
        set 701=5514
        mapJump 37 71
        playMidi 2 0
        mapJump 540 1
        page s69Ghost 1
        page hero 1
        mapJump 540 2
        page s69Ghost 1
        page hero 1
        mapJump 540 4
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        mapJump 540 3
        s540so001 7
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        s540so001 4
        page hero 1
        clearCG 1
        mapJump 540 6
        set 701=5516
    )"},
};

// Member n comes back only when away mark 10040+n is exactly 1. So 10044=2 is left alone, while
// 10041, 10042 and 10051 become addParty 1, 2 and 11, each with its mark cleared. After mapJump 64
// 19 and 701=5518, the trace goes on with the reward scene's lines. A reward already paid (15541
// set) therefore ends the run after the first butler page.
const vrtest::SceneCase kC3scene69_53[] = {
    {"members sent away come back, a mark of 2 is left alone; then the reward", "", "10041=1 10042=1 10044=2 10051=1", R"(
        playMidi 110 0
        page s69Lord 1
        page hero 1
        page s69Lord 1
        page hero 1
        page s69Lord 1
        page hero 1
        page s69Lord 1
        page hero 1
        page hero 1
        addParty 1
        set 10041=0
        addParty 2
        set 10042=0
        addParty 11
        set 10051=0
        mapJump 64 19
        set 701=5518
        playMidi 110 0
        page s69Butler 1
        page s69Butler 1
        page parameter 1
        addGold 10000
        page hero 1
        mapJump 64 15
        set 15501=1
        set 15541=1
        clearDestination
        endScenario 6900
        set 701=5599
        mapShow 9 0 1 15 0 0 0 2
    )"},
    {"nobody away, reward paid before: only the butler's page after the report", "", "15541=1", R"(
        playMidi 110 0
        page s69Lord 1
        page hero 1
        page s69Lord 1
        page hero 1
        page s69Lord 1
        page hero 1
        page s69Lord 1
        page hero 1
        page hero 1
        mapJump 64 19
        set 701=5518
        playMidi 110 0
        page s69Butler 1
    )"},
};

// The payment check treats any nonzero 15541 as paid, 2 as well as 1, unlike the party marks,
// which need exactly 1. Paying sets 15501 and 15541, then ends scenario 6900 with 701=5599 before
// the map show. Register 650 raised during addGold leaves every later step in place except
// mapShow, the only command missing from the abort case.
const vrtest::SceneCase kC3scene69_55[] = {
    {"the reward: 10000 gold and the scenario's end", "", "", R"(
        playMidi 110 0
        page s69Butler 1
        page s69Butler 1
        page parameter 1
        addGold 10000
        page hero 1
        mapJump 64 15
        set 15501=1
        set 15541=1
        clearDestination
        endScenario 6900
        set 701=5599
        mapShow 9 0 1 15 0 0 0 2
    )"},
    {"paid before: the music and one page", "", "15541=1", R"(
        playMidi 110 0
        page s69Butler 1
    )"},
    {"an abort raised during the reward: the map show does nothing", "addGold 0 {650=1}", "", R"(
        playMidi 110 0
        page s69Butler 1
        page s69Butler 1
        page parameter 1
        addGold 10000
        page hero 1
        mapJump 64 15
        set 15501=1
        set 15541=1
        clearDestination
        endScenario 6900
        set 701=5599
    )"},
    {"paid before with the flag at 2 (not 0): the music and one page", "", "15541=2", R"(
        playMidi 110 0
        page s69Butler 1
    )"},
};

// The finale is checked against every host code and the flag-less runs with the scenario's form.
TEST(Chap03Scenes, c3scene69_51) { vrtest::expectCases(c3scene69_51, kC3scene69_51, affection69test::kForm); }
// The report scene is checked with its rejoin list and with a reward already paid.
TEST(Chap03Scenes, c3scene69_53) { vrtest::expectCases(c3scene69_53, kC3scene69_53, affection69test::kForm); }
// The reward scene is checked paid, unpaid and aborted.
TEST(Chap03Scenes, c3scene69_55) { vrtest::expectCases(c3scene69_55, kC3scene69_55, affection69test::kForm); }

} // namespace
