// Scenario 7, slots 1 to 8: the tavern master's offer (the hero's line worded by
// whether he has met the client) and its reminder, the two meetings with the
// client and her hiring (every choice, the pick, the party test, the abort
// inside the continuation), the frontier town, the guide's hiring at the inn
// (every choice) and her directions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chap01_cases.h"

namespace {

// With 10702 unset, the stranger's three-way choice sets the path. Answer 1 plays tune 3 and draws
// from 21 and 25 to 31: 21 adds three pages, 25 adds four, 26 and 31 add one, and a miss adds
// none. Answer 2 gives one stranger page instead. Answer 3 ends after three pages. Answers 1 and 2
// then run the slot-3 pages up to its choice, and 10705 is set after it. With 10702 at 1 the
// client meeting runs, and one answer 1 reaches the accepted ending. At 2 only the music plays. An
// input setting 650 to 1 at playMidi skips the slot-3 pages.
const vrtest::SceneCase kC1scene07_02[] = {
    {"listens gladly, 21 picked", "messSelectStart 1; chrRnd 21", "", R"(
        playMidi 109 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　見知らぬ女性　】 1 (group) "ねえ、そこの皆さん。腕が立ちそうね。"
        choose 3 [18 18 18]
        playMidi 3 0
        page hero 1
        chrRnd 21 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page 21 1
        page 【　見知らぬ女性　】 2
        page hero 1
        page 33 1
        page hero 1
        page 33 1
        page 33 1
        set 10706=1
        choose 2 [16 16]
        set 10705=1
    )"},
    {"listens gladly, 25 picked", "messSelectStart 1; chrRnd 25", "", R"(
        playMidi 109 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　見知らぬ女性　】 1 (group) "ねえ、そこの皆さん。腕が立ちそうね。"
        choose 3 [18 18 18]
        playMidi 3 0
        page hero 1
        chrRnd 21 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 【　見知らぬ女性　】 2
        page hero 1
        page 33 1
        page hero 1
        page 33 1
        page 33 1
        set 10706=1
        choose 2 [16 16]
        set 10705=1
    )"},
    {"listens gladly, 26 picked", "messSelectStart 1; chrRnd 26", "", R"(
        playMidi 109 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　見知らぬ女性　】 1 (group) "ねえ、そこの皆さん。腕が立ちそうね。"
        choose 3 [18 18 18]
        playMidi 3 0
        page hero 1
        chrRnd 21 25 26 27 28 29 30 31
        page 26 1
        page 【　見知らぬ女性　】 2
        page hero 1
        page 33 1
        page hero 1
        page 33 1
        page 33 1
        set 10706=1
        choose 2 [16 16]
        set 10705=1
    )"},
    {"listens gladly, 31 picked", "messSelectStart 1; chrRnd 31", "", R"(
        playMidi 109 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　見知らぬ女性　】 1 (group) "ねえ、そこの皆さん。腕が立ちそうね。"
        choose 3 [18 18 18]
        playMidi 3 0
        page hero 1
        chrRnd 21 25 26 27 28 29 30 31
        page 31 1
        page 【　見知らぬ女性　】 2
        page hero 1
        page 33 1
        page hero 1
        page 33 1
        page 33 1
        set 10706=1
        choose 2 [16 16]
        set 10705=1
    )"},
    {"listens gladly, nobody with a page picked", "messSelectStart 1; chrRnd 23", "", R"(
        playMidi 109 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　見知らぬ女性　】 1 (group) "ねえ、そこの皆さん。腕が立ちそうね。"
        choose 3 [18 18 18]
        playMidi 3 0
        page hero 1
        chrRnd 21 25 26 27 28 29 30 31
        page 【　見知らぬ女性　】 2
        page hero 1
        page 33 1
        page hero 1
        page 33 1
        page 33 1
        set 10706=1
        choose 2 [16 16]
        set 10705=1
    )"},
    {"listens warily", "messSelectStart 2", "", R"(
        playMidi 109 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　見知らぬ女性　】 1 (group) "ねえ、そこの皆さん。腕が立ちそうね。"
        choose 3 [18 18 18]
        playMidi 3 0
        page hero 1
        page 【　見知らぬ女性　】 1
        page 【　見知らぬ女性　】 2
        page hero 1
        page 33 1
        page hero 1
        page 33 1
        page 33 1
        set 10706=1
        choose 2 [16 16]
        set 10705=1
    )"},
    {"refuses to listen", "messSelectStart 3", "", R"(
        playMidi 109 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　見知らぬ女性　】 1 (group) "ねえ、そこの皆さん。腕が立ちそうね。"
        choose 3 [18 18 18]
        page hero 1
        page 【　見知らぬ女性　】 1
        page 【　見知らぬ女性　】 1
        set 10705=1
    )"},
    {"no answer or out of range: only the flag", "", "", R"(
        playMidi 109 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　見知らぬ女性　】 1 (group) "ねえ、そこの皆さん。腕が立ちそうね。"
        choose 3 [18 18 18]
        set 10705=1
    )"},
    {"Any other state only starts the music", "", "10702=2", R"(
        playMidi 109 0
    )"},
    {"The hero comes to the client and accepts", "messSelectStart 1", "10702=1", R"(
        playMidi 109 0
        playMidi 3 0
        page hero 1
        page hero 1
        page 33 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 33 1 (group) "あなたたちが引き受けてくれるのね。"
        page hero 1
        page 33 1
        page 33 1
        set 10705=1
        page hero 1
        page 33 1
        page hero 1
        page 33 1
        page 33 1
        set 10706=1
        choose 2 [16 16]
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "分かった、俺たちが引き受けよう。"
        page 33 1
        mapJump 408 2
        page partyParameter 1
        addParty 13
        page 33 1
        set 10700=1
        startScenario 700
        set 701=700
        setDestination 10300
    )"},
    {"The continuation makes its own abort test", "playMidi 0 0 {650=1}; messSelectStart 2", "", R"(
        playMidi 109 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　見知らぬ女性　】 1 (group) "ねえ、そこの皆さん。腕が立ちそうね。"
        choose 3 [18 18 18]
        playMidi 3 0
        page hero 1
        page 【　見知らぬ女性　】 1
        page 【　見知らぬ女性　】 2
        set 10705=1
    )"},
};

// There are three choices, each fed in order by one messSelectStart value. After the first,
// answers 1 and 2 add six entries and answer 3 adds five. After the second, answers 1, 2 and 3 add
// seven, three and six entries. After the third, they add two, five and seven. The out-of-range
// values 0, 4 and -1 add nothing after any choice. Every case still ends with addParty 3, 701 set
// to 702, 10710 set and destination 22800, so these closing steps do not hang on any answer.
const vrtest::SceneCase kC1scene07_06[] = {
    {"the first answer to each choice", "messSelectStart 1 1 1", "", R"(
        playMidi 109 0
        page 33 1
        page 33 1
        page innkeeper 1
        page innkeeper 1
        mapJump 302 2
        page innkeeperWife 1
        mapJump 302 3
        page innkeeper 1
        page hero 1
        mapJump 302 4
        page innkeeper 1
        page innkeeper 1
        mapJump 302 3
        page innkeeper 1
        page 【　少女の声　】 1
        mapJump 302 5
        stopMidi 0
        playMidi 12 0
        page soundEffect 1
        page innkeeper 1
        page 【　少女の声　】 1
        page innkeeper 1
        page 【　少女の声　】 1
        page soundEffect 1
        page innkeeper 1
        page 【　少女の声　】 1
        page hero 1
        page innkeeper 1
        page hero 1
        page innkeeper 1
        page 【　少女の声　】 1
        page soundEffect 1
        mapJump 302 6
        drawEV 70 1 1
        page soundEffect 1
        page 【　少女　】 1
        page hero 1
        page 【　少女　】 1
        s302so001 7
        clearCG 1
        mapJump 302 24
        page innkeeperWife 1
        mapJump 302 25
        page 【　少女　】 1
        mapJump 302 8
        drawBU 3 3 1 1
        page 【　少女　】 1
        page hero 1
        page 【　少女　】 1
        page hero 1
        page 【　少女　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　少女　】 1
        page hero 1
        page 【　少女　】 1
        page hero 1
        page 【　少女　】 1
        page innkeeperWife 1
        drawBU 3 1 1 1
        page 23 1
        page innkeeper 1
        page hero 1
        choose 3 [24 24 24]
        page hero 1
        page hero 1
        page 23 1
        drawBU 3 3 1 1
        page 23 1
        page 23 1
        page hero 1
        page innkeeper 1
        page hero 1
        drawBU 3 1 1 1
        page 23 1
        page innkeeper 1
        drawBU 3 3 1 1
        page 23 1
        page 33 1
        drawBU 3 1 1 1
        page 23 1
        page innkeeper 1
        drawBU 3 2 1 1
        page 23 1
        choose 3 [20 20 20]
        page hero 1
        page 23 1
        clearCG 1
        mapJump 302 9
        page partyParameter 1
        addParty 3
        set 701=702
        set 10710=1
        setDestination 22800
    )"},
    {"the second answer to each choice", "messSelectStart 2 2 2", "", R"(
        playMidi 109 0
        page 33 1
        page 33 1
        page innkeeper 1
        page innkeeper 1
        mapJump 302 2
        page innkeeperWife 1
        mapJump 302 3
        page innkeeper 1
        page hero 1
        mapJump 302 4
        page innkeeper 1
        page innkeeper 1
        mapJump 302 3
        page innkeeper 1
        page 【　少女の声　】 1
        mapJump 302 5
        stopMidi 0
        playMidi 12 0
        page soundEffect 1
        page innkeeper 1
        page 【　少女の声　】 1
        page innkeeper 1
        page 【　少女の声　】 1
        page soundEffect 1
        page innkeeper 1
        page 【　少女の声　】 1
        page hero 1
        page innkeeper 1
        page hero 1
        page innkeeper 1
        page 【　少女の声　】 1
        page soundEffect 1
        mapJump 302 6
        drawEV 70 1 1
        page soundEffect 1
        page 【　少女　】 1
        page hero 1
        page 【　少女　】 1
        s302so001 7
        clearCG 1
        mapJump 302 24
        page innkeeperWife 1
        mapJump 302 25
        page 【　少女　】 1
        mapJump 302 8
        drawBU 3 3 1 1
        page 【　少女　】 1
        page hero 1
        page 【　少女　】 1
        page hero 1
        page 【　少女　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　少女　】 1
        page hero 1
        page 【　少女　】 1
        page hero 1
        page 【　少女　】 1
        page innkeeperWife 1
        drawBU 3 1 1 1
        page 23 1
        page innkeeper 1
        page hero 1
        choose 3 [24 24 24]
        page hero 1
        page hero 1
        page 23 1
        page innkeeper 1
        page hero 1
        drawBU 3 1 1 1
        page 23 1
        page innkeeper 1
        drawBU 3 3 1 1
        page 23 1
        page 33 1
        drawBU 3 1 1 1
        page 23 1
        page innkeeper 1
        drawBU 3 2 1 1
        page 23 1
        choose 3 [20 20 20]
        page hero 1
        page hero 1
        drawBU 3 1 1 1
        page 23 1
        page 23 1
        clearCG 1
        mapJump 302 9
        page partyParameter 1
        addParty 3
        set 701=702
        set 10710=1
        setDestination 22800
    )"},
    {"the third answer to each choice", "messSelectStart 3 3 3", "", R"(
        playMidi 109 0
        page 33 1
        page 33 1
        page innkeeper 1
        page innkeeper 1
        mapJump 302 2
        page innkeeperWife 1
        mapJump 302 3
        page innkeeper 1
        page hero 1
        mapJump 302 4
        page innkeeper 1
        page innkeeper 1
        mapJump 302 3
        page innkeeper 1
        page 【　少女の声　】 1
        mapJump 302 5
        stopMidi 0
        playMidi 12 0
        page soundEffect 1
        page innkeeper 1
        page 【　少女の声　】 1
        page innkeeper 1
        page 【　少女の声　】 1
        page soundEffect 1
        page innkeeper 1
        page 【　少女の声　】 1
        page hero 1
        page innkeeper 1
        page hero 1
        page innkeeper 1
        page 【　少女の声　】 1
        page soundEffect 1
        mapJump 302 6
        drawEV 70 1 1
        page soundEffect 1
        page 【　少女　】 1
        page hero 1
        page 【　少女　】 1
        s302so001 7
        clearCG 1
        mapJump 302 24
        page innkeeperWife 1
        mapJump 302 25
        page 【　少女　】 1
        mapJump 302 8
        drawBU 3 3 1 1
        page 【　少女　】 1
        page hero 1
        page 【　少女　】 1
        page hero 1
        page 【　少女　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　少女　】 1
        page hero 1
        page 【　少女　】 1
        page hero 1
        page innkeeperWife 1
        drawBU 3 1 1 1
        page 23 1
        page innkeeper 1
        page hero 1
        choose 3 [24 24 24]
        page hero 1
        drawBU 3 3 1 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page innkeeper 1
        page hero 1
        drawBU 3 1 1 1
        page 23 1
        page innkeeper 1
        drawBU 3 3 1 1
        page 23 1
        page 33 1
        drawBU 3 1 1 1
        page 23 1
        page innkeeper 1
        drawBU 3 2 1 1
        page 23 1
        choose 3 [20 20 20]
        page hero 1
        drawBU 3 3 1 1
        page 23 1
        page 23 1
        page hero 1
        page 23 1
        page 33 1
        clearCG 1
        mapJump 302 9
        page partyParameter 1
        addParty 3
        set 701=702
        set 10710=1
        setDestination 22800
    )"},
    {"answers out of range: no pages of the choices", "messSelectStart 0 4 -1", "", R"(
        playMidi 109 0
        page 33 1
        page 33 1
        page innkeeper 1
        page innkeeper 1
        mapJump 302 2
        page innkeeperWife 1
        mapJump 302 3
        page innkeeper 1
        page hero 1
        mapJump 302 4
        page innkeeper 1
        page innkeeper 1
        mapJump 302 3
        page innkeeper 1
        page 【　少女の声　】 1
        mapJump 302 5
        stopMidi 0
        playMidi 12 0
        page soundEffect 1
        page innkeeper 1
        page 【　少女の声　】 1
        page innkeeper 1
        page 【　少女の声　】 1
        page soundEffect 1
        page innkeeper 1
        page 【　少女の声　】 1
        page hero 1
        page innkeeper 1
        page hero 1
        page innkeeper 1
        page 【　少女の声　】 1
        page soundEffect 1
        mapJump 302 6
        drawEV 70 1 1
        page soundEffect 1
        page 【　少女　】 1
        page hero 1
        page 【　少女　】 1
        s302so001 7
        clearCG 1
        mapJump 302 24
        page innkeeperWife 1
        mapJump 302 25
        page 【　少女　】 1
        mapJump 302 8
        drawBU 3 3 1 1
        page 【　少女　】 1
        page hero 1
        page 【　少女　】 1
        page hero 1
        page 【　少女　】 1
        choose 3 [24 24 24]
        page innkeeperWife 1
        drawBU 3 1 1 1
        page 23 1
        page innkeeper 1
        page hero 1
        choose 3 [24 24 24]
        page innkeeper 1
        page hero 1
        drawBU 3 1 1 1
        page 23 1
        page innkeeper 1
        drawBU 3 3 1 1
        page 23 1
        page 33 1
        drawBU 3 1 1 1
        page 23 1
        page innkeeper 1
        drawBU 3 2 1 1
        page 23 1
        choose 3 [20 20 20]
        clearCG 1
        mapJump 302 9
        page partyParameter 1
        addParty 3
        set 701=702
        set 10710=1
        setDestination 22800
    )"},
};

// Every case sets 10706 before the two-way choice. Answer 1 accepts: an isAlone-tested group line,
// mapJump 408 2 and addParty 13, then 10700 set, scenario 700 started, 701 set to 700 and
// destination 10300. The page just before 10700 is 21's second page only when 10021 is exactly 1.
// With 10021 at 2 or unset it is the client's page. Answer 2 adds two pages and sets nothing.
// Answer 3 or no answer adds nothing after the choice. Slot 2 runs these same pages, so its traces
// repeat them.
const vrtest::SceneCase kC1scene07_03[] = {
    {"accepted, 21 in the party: her last page", "messSelectStart 1", "10021=1", R"(
        page hero 1
        page 33 1
        page hero 1
        page 33 1
        page 33 1
        set 10706=1
        choose 2 [16 16]
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "分かった、俺たちが引き受けよう。"
        page 33 1
        mapJump 408 2
        page partyParameter 1
        addParty 13
        page 21 2
        set 10700=1
        startScenario 700
        set 701=700
        setDestination 10300
    )"},
    {"accepted without 21: the client's last page", "messSelectStart 1", "", R"(
        page hero 1
        page 33 1
        page hero 1
        page 33 1
        page 33 1
        set 10706=1
        choose 2 [16 16]
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "分かった、俺たちが引き受けよう。"
        page 33 1
        mapJump 408 2
        page partyParameter 1
        addParty 13
        page 33 1
        set 10700=1
        startScenario 700
        set 701=700
        setDestination 10300
    )"},
    {"accepted, 21's register 2: the client's last page", "messSelectStart 1", "10021=2", R"(
        page hero 1
        page 33 1
        page hero 1
        page 33 1
        page 33 1
        set 10706=1
        choose 2 [16 16]
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "分かった、俺たちが引き受けよう。"
        page 33 1
        mapJump 408 2
        page partyParameter 1
        addParty 13
        page 33 1
        set 10700=1
        startScenario 700
        set 701=700
        setDestination 10300
    )"},
    {"declined: he wants time to think", "messSelectStart 2", "10021=1", R"(
        page hero 1
        page 33 1
        page hero 1
        page 33 1
        page 33 1
        set 10706=1
        choose 2 [16 16]
        page hero 1
        page 33 1
    )"},
    {"answer out of range: nothing after the choice", "messSelectStart 3", "10021=1", R"(
        page hero 1
        page 33 1
        page hero 1
        page 33 1
        page 33 1
        set 10706=1
        choose 2 [16 16]
    )"},
    {"no answer: nothing after the choice", "", "", R"(
        page hero 1
        page 33 1
        page hero 1
        page 33 1
        page 33 1
        set 10706=1
        choose 2 [16 16]
    )"},
};

// There are two draws: the first from 21 and 24 to 31, the second from the same list without 24. A
// hit shows that member's page, then the client's. A miss in the first draw shows the hero's
// isAlone-tested group line; a miss in the second shows his plain page. So chrRnd 21 24 gives 21,
// then the hero, because 24 is not in the second list. chrRnd 23 scripts only the first draw, and
// the unscripted second draw misses just like 0. 10707 is set in every case.
const vrtest::SceneCase kC1scene07_05[] = {
    {"24 then 25 picked", "chrRnd 24 25", "", R"(
        page 33 1
        page 33 1
        page hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 24 1
        page 33 1
        chrRnd 21 25 26 27 28 29 30 31
        page 25 1
        page 33 1
        page hero 1
        set 10707=1
    )"},
    {"21 then 24 picked: the hero's page second", "chrRnd 21 24", "", R"(
        page 33 1
        page 33 1
        page hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 21 1
        page 33 1
        chrRnd 21 25 26 27 28 29 30 31
        page hero 1
        page 33 1
        page hero 1
        set 10707=1
    )"},
    {"31 picked twice", "chrRnd 31 31", "", R"(
        page 33 1
        page 33 1
        page hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 31 1
        page 33 1
        chrRnd 21 25 26 27 28 29 30 31
        page 31 1
        page 33 1
        page hero 1
        set 10707=1
    )"},
    {"23 then nobody picked: the hero's pages", "chrRnd 23", "", R"(
        page 33 1
        page 33 1
        page hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "それじゃ探しようがないぞ。"
        page 33 1
        chrRnd 21 25 26 27 28 29 30 31
        page hero 1
        page 33 1
        page hero 1
        set 10707=1
    )"},
    {"nobody then 21 picked", "chrRnd 0 21", "", R"(
        page 33 1
        page 33 1
        page hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "それじゃ探しようがないぞ。"
        page 33 1
        chrRnd 21 25 26 27 28 29 30 31
        page 21 1
        page 33 1
        page hero 1
        set 10707=1
    )"},
};

// One draw from 21 and 25 to 31 follows five fixed pages. 21 adds a second guide page, and 29 adds
// a hero page before the guide's. 25 and 30 go straight to her. 24 is outside the list, so no
// input and chrRnd 24 share one expected trace. The two variants are split by the bar in the input
// string. 10713 is set in every case.
const vrtest::SceneCase kC1scene07_07[] = {
    {"21 picked: she and the guide", "chrRnd 21", "", R"(
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 2
        chrRnd 21 25 26 27 28 29 30 31
        page 21 1
        page 23 1
        page 23 1
        set 10713=1
    )"},
    {"29 picked: she and the hero", "chrRnd 29", "", R"(
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 2
        chrRnd 21 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 23 1
        set 10713=1
    )"},
    {"25 picked", "chrRnd 25", "", R"(
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 2
        chrRnd 21 25 26 27 28 29 30 31
        page 25 1
        page 23 1
        set 10713=1
    )"},
    {"30 picked", "chrRnd 30", "", R"(
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 2
        chrRnd 21 25 26 27 28 29 30 31
        page 30 1
        page 23 1
        set 10713=1
    )"},
    {"nobody or 24 picked: the hero's page", " | chrRnd 24", "", R"(
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 2
        chrRnd 21 25 26 27 28 29 30 31
        page hero 1
        page 23 1
        set 10713=1
    )"},
};

// Any nonzero 10702, here 1, 2 and -1, gives the one-page reminder. With 10702 unset the
// seven-page offer runs and ends by setting 10702 to 1, so a later run gets the reminder. Setting
// 10706 leaves the trace unchanged, because the trace names only the speaker. The wording of the
// hero's line is checked by the separate test at the end of this file.
const vrtest::SceneCase kC1scene07_01[] = {
    {"the offer heard: the reminder", "", "10702=1", R"(
        playMidi 108 0
        page tavernMaster 1
    )"},
    {"flag 2: the reminder", "", "10702=2", R"(
        playMidi 108 0
        page tavernMaster 1
    )"},
    {"flag -1: the reminder", "", "10702=-1", R"(
        playMidi 108 0
        page tavernMaster 1
    )"},
    {"the offer, the client not met yet", "", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 10702=1
    )"},
    {"the offer, the client met", "", "10706=1", R"(
        playMidi 108 0
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 10702=1
    )"},
};

// Each test runs every case of one table against its scene with chap01test::kForm and compares
// each run's trace with the case's expected text.
TEST(Chap01Scenes, c1scene07_02) { vrtest::expectCases(c1scene07_02, kC1scene07_02, chap01test::kForm); }
TEST(Chap01Scenes, c1scene07_06) { vrtest::expectCases(c1scene07_06, kC1scene07_06, chap01test::kForm); }
// Slot 3 is also reached from slot 2, so any change to its pages shows up in both the slot-2 and
// slot-3 tables.
TEST(Chap01Scenes, c1scene07_03) { vrtest::expectCases(c1scene07_03, kC1scene07_03, chap01test::kForm); }
TEST(Chap01Scenes, c1scene07_05) { vrtest::expectCases(c1scene07_05, kC1scene07_05, chap01test::kForm); }
TEST(Chap01Scenes, c1scene07_07) { vrtest::expectCases(c1scene07_07, kC1scene07_07, chap01test::kForm); }
// Slot 1 also has its own test below, because its two cases with and without 10706 expect the same
// trace.
TEST(Chap01Scenes, c1scene07_01) { vrtest::expectCases(c1scene07_01, kC1scene07_01, chap01test::kForm); }

// The hero's second line of the offer is worded by register 10706 (has he
// met the client?), not by an alone test, so the trace cannot show which
// wording he took: the two runs must differ in that line and no other.
TEST(Chap01Scenario07Slot1Scenes, TheHerosQuestionIsWordedByWhetherHeHasMetTheClient)
{
    // Holds one list of line strings per value of 10706, indexed by that value: lines[0] for not
    // met and lines[1] for met.
    std::vector<std::string> lines[2];
    // met serves both as the index into lines and as the value written to register 10706.
    for (int met : {0, 1}) {
        // A new rig per pass means each run starts with only 10706 preset. The offer path needs
        // 10702 unset, and the run itself sets 10702 to 1, so sharing a rig could turn the second
        // run into the one-page reminder.
        vrtest::SceneRig rig;
        // Written before run, so the scene reads the value when it words the hero's line.
        rig.reg(10706) = met;
        // The raw calls are scanned instead of a trace string, because the table traces name only
        // the speaker. at(4) takes the fifth string argument and throws std::out_of_range if a
        // call has fewer, which fails the test instead of reading past the end.
        for (const vrtest::ResidentCall& call : rig.run(c1scene07_01, vrtest::TraceForm{}).calls)
            if (call.name == "takeCharaTalkMess")
                lines[met].push_back(call.strArgs.at(4));
    }
    // Seven matches the seven pages of the offer case. ASSERT stops here on a mismatch, so the
    // loop never indexes past either list.
    ASSERT_EQ(lines[0].size(), 7u);
    // Checked separately from the met run, so a failure shows which run lost or gained a line.
    ASSERT_EQ(lines[1].size(), 7u);
    // Index 5 is the second hero page in the order tavernMaster, tavernMaster, tavernMaster, hero,
    // tavernMaster, hero, tavernMaster. That pair must differ, and every other pair must match,
    // including the first hero line at index 3. The streamed index names the failing line.
    for (std::size_t n = 0; n < 7; ++n)
        EXPECT_EQ(lines[0][n] != lines[1][n], n == 5) << "line " << n;
}

} // namespace
