// Scenario 5, slots 5 to 13: the doctor, where to ask next, the church, the
// priest warrior (and her choice texts in full-width characters only) and
// the news for character 25, traced path by path.
#include <gtest/gtest.h>

#include <string>

#include "chap01_cases.h"
#include "platform/text.h"
#include "vr/VrRegisterNumbers.h"

namespace {

// Cases for slot 8, each a name, answers for calls such as chrRnd, isAlone and messSelectStart,
// register presets as number=value, and the expected trace. Register 10030 adds page 30 at any
// nonzero value (1, 2 and -1 all do). 10023, 10024, 10026 to 10029 and 10031 add their page only
// at exactly 1, so the case with 2, -1 and 2 adds none. With all of them set the pages run 30, 23,
// 27, 26, 28, 31, 29, 24, with a hero page before 31 and another after 29. An isAlone answer of 1
// swaps each (group) line for its (alone) text and replaces the third and fourth chrRnd draws with
// a hero page.
const vrtest::SceneCase kC1scene05_08[] = {
    {"30 in the party", "", "10030=1", R"(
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
        page hero 1 (group) "俺たちは待ってるだけなんて嫌だ。"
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
        page 21 1 (group) "皆さん、よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"10030 at 2 counts as present", "", "10030=2", R"(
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
        page hero 1 (group) "俺たちは待ってるだけなんて嫌だ。"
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
        page 21 1 (group) "皆さん、よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"10030 at -1 counts as present", "", "10030=-1", R"(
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
        page hero 1 (group) "俺たちは待ってるだけなんて嫌だ。"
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
        page 21 1 (group) "皆さん、よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"23 introduced", "", "10023=1", R"(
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
        page hero 1 (group) "俺たちは待ってるだけなんて嫌だ。"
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
        page 21 1 (group) "皆さん、よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"27 introduced", "", "10027=1", R"(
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
        page hero 1 (group) "俺たちは待ってるだけなんて嫌だ。"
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
        page 21 1 (group) "皆さん、よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"26 introduced", "", "10026=1", R"(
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
        page hero 1 (group) "俺たちは待ってるだけなんて嫌だ。"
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
        page 21 1 (group) "皆さん、よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"28 introduced", "", "10028=1", R"(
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
        page hero 1 (group) "俺たちは待ってるだけなんて嫌だ。"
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
        page 21 1 (group) "皆さん、よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"31 introduced", "", "10031=1", R"(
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
        page hero 1 (group) "俺たちは待ってるだけなんて嫌だ。"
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
        page 21 1 (group) "皆さん、よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"29 introduced", "", "10029=1", R"(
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
        page hero 1 (group) "俺たちは待ってるだけなんて嫌だ。"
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
        page 21 1 (group) "皆さん、よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"24 introduced", "", "10024=1", R"(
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
        page hero 1 (group) "俺たちは待ってるだけなんて嫌だ。"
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
        page 21 1 (group) "皆さん、よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"introductions need exactly 1", "", "10023=2 10024=-1 10031=2", R"(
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
        page hero 1 (group) "俺たちは待ってるだけなんて嫌だ。"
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
        page 21 1 (group) "皆さん、よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"everyone introduced, in order", "", "10023=1 10024=1 10026=1 10027=1 10028=1 10029=1 10030=1 10031=1", R"(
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
        page hero 1 (group) "俺たちは待ってるだけなんて嫌だ。"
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
        page 21 1 (group) "皆さん、よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"23 at every pick", "chrRnd 23 23 23 23", "", R"(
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
        page hero 1 (group) "俺たちは待ってるだけなんて嫌だ。"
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
        page 21 1 (group) "皆さん、よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"24 at every pick", "chrRnd 24 24 24 24", "", R"(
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
        page hero 1 (group) "俺たちは待ってるだけなんて嫌だ。"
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
        page 21 1 (group) "皆さん、よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"26 at every pick", "chrRnd 26 26 26 26", "", R"(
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
        page hero 1 (group) "俺たちは待ってるだけなんて嫌だ。"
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
        page 21 1 (group) "皆さん、よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"27 at every pick", "chrRnd 27 27 27 27", "", R"(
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
        page hero 1 (group) "俺たちは待ってるだけなんて嫌だ。"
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
        page 21 1 (group) "皆さん、よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"28 at every pick", "chrRnd 28 28 28 28", "", R"(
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
        page hero 1 (group) "俺たちは待ってるだけなんて嫌だ。"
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
        page 21 1 (group) "皆さん、よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"29 at every pick", "chrRnd 29 29 29 29", "", R"(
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
        page hero 1 (group) "俺たちは待ってるだけなんて嫌だ。"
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
        page 21 1 (group) "皆さん、よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"30 at every pick", "chrRnd 30 30 30 30", "", R"(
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
        page hero 1 (group) "俺たちは待ってるだけなんて嫌だ。"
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
        page 21 1 (group) "皆さん、よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"31 at every pick", "chrRnd 31 31 31 31", "", R"(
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
        page hero 1 (group) "俺たちは待ってるだけなんて嫌だ。"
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
        page 21 1 (group) "皆さん、よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"nothing answered: every default", "", "", R"(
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
        page hero 1 (group) "俺たちは待ってるだけなんて嫌だ。"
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
        page 21 1 (group) "皆さん、よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"both choices answered 1, the hero alone", "messSelectStart 1 1; isAlone 1 1 1 1 1", "", R"(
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
        page hero 1 (alone) "俺は待ってるだけなんて嫌だ。"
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
        page hero 2 (alone) "俺が言い出したことだ。" "人任せになんかできない。"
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
        page 21 1 (alone) "よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"both choices answered 2, the hero alone", "messSelectStart 2 2; isAlone 1 1 1 1", "", R"(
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
        page hero 1 (alone) "俺は待ってるだけなんて嫌だ。"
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
        page 21 1 (alone) "よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"both choices answered 3, the hero alone", "messSelectStart 3 3; isAlone 1 1 1 1 1", "", R"(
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
        page hero 1 (alone) "俺は待ってるだけなんて嫌だ。"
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
        page hero 1 (alone) "よし、決まりだ。"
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
        page 21 1 (alone) "よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"no choice text picked, the hero alone", "isAlone 1 1 1 1", "", R"(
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
        page hero 1 (alone) "俺は待ってるだけなんて嫌だ。"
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
        page 21 1 (alone) "よろしくお願いします。"
        page 21 1
        page 21 1
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )"},
};

// Cases for slot 5, the doctor. The opening isAlone check only chooses the greeting: 1 gives the
// (alone) line and anything else the (group) one, and the four chrRnd draws run either way. Each
// draw has its own list. The first leaves out 24, the second 24, 26 and 30, the third 24, 27, 28
// and 30, and the fourth 24 and 31. So "X at every pick" keeps the hero's page wherever X is
// absent; 31, for example, speaks at three draws and falls back at the fourth. Page counts differ
// by character: 31 fills four pages at the first draw, 26 and 28 two each, most others one.
const vrtest::SceneCase kC1scene05_05[] = {
    {"23 at every pick", "chrRnd 23 23 23 23", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "おや、皆さんお揃いで。"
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
    {"no pick has a branch", "", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "おや、皆さんお揃いで。"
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
    {"26 at every pick", "chrRnd 26 26 26 26", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "おや、皆さんお揃いで。"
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
    {"27 at every pick", "chrRnd 27 27 27 27", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "おや、皆さんお揃いで。"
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
    {"28 at every pick", "chrRnd 28 28 28 28", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "おや、皆さんお揃いで。"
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
    {"29 at every pick", "chrRnd 29 29 29 29", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "おや、皆さんお揃いで。"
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
    {"30 at every pick", "chrRnd 30 30 30 30", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "おや、皆さんお揃いで。"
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
    {"31 at every pick", "chrRnd 31 31 31 31", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "おや、皆さんお揃いで。"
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
    {"the hero alone: the greeting for one", "isAlone 1", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page doctor 1 (alone) "おや、君一人かね。"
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

// Cases for slot 7, the church, which has no isAlone check and a single chrRnd draw over 23, 24
// and 26 to 31. A pick in that list puts one page of that character where the hero's page stands.
// The values -1, 21 and 25, given as alternatives split by |, all lie outside the list, so each
// leaves the hero's page and the three share one trace. Every path ends by setting 10515 to 1 and
// leaves 701 alone.
const vrtest::SceneCase kC1scene05_07[] = {
    {"23 remarks", "chrRnd 23", "", R"(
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
    {"24 remarks", "chrRnd 24", "", R"(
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
    {"26 remarks", "chrRnd 26", "", R"(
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
    {"27 remarks", "chrRnd 27", "", R"(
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
    {"28 remarks", "chrRnd 28", "", R"(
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
    {"29 remarks", "chrRnd 29", "", R"(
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
    {"30 remarks", "chrRnd 30", "", R"(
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
    {"31 remarks", "chrRnd 31", "", R"(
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
    {"no branch: the hero's page", "chrRnd -1 | chrRnd 21 | chrRnd 25", "", R"(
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

// Cases for slot 6. After the hero's first page the isAlone check decides the rest. An answer of 1
// gives a second hero page and no draw at all; any other answer, such as the 2 in "30 picked",
// leads to chrRnd over 23, 24 and 26 to 31. Each pick has its own length of exchange: 23 and 28
// one page, 24 and 31 a page and the hero's reply, 26 and 30 two pages and a reply, 27 two rounds
// with the hero, and 29 five pages. A value outside the list adds nothing. Every path sets 701 to
// 504 and 10593 to 1.
const vrtest::SceneCase kC1scene05_06[] = {
    {"the hero alone: his own page", "isAlone 1", "", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        set 701=504
        set 10593=1
    )"},
    {"30 picked", "chrRnd 30 | isAlone 2; chrRnd 30", "", R"(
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
    {"23 picked", "chrRnd 23", "", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        set 701=504
        set 10593=1
    )"},
    {"24 picked", "chrRnd 24", "", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        set 701=504
        set 10593=1
    )"},
    {"26 picked", "chrRnd 26", "", R"(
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
    {"27 picked", "chrRnd 27", "", R"(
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
    {"28 picked", "chrRnd 28", "", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 28 1
        set 701=504
        set 10593=1
    )"},
    {"29 picked", "chrRnd 29", "", R"(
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
    {"31 picked", "chrRnd 31", "", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        set 701=504
        set 10593=1
    )"},
    {"no branch: no page", "chrRnd -1 | chrRnd 21 | chrRnd 25", "", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        set 701=504
        set 10593=1
    )"},
};

// Cases for slot 10, the news for character 25. The map jump to 38 261 comes first on every path,
// and then 10519 picks the talk. Left unset, it gives the first talk with 25. At exactly 1 it
// gives the second talk, where 21 joins in, 10525 is set instead of 10511, and no map is shown.
// Any other value, as 2 and -1 show, ends the scene after the jump. In the first talk 10511 is set
// only while 10518 is unset. A preset 701 of 510 changes nothing, since the scene writes 508
// there.
const vrtest::SceneCase kC1scene05_10[] = {
    {"first talk, before slot 12", "", "", R"(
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
    {"first talk after slot 12: 10511 stays unset", "", "10518=1", R"(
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
    {"after 21 joined: the second talk", "", "10519=1", R"(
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
    {"10519 at 2: only the map jump", "", "10519=2", R"(
        mapJump 38 261
    )"},
    {"10519 at -1: only the map jump", "", "10519=-1", R"(
        mapJump 38 261
    )"},
    {"first talk after slot 12 ran in the same game", "", "701=510 10518=1", R"(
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

// Slot 12 has a single path with no calls to answer. It sets 701 to 510 and 10518 to 1, the same
// values slot 10's last case presets, which is why that case expects 10511 to stay unset. It then
// shows map 62.
const vrtest::SceneCase kC1scene05_12[] = {
    {"Records the step and shows the map", "", "", R"(
        set 701=510
        set 10518=1
        mapShow 62 8 20 1 0 0 0 2
    )"},
};

// Each TEST passes one scene function and its case table to expectCases with the chapter's form
// chap01test::kForm, in the same order as the tables above. In the slot 8 table a pick shows up
// differently at each chrRnd draw. At the first two draws the character's page takes the place of
// the hero's. At the third it adds one page before drawBU. At the fourth it adds one page, or for
// 24 a page and a hero reply. The second draw's list leaves out 24 and the fourth's leaves out 23,
// so those picks fall back there.
TEST(Chap01Scenes, c1scene05_08) { vrtest::expectCases(c1scene05_08, kC1scene05_08, chap01test::kForm); }
// Runs the doctor cases of slot 5. The alone case answers only the greeting's isAlone and leaves
// every draw unanswered, so its trace differs from "no pick has a branch" in the greeting line
// alone.
TEST(Chap01Scenes, c1scene05_05) { vrtest::expectCases(c1scene05_05, kC1scene05_05, chap01test::kForm); }
// Runs the church cases of slot 7, whose last case lists three alternative chrRnd answers against
// a single expected trace.
TEST(Chap01Scenes, c1scene05_07) { vrtest::expectCases(c1scene05_07, kC1scene05_07, chap01test::kForm); }
// Runs slot 6. Its "30 picked" case pairs a bare chrRnd answer with one that also answers isAlone
// with 2, and both expect the same pages, so only an isAlone result of 1 counts as alone.
TEST(Chap01Scenes, c1scene05_06) { vrtest::expectCases(c1scene05_06, kC1scene05_06, chap01test::kForm); }
// Runs slot 10. The cases with 10519 at 2 and -1 expect a trace of the map jump alone, so any
// value of 10519 other than unset or 1 must stop after the jump.
TEST(Chap01Scenes, c1scene05_10) { vrtest::expectCases(c1scene05_10, kC1scene05_10, chap01test::kForm); }
// Runs slot 12's single case.
TEST(Chap01Scenes, c1scene05_12) { vrtest::expectCases(c1scene05_12, kC1scene05_12, chap01test::kForm); }

// The trace gives each choice's entries in bytes; that they hold full-width
// characters only, so that the widths are 19 and 18 characters, it cannot
// show.
TEST(Chap01Scenario05Slot08Scenes, TheChoiceTextsAreFullWidthOnly)
{
    // The scene runs on its own rig here, so that its raw calls can be read instead of the text
    // traces the tables compare. In those traces a choice shows only byte counts such as 38, which
    // cannot show which characters fill the bytes.
    vrtest::SceneRig rig;
    // choiceEntries pulls the entry lists out of the recorded calls, and a default TraceForm is
    // passed rather than kForm. No answers are given here. In the table the answered branches
    // (messSelectStart 1, 2 and 3) only add pages after each choose, and the unanswered case still
    // records both choose calls: three entries of 38 bytes, then three of 36.
    const auto choices = vrtest::choiceEntries(rig.run(c1scene05_08, vrtest::TraceForm{}).calls);
    // Two, one for each of choose 3 [38 38 38] and choose 3 [36 36 36]; at two bytes per
    // full-width character these give the 19- and 18-character widths. EXPECT_EQ does not stop the
    // test, so on a wrong count the loop below still checks every entry that was found.
    EXPECT_EQ(choices.size(), 2u);
    // Both loops run to the counts actually found rather than a fixed 2 and 3, so extra or missing
    // entries never index out of range. The failure message numbers choice and entry from 1, so
    // the second entry of the first choice reads "choice 1, entry 2".
    for (std::size_t n = 0; n < choices.size(); ++n)
        for (std::size_t i = 0; i < choices[n].size(); ++i)
            EXPECT_TRUE(vrtest::fullWidthOnly(choices[n][i])) << "choice " << n + 1 << ", entry " << i + 1;
}

} // namespace
