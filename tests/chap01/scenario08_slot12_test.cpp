// Scenario 8, slot 12: who tends the wounded elf (character 21, character
// 24, a recovery item, or the player's choice), every result of the three
// choices and of the four picks, and the join.
#include <gtest/gtest.h>

#include "chap01_cases.h"

namespace {

// Each row holds a case name, the scripted answers for the prompts (messSelectStart, isAlone,
// chrRnd, cmdItem), the starting register values, and the trace the scene must produce. The rows
// use their answers in the order the scene asks. For example, in "all second entries, 21 picked",
// the answers chrRnd 21 21 cover two chrRnd queries. The first query offers 23 25 26 28 29 30 31,
// which lacks 21, so no page follows it. The second query offers 21, and page 21 follows. When
// 10021=1 and 10024=1 are both set, 21's branch runs. In the last row 262 is not set to 1, and its
// trace has no set 262=0.
const vrtest::SceneCase kC1scene08_12[] = {
    {"all first entries, the hero alone", "messSelectStart 1 1 1; isAlone 1 1", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page 【　エルフの隊長　】 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (alone) "人間よ、お前に任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all first entries, 21 picked", "messSelectStart 1 1 1; chrRnd 21", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page 【　エルフの隊長　】 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all first entries, 27 or 22 picked (no page)", "messSelectStart 1 1 1; chrRnd 27", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page 【　エルフの隊長　】 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all first entries, 23 picked", "messSelectStart 1 1 1; chrRnd 23", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page 【　エルフの隊長　】 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all first entries, 24 picked", "messSelectStart 1 1 1; isAlone 2 2; chrRnd 24", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page 【　エルフの隊長　】 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all first entries, 25 picked", "messSelectStart 1 1 1; chrRnd 25", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page 【　エルフの隊長　】 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all first entries, 26 picked", "messSelectStart 1 1 1; isAlone 2 2; chrRnd 26", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page 【　エルフの隊長　】 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all first entries, 28 picked", "messSelectStart 1 1 1; isAlone 2 2; chrRnd 28", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page 【　エルフの隊長　】 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all first entries, 29 picked", "messSelectStart 1 1 1; chrRnd 29", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page 【　エルフの隊長　】 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all first entries, 30 picked", "messSelectStart 1 1 1; isAlone 2 2; chrRnd 30", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page 【　エルフの隊長　】 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all first entries, 31 picked", "messSelectStart 1 1 1; chrRnd 31", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page 【　エルフの隊長　】 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all second entries, the hero alone", "messSelectStart 2 2 2; isAlone 1 1 1 1 1", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (alone) "人間よ、お前に任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 2 1 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1 (alone) "あなた一人に任せられない。"
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "分かった、俺と来い。"
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all second entries, 21 picked", "messSelectStart 2 2 2; chrRnd 21 21", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 2 1 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1 (group) "あなたたちだけに任せられない。"
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "分かった、俺たちと来い。"
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all second entries, 27 or 22 picked (no page)", "messSelectStart 2 2 2; chrRnd 27 27", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 2 1 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1 (group) "あなたたちだけに任せられない。"
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "分かった、俺たちと来い。"
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all second entries, 23 picked", "messSelectStart 2 2 2; chrRnd 23 23", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 23 1
        page hero 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 2 1 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1 (group) "あなたたちだけに任せられない。"
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "分かった、俺たちと来い。"
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all second entries, 24 picked", "messSelectStart 2 2 2; isAlone 2 2 2 2 2; chrRnd 24 24", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 2 1 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1 (group) "あなたたちだけに任せられない。"
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "分かった、俺たちと来い。"
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all second entries, 25 picked", "messSelectStart 2 2 2; chrRnd 25 25", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 2 1 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1 (group) "あなたたちだけに任せられない。"
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "分かった、俺たちと来い。"
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all second entries, 26 picked", "messSelectStart 2 2 2; isAlone 2 2 2 2 2; chrRnd 26 26", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 26 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page 26 1
        page hero 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 2 1 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1 (group) "あなたたちだけに任せられない。"
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "分かった、俺たちと来い。"
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all second entries, 28 picked", "messSelectStart 2 2 2; isAlone 2 2 2 2 2; chrRnd 28 28", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 2 1 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1 (group) "あなたたちだけに任せられない。"
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "分かった、俺たちと来い。"
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all second entries, 29 picked", "messSelectStart 2 2 2; chrRnd 29 29", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 2 1 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1 (group) "あなたたちだけに任せられない。"
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "分かった、俺たちと来い。"
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all second entries, 30 picked", "messSelectStart 2 2 2; isAlone 2 2 2 2 2; chrRnd 30 30", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 30 1
        page 30 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 2 1 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1 (group) "あなたたちだけに任せられない。"
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "分かった、俺たちと来い。"
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all second entries, 31 picked", "messSelectStart 2 2 2; chrRnd 31 31", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page 31 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 2 1 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1 (group) "あなたたちだけに任せられない。"
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "分かった、俺たちと来い。"
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all third entries, the hero alone", "messSelectStart 3 3 3; isAlone 1 1 1 1 1", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page elfWarrior 1
        page hero 1
        page elfWarrior 1
        page hero 1
        page elfWarrior 1
        page elfWarrior 1
        page hero 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (alone) "人間よ、お前に任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1 (alone) "あなたなんかに言われたくない！"
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all third entries, 21 picked", "messSelectStart 3 3 3; chrRnd 21 21 21", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1 (group) "あなたたちなんかに言われたくない！"
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all third entries, 27 or 22 picked (no page)", "messSelectStart 3 3 3; chrRnd 27 27 27", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1 (group) "あなたたちなんかに言われたくない！"
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all third entries, 23 picked", "messSelectStart 3 3 3; chrRnd 23 23 23", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1 (group) "あなたたちなんかに言われたくない！"
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all third entries, 24 picked", "messSelectStart 3 3 3; isAlone 2 2 2 2 2; chrRnd 24 24 24", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1 (group) "あなたたちなんかに言われたくない！"
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all third entries, 25 picked", "messSelectStart 3 3 3; chrRnd 25 25 25", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1 (group) "あなたたちなんかに言われたくない！"
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all third entries, 26 picked", "messSelectStart 3 3 3; isAlone 2 2 2 2 2; chrRnd 26 26 26", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1 (group) "あなたたちなんかに言われたくない！"
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all third entries, 28 picked", "messSelectStart 3 3 3; isAlone 2 2 2 2 2; chrRnd 28 28 28", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1 (group) "あなたたちなんかに言われたくない！"
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all third entries, 29 picked", "messSelectStart 3 3 3; chrRnd 29 29 29", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page 【　心の声　】 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1 (group) "あなたたちなんかに言われたくない！"
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page 29 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all third entries, 30 picked", "messSelectStart 3 3 3; isAlone 2 2 2 2 2; chrRnd 30 30 30", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1 (group) "あなたたちなんかに言われたくない！"
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"all third entries, 31 picked", "messSelectStart 3 3 3; chrRnd 31 31 31", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1 (group) "あなたたちなんかに言われたくない！"
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"entries out of range, the hero alone", "messSelectStart 4 4 4; isAlone 1 1", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (alone) "人間よ、お前に任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"entries out of range, 21 picked", "messSelectStart 4 4 4; chrRnd 21", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"nothing answered, or entries out of range and 27 or 22 picked", "", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"entries out of range, 23 picked", "messSelectStart 4 4 4; chrRnd 23", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"entries out of range, 24 picked", "messSelectStart 4 4 4; isAlone 2 2; chrRnd 24", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"entries out of range, 25 picked", "messSelectStart 4 4 4; chrRnd 25", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"entries out of range, 26 picked", "messSelectStart 4 4 4; isAlone 2 2; chrRnd 26", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"entries out of range, 28 picked", "messSelectStart 4 4 4; isAlone 2 2; chrRnd 28", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"entries out of range, 29 picked", "messSelectStart 4 4 4; chrRnd 29", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"entries out of range, 30 picked", "messSelectStart 4 4 4; isAlone 2 2; chrRnd 30", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"entries out of range, 31 picked", "messSelectStart 4 4 4; chrRnd 31", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"21 tends her", "", "262=1 10021=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        page 21 1
        page hero 1
        mapJump 36 7
        mapJump 36 8
        page 21 1
        mapJump 36 5
        mapJump 36 10
        set 10807=1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 21 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"21 and 24 with the hero: 21 tends her", "", "262=1 10021=1 10024=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        page 21 1
        page hero 1
        mapJump 36 7
        mapJump 36 8
        page 21 1
        mapJump 36 5
        mapJump 36 10
        set 10807=1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 21 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"24 tends her", "", "262=1 10024=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        mapJump 36 7
        mapJump 36 9
        page 24 1
        mapJump 36 6
        mapJump 36 10
        set 10807=1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page 24 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"item 1 used", "cmdItem 1 1", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        page hero 1
        page hero 1
        mapJump 36 10
        cmdItem 1 1
        subItem 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"items 2 and 3 held: item 2 used", "cmdItem 0 1 0 1", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        page hero 1
        page hero 1
        mapJump 36 10
        cmdItem 1 1
        cmdItem 2 1
        subItem 2 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"item 3 used", "cmdItem 0 0 1 0 0 1", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        mapJump 36 10
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        subItem 3 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"item 1 gone when asked again: none used", "cmdItem 1", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        page hero 1
        page hero 1
        mapJump 36 10
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"21's register 2: no item asked, the first choice", "", "262=1 10021=2", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"24's register 2: no item asked, the first choice", "", "262=1 10024=2", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"The choices entries share one width", "", "", R"(
        playMidi 10 0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1 (group) "人間たちよ、お前たちに任せてもよいか。"
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
};

// This one test checks the whole table. It passes the scene c1scene08_12, the case array and
// chap01test::kForm to vrtest::expectCases. To cover a new path, add a row to kC1scene08_12 rather
// than a new TEST. Each row's trace must list every page, jump, query and register write, in
// order, up to setDestination 10800. The rows repeat their shared steps in full instead of sharing
// them, so a change to the scene's common path means editing every row.
TEST(Chap01Scenes, c1scene08_12) { vrtest::expectCases(c1scene08_12, kC1scene08_12, chap01test::kForm); }

} // namespace
