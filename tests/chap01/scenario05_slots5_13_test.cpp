// Scenario 5, slots 5 to 13: the doctor, the church, the priest warrior
// and the news for character 25, traced path by path.
#include <gtest/gtest.h>

#include "chap01_cases.h"

namespace {

const vrtest::SceneCase kC1scene05_08[] = {
    {"The introductions", "", "10030=1", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 24 26 27 28 29 30 31
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (group)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"The introductions (2)", "", "10030=2", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 24 26 27 28 29 30 31
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (group)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"The introductions (3)", "", "10030=-1", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 24 26 27 28 29 30 31
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (group)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"The introductions (4)", "", "10023=1", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 24 26 27 28 29 30 31
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        page 23 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (group)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"The introductions (5)", "", "10027=1", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 24 26 27 28 29 30 31
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (group)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"The introductions (6)", "", "10026=1", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 24 26 27 28 29 30 31
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (group)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"The introductions (7)", "", "10028=1", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 24 26 27 28 29 30 31
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        page 28 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (group)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"The introductions (8)", "", "10031=1", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 24 26 27 28 29 30 31
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page 31 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (group)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"The introductions (9)", "", "10029=1", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 24 26 27 28 29 30 31
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (group)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"The introductions (10)", "", "10024=1", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 24 26 27 28 29 30 31
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        page 24 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (group)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"The introductions (11)", "", "10023=2 10024=-1 10031=2", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 24 26 27 28 29 30 31
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (group)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"The introductions (12)", "", "10023=1 10024=1 10026=1 10027=1 10028=1 10029=1 10030=1 10031=1", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 24 26 27 28 29 30 31
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        page 30 1
        page 23 1
        page 27 1
        page 26 1
        page 28 1
        page hero 1
        page 31 1
        page 29 1
        page hero 1
        page 24 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (group)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"The companions remarks", "chrRnd 23 23 23 23", "", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page 23 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 24 26 27 28 29 30 31
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (group)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"The companions remarks (2)", "chrRnd 24 24 24 24", "", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 24 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 24 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (group)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"The companions remarks (3)", "chrRnd 26 26 26 26", "", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 26 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page 26 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 26 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 24 26 27 28 29 30 31
        page 26 1
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (group)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"The companions remarks (4)", "chrRnd 27 27 27 27", "", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 27 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page 27 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 27 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 24 26 27 28 29 30 31
        page 27 1
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (group)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"The companions remarks (5)", "chrRnd 28 28 28 28", "", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 28 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page 28 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 28 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 24 26 27 28 29 30 31
        page 28 1
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (group)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"The companions remarks (6)", "chrRnd 29 29 29 29", "", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 29 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page 29 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 29 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 24 26 27 28 29 30 31
        page 29 1
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (group)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"The companions remarks (7)", "chrRnd 30 30 30 30", "", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 30 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page 30 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 30 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 24 26 27 28 29 30 31
        page 30 1
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (group)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"The companions remarks (8)", "chrRnd 31 31 31 31", "", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 31 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page 31 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 31 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 24 26 27 28 29 30 31
        page 31 1
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (group)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"The companions remarks (9)", " | chrRnd -1 -1 -1 -1 | chrRnd 21 21 21 21 | chrRnd 25 25 25 25", "", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 24 26 27 28 29 30 31
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (group)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"The two choices", "messSelectStart 1 1; isAlone 1 1 1 1 1", "", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        page hero 1
        stopMidi -1
        page 【　神官戦士　】 1
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 2 (alone)
        page hero 1
        page hero 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (alone)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"The two choices (2)", "messSelectStart 2 2; isAlone 1 1 1 1", "", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        page hero 1
        page hero 1
        page 【　神官戦士　】 1
        stopMidi -1
        page 【　神官戦士　】 1
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　白い犬　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (alone)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"The two choices (3)", "messSelectStart 3 3; isAlone 1 1 1 1 1", "", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        stopMidi -1
        page 【　神官戦士　】 1
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone)
        page 【　神官戦士　】 1
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (alone)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"The two choices (4)", "isAlone 1 1 1 1 | messSelectStart 4 4; isAlone 1 1 1 1", "", R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        choose 3 [38 38 38]
        playMidi 2 0
        page 【　神官戦士　】 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone)
        playMidi 10 0
        drawBU 1 2 1 1
        page 【　神官戦士　】 1
        page 【　神官戦士　】 1
        page hero 1
        page 【　神官戦士　】 1
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        choose 3 [36 36 36]
        drawBU 1 3 1 1
        page 【　神官戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        playMidi 3 0
        drawBU 1 1 1 1
        page 【　神官戦士　】 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1 (alone)
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
};

const vrtest::SceneCase kC1scene05_05[] = {
    {"The doctor explains the illness", "chrRnd 23 23 23 23", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 27 28 29 30 31
        page 23 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 27 28 29 31
        page 23 1
        page 23 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 29 31
        page 23 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 27 28 29 30
        page 23 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page hero 1
        set 701=502
        set 10510=1
    )"},
    {"The doctor explains the illness (2)", " | chrRnd -1 -1 -1 -1 | chrRnd 21 21 21 21 | chrRnd 24 24 24 24 | chrRnd 25 25 25 25 | isAlone 2", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 27 28 29 31
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 29 31
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 27 28 29 30
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page hero 1
        set 701=502
        set 10510=1
    )"},
    {"The doctor explains the illness (3)", "chrRnd 26 26 26 26", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 27 28 29 30 31
        page 26 1
        page 26 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 27 28 29 31
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 29 31
        page 26 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 27 28 29 30
        page 26 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page hero 1
        set 701=502
        set 10510=1
    )"},
    {"The doctor explains the illness (4)", "chrRnd 27 27 27 27", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 27 28 29 30 31
        page 27 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 27 28 29 31
        page 27 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 29 31
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 27 28 29 30
        page 27 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page hero 1
        set 701=502
        set 10510=1
    )"},
    {"The doctor explains the illness (5)", "chrRnd 28 28 28 28", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 27 28 29 30 31
        page 28 1
        page 【　ドクター・ヘルマン　】 1
        page 28 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 27 28 29 31
        page 28 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 29 31
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 27 28 29 30
        page 28 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page hero 1
        set 701=502
        set 10510=1
    )"},
    {"The doctor explains the illness (6)", "chrRnd 29 29 29 29", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 27 28 29 30 31
        page 29 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 27 28 29 31
        page 29 1
        page 【　ドクター・ヘルマン　】 1
        page 29 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 29 31
        page 29 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 27 28 29 30
        page 29 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page hero 1
        set 701=502
        set 10510=1
    )"},
    {"The doctor explains the illness (7)", "chrRnd 30 30 30 30", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 27 28 29 30 31
        page 30 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 27 28 29 31
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 29 31
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 27 28 29 30
        page 30 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page hero 1
        set 701=502
        set 10510=1
    )"},
    {"The doctor explains the illness (8)", "chrRnd 31 31 31 31", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 27 28 29 30 31
        page 31 1
        page 【　ドクター・ヘルマン　】 1
        page 31 1
        page 【　ドクター・ヘルマン　】 1
        page 31 1
        page 31 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 27 28 29 31
        page 31 1
        page 31 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 29 31
        page 31 1
        page 【　ドクター・ヘルマン　】 1
        page 31 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 27 28 29 30
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page hero 1
        set 701=502
        set 10510=1
    )"},
    {"The doctors greeting has an alone and a group wording", "isAlone 1", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page doctor 1 (alone)
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 27 28 29 31
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 29 31
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        chrRnd 23 26 27 28 29 30
        page hero 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page 【　ドクター・ヘルマン　】 1
        page hero 1
        set 701=502
        set 10510=1
    )"},
};

const vrtest::SceneCase kC1scene05_07[] = {
    {"The church plays one page for every pick", "chrRnd 23", "", R"(
        playMidi 106 0
        page 【　神父　】 1
        page 【　神父　】 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        page 【　神父　】 1
        page 【　神父　】 1
        page 【　神父　】 1
        page hero 1
        set 10515=1
    )"},
    {"The church plays one page for every pick (2)", "chrRnd 24", "", R"(
        playMidi 106 0
        page 【　神父　】 1
        page 【　神父　】 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 24 1
        page 【　神父　】 1
        page 【　神父　】 1
        page 【　神父　】 1
        page hero 1
        set 10515=1
    )"},
    {"The church plays one page for every pick (3)", "chrRnd 26", "", R"(
        playMidi 106 0
        page 【　神父　】 1
        page 【　神父　】 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 26 1
        page 【　神父　】 1
        page 【　神父　】 1
        page 【　神父　】 1
        page hero 1
        set 10515=1
    )"},
    {"The church plays one page for every pick (4)", "chrRnd 27", "", R"(
        playMidi 106 0
        page 【　神父　】 1
        page 【　神父　】 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 27 1
        page 【　神父　】 1
        page 【　神父　】 1
        page 【　神父　】 1
        page hero 1
        set 10515=1
    )"},
    {"The church plays one page for every pick (5)", "chrRnd 28", "", R"(
        playMidi 106 0
        page 【　神父　】 1
        page 【　神父　】 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 28 1
        page 【　神父　】 1
        page 【　神父　】 1
        page 【　神父　】 1
        page hero 1
        set 10515=1
    )"},
    {"The church plays one page for every pick (6)", "chrRnd 29", "", R"(
        playMidi 106 0
        page 【　神父　】 1
        page 【　神父　】 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 29 1
        page 【　神父　】 1
        page 【　神父　】 1
        page 【　神父　】 1
        page hero 1
        set 10515=1
    )"},
    {"The church plays one page for every pick (7)", "chrRnd 30", "", R"(
        playMidi 106 0
        page 【　神父　】 1
        page 【　神父　】 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 30 1
        page 【　神父　】 1
        page 【　神父　】 1
        page 【　神父　】 1
        page hero 1
        set 10515=1
    )"},
    {"The church plays one page for every pick (8)", "chrRnd 31", "", R"(
        playMidi 106 0
        page 【　神父　】 1
        page 【　神父　】 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 31 1
        page 【　神父　】 1
        page 【　神父　】 1
        page 【　神父　】 1
        page hero 1
        set 10515=1
    )"},
    {"The church plays one page for every pick (9)", "chrRnd -1 | chrRnd 21 | chrRnd 25", "", R"(
        playMidi 106 0
        page 【　神父　】 1
        page 【　神父　】 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　神父　】 1
        page 【　神父　】 1
        page 【　神父　】 1
        page hero 1
        set 10515=1
    )"},
};

const vrtest::SceneCase kC1scene05_06[] = {
    {"Where to ask next", "isAlone 1", "", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        set 701=504
        set 10593=1
    )"},
    {"Where to ask next (2)", "chrRnd 30 | isAlone 2; chrRnd 30", "", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 30 1
        page 30 1
        page hero 1
        set 701=504
        set 10593=1
    )"},
    {"Where to ask next (3)", "chrRnd 23", "", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        set 701=504
        set 10593=1
    )"},
    {"Where to ask next (4)", "chrRnd 24", "", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        set 701=504
        set 10593=1
    )"},
    {"Where to ask next (5)", "chrRnd 26", "", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 26 1
        page 26 1
        page hero 1
        set 701=504
        set 10593=1
    )"},
    {"Where to ask next (6)", "chrRnd 27", "", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        set 701=504
        set 10593=1
    )"},
    {"Where to ask next (7)", "chrRnd 28", "", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 28 1
        set 701=504
        set 10593=1
    )"},
    {"Where to ask next (8)", "chrRnd 29", "", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        page hero 1
        set 701=504
        set 10593=1
    )"},
    {"Where to ask next (9)", "chrRnd 31", "", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        set 701=504
        set 10593=1
    )"},
    {"Where to ask next (10)", "chrRnd -1 | chrRnd 21 | chrRnd 25", "", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        set 701=504
        set 10593=1
    )"},
};

const vrtest::SceneCase kC1scene05_10[] = {
    {"The news for character25", "", "", R"(
        mapJump 38 261
        playMidi 3 0
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        clearCG 1
        set 701=508
        set 10509=1
        set 10511=1
        mapShow 78 0 3 2 0 0 0 2
    )"},
    {"The news for character25 (2)", "", "10518=1", R"(
        mapJump 38 261
        playMidi 3 0
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        clearCG 1
        set 701=508
        set 10509=1
        mapShow 78 0 3 2 0 0 0 2
    )"},
    {"The news for character25 (3)", "", "10519=1", R"(
        mapJump 38 261
        playMidi 3 0
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 21 1
        page 21 1
        page 25 1
        page 21 1
        page 25 1
        page hero 1
        page 21 1
        page 25 1
        clearCG 1
        set 701=508
        set 10509=1
        set 10525=1
    )"},
    {"The news for character25 (4)", "", "10519=2", R"(
        mapJump 38 261
    )"},
    {"The news for character25 (5)", "", "10519=-1", R"(
        mapJump 38 261
    )"},
    {"Records the step and shows the map", "", "5=62 6=8 7=20 8=1 233=2 701=510 10518=1", R"(
        mapJump 38 261
        playMidi 3 0
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        clearCG 1
        set 701=508
        set 10509=1
        mapShow 78 0 3 2 0 0 0 2
    )"},
};

const vrtest::SceneCase kC1scene05_12[] = {
    {"Records the step and shows the map", "", "", R"(
        set 701=510
        set 10518=1
        mapShow 62 8 20 1 0 0 0 2
    )"},
};

TEST(Chap01Scenes, c1scene05_08) { vrtest::expectCases(c1scene05_08, kC1scene05_08, chap01test::kForm); }
TEST(Chap01Scenes, c1scene05_05) { vrtest::expectCases(c1scene05_05, kC1scene05_05, chap01test::kForm); }
TEST(Chap01Scenes, c1scene05_07) { vrtest::expectCases(c1scene05_07, kC1scene05_07, chap01test::kForm); }
TEST(Chap01Scenes, c1scene05_06) { vrtest::expectCases(c1scene05_06, kC1scene05_06, chap01test::kForm); }
TEST(Chap01Scenes, c1scene05_10) { vrtest::expectCases(c1scene05_10, kC1scene05_10, chap01test::kForm); }
TEST(Chap01Scenes, c1scene05_12) { vrtest::expectCases(c1scene05_12, kC1scene05_12, chap01test::kForm); }

} // namespace
