// Scenario 3, slots 1 to 6: the tavern master's word, the merchant's
// request in its three forms with every answer, and the arrival at the
// village with its reward and invitation.
#include <gtest/gtest.h>

#include "chap01_cases.h"

namespace {

// Rows for c1scene03_05, each holding a case name, semicolon-separated results handed to commands
// such as messSelectStart and chrRnd, space-separated variable=value presets, and the whole
// expected command trace. Every row shares the prefix through choose 2 [18 18], so 10305=1 and
// addGold 300 come before any answer. Every row also shares the three-line suffix from mapJump 45
// 3. With no answer nothing lies between the two and 10306 stays unset. Answer 1 puts one hero
// page and one merchant page before set 10306=1; answer 2 puts those pages, then chrRnd over nine
// ids and a block for the id drawn, before it.
const vrtest::SceneCase kC1scene03_05[] = {
    {"no answer: no stay flag", "", "", R"(
        mapJump 45 1
        playMidi 102 0
        page merchant 1
        page merchant 1
        page parameter 1
        set 10305=1
        addGold 300
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page merchant 1 (group) "皆さんのおかげで助かりました。"
        page hero 1
        page merchant 1
        page merchant 1
        choose 2 [18 18]
        mapJump 45 3
        set 701=302
        mapShow 69 6 20 1 0 0 0 2
    )"},
    {"21's register at 2: she does not speak first", "", "10021=2", R"(
        mapJump 45 1
        playMidi 102 0
        page merchant 1
        page merchant 1
        page parameter 1
        set 10305=1
        addGold 300
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page merchant 1 (group) "皆さんのおかげで助かりました。"
        page hero 1
        page merchant 1
        page merchant 1
        choose 2 [18 18]
        mapJump 45 3
        set 701=302
        mapShow 69 6 20 1 0 0 0 2
    )"},
    {"21 in the party speaks first, no answer", "", "10021=1", R"(
        mapJump 45 1
        playMidi 102 0
        page merchant 1
        page merchant 1
        page parameter 1
        set 10305=1
        addGold 300
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page merchant 1 (group) "皆さんのおかげで助かりました。"
        page hero 1
        page merchant 1
        page merchant 1
        page 21 1
        choose 2 [18 18]
        mapJump 45 3
        set 701=302
        mapShow 69 6 20 1 0 0 0 2
    )"},
    {"staying at the church", "messSelectStart 1", "", R"(
        mapJump 45 1
        playMidi 102 0
        page merchant 1
        page merchant 1
        page parameter 1
        set 10305=1
        addGold 300
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page merchant 1 (group) "皆さんのおかげで助かりました。"
        page hero 1
        page merchant 1
        page merchant 1
        choose 2 [18 18]
        page hero 1
        page merchant 1
        set 10306=1
        mapJump 45 3
        set 701=302
        mapShow 69 6 20 1 0 0 0 2
    )"},
    {"declined, 21 picked", "messSelectStart 2; chrRnd 21", "", R"(
        mapJump 45 1
        playMidi 102 0
        page merchant 1
        page merchant 1
        page parameter 1
        set 10305=1
        addGold 300
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page merchant 1 (group) "皆さんのおかげで助かりました。"
        page hero 1
        page merchant 1
        page merchant 1
        choose 2 [18 18]
        page hero 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page 21 1
        page merchant 1
        page hero 1
        page merchant 1
        set 10306=1
        mapJump 45 3
        set 701=302
        mapShow 69 6 20 1 0 0 0 2
    )"},
    {"declined, 23 picked", "messSelectStart 2; chrRnd 23", "", R"(
        mapJump 45 1
        playMidi 102 0
        page merchant 1
        page merchant 1
        page parameter 1
        set 10305=1
        addGold 300
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page merchant 1 (group) "皆さんのおかげで助かりました。"
        page hero 1
        page merchant 1
        page merchant 1
        choose 2 [18 18]
        page hero 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        page merchant 1
        page merchant 1
        page 23 1
        page merchant 1
        page hero 1
        page merchant 1
        set 10306=1
        mapJump 45 3
        set 701=302
        mapShow 69 6 20 1 0 0 0 2
    )"},
    {"declined, 25 picked, flag 10506 not set", "messSelectStart 2; chrRnd 25", "", R"(
        mapJump 45 1
        playMidi 102 0
        page merchant 1
        page merchant 1
        page parameter 1
        set 10305=1
        addGold 300
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page merchant 1 (group) "皆さんのおかげで助かりました。"
        page hero 1
        page merchant 1
        page merchant 1
        choose 2 [18 18]
        page hero 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        page merchant 1
        page hero 1
        page merchant 1
        set 10306=1
        mapJump 45 3
        set 701=302
        mapShow 69 6 20 1 0 0 0 2
    )"},
    {"declined, 25 picked, flag 10506 at 2: her page only", "messSelectStart 2; chrRnd 25", "10506=2", R"(
        mapJump 45 1
        playMidi 102 0
        page merchant 1
        page merchant 1
        page parameter 1
        set 10305=1
        addGold 300
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page merchant 1 (group) "皆さんのおかげで助かりました。"
        page hero 1
        page merchant 1
        page merchant 1
        choose 2 [18 18]
        page hero 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        page merchant 1
        page hero 1
        page merchant 1
        set 10306=1
        mapJump 45 3
        set 701=302
        mapShow 69 6 20 1 0 0 0 2
    )"},
    {"declined, 25 picked, flag 10506 set", "messSelectStart 2; chrRnd 25", "10506=1", R"(
        mapJump 45 1
        playMidi 102 0
        page merchant 1
        page merchant 1
        page parameter 1
        set 10305=1
        addGold 300
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page merchant 1 (group) "皆さんのおかげで助かりました。"
        page hero 1
        page merchant 1
        page merchant 1
        choose 2 [18 18]
        page hero 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        set 10306=1
        mapJump 45 3
        set 701=302
        mapShow 69 6 20 1 0 0 0 2
    )"},
    {"declined, 26 picked", "messSelectStart 2; chrRnd 26", "", R"(
        mapJump 45 1
        playMidi 102 0
        page merchant 1
        page merchant 1
        page parameter 1
        set 10305=1
        addGold 300
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page merchant 1 (group) "皆さんのおかげで助かりました。"
        page hero 1
        page merchant 1
        page merchant 1
        choose 2 [18 18]
        page hero 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        set 10306=1
        mapJump 45 3
        set 701=302
        mapShow 69 6 20 1 0 0 0 2
    )"},
    {"declined, 27 picked", "messSelectStart 2; chrRnd 27", "", R"(
        mapJump 45 1
        playMidi 102 0
        page merchant 1
        page merchant 1
        page parameter 1
        set 10305=1
        addGold 300
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page merchant 1 (group) "皆さんのおかげで助かりました。"
        page hero 1
        page merchant 1
        page merchant 1
        choose 2 [18 18]
        page hero 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 27 1
        page merchant 1
        page hero 1
        page merchant 1
        set 10306=1
        mapJump 45 3
        set 701=302
        mapShow 69 6 20 1 0 0 0 2
    )"},
    {"declined, 28 picked", "messSelectStart 2; chrRnd 28", "", R"(
        mapJump 45 1
        playMidi 102 0
        page merchant 1
        page merchant 1
        page parameter 1
        set 10305=1
        addGold 300
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page merchant 1 (group) "皆さんのおかげで助かりました。"
        page hero 1
        page merchant 1
        page merchant 1
        choose 2 [18 18]
        page hero 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 28 1
        page merchant 1
        page hero 1
        page merchant 1
        set 10306=1
        mapJump 45 3
        set 701=302
        mapShow 69 6 20 1 0 0 0 2
    )"},
    {"declined, 29 picked", "messSelectStart 2; chrRnd 29", "", R"(
        mapJump 45 1
        playMidi 102 0
        page merchant 1
        page merchant 1
        page parameter 1
        set 10305=1
        addGold 300
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page merchant 1 (group) "皆さんのおかげで助かりました。"
        page hero 1
        page merchant 1
        page merchant 1
        choose 2 [18 18]
        page hero 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 29 1
        page merchant 1
        page hero 1
        page merchant 1
        set 10306=1
        mapJump 45 3
        set 701=302
        mapShow 69 6 20 1 0 0 0 2
    )"},
    {"declined, 30 picked, 31 not in the party", "messSelectStart 2; chrRnd 30", "", R"(
        mapJump 45 1
        playMidi 102 0
        page merchant 1
        page merchant 1
        page parameter 1
        set 10305=1
        addGold 300
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page merchant 1 (group) "皆さんのおかげで助かりました。"
        page hero 1
        page merchant 1
        page merchant 1
        choose 2 [18 18]
        page hero 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page merchant 1
        page merchant 1
        page hero 1
        page merchant 1
        set 10306=1
        mapJump 45 3
        set 701=302
        mapShow 69 6 20 1 0 0 0 2
    )"},
    {"declined, 30 picked, 31 in the party", "messSelectStart 2; chrRnd 30", "10031=1", R"(
        mapJump 45 1
        playMidi 102 0
        page merchant 1
        page merchant 1
        page parameter 1
        set 10305=1
        addGold 300
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page merchant 1 (group) "皆さんのおかげで助かりました。"
        page hero 1
        page merchant 1
        page merchant 1
        choose 2 [18 18]
        page hero 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page merchant 1
        page 31 1
        page merchant 1
        page 31 1
        page merchant 1
        page hero 1
        page merchant 1
        set 10306=1
        mapJump 45 3
        set 701=302
        mapShow 69 6 20 1 0 0 0 2
    )"},
    {"declined, 31 picked", "messSelectStart 2; chrRnd 31", "", R"(
        mapJump 45 1
        playMidi 102 0
        page merchant 1
        page merchant 1
        page parameter 1
        set 10305=1
        addGold 300
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page merchant 1 (group) "皆さんのおかげで助かりました。"
        page hero 1
        page merchant 1
        page merchant 1
        choose 2 [18 18]
        page hero 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page merchant 1
        page 31 1
        page merchant 1
        page hero 1
        page merchant 1
        set 10306=1
        mapJump 45 3
        set 701=302
        mapShow 69 6 20 1 0 0 0 2
    )"},
    {"declined, 22 picked: the default", "messSelectStart 2; chrRnd 22", "", R"(
        mapJump 45 1
        playMidi 102 0
        page merchant 1
        page merchant 1
        page parameter 1
        set 10305=1
        addGold 300
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page merchant 1 (group) "皆さんのおかげで助かりました。"
        page hero 1
        page merchant 1
        page merchant 1
        choose 2 [18 18]
        page hero 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page merchant 1
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        set 10306=1
        mapJump 45 3
        set 701=302
        mapShow 69 6 20 1 0 0 0 2
    )"},
};

const vrtest::SceneCase kC1scene03_02[] = {
    {"merchant first, the hero busy", "", "702=0", R"(
        playMidi 109 0
        page 【　商人　】 1
        page hero 1
        page 【　商人　】 1
        page hero 1
        page 【　商人　】 2
        page 【　商人　】 1
        set 10304=1
        page hero 1
        page 【　商人　】 1
    )"},
    {"merchant first, accepted", "messSelectStart 1", "", R"(
        playMidi 109 0
        page 【　商人　】 1
        page hero 1
        page 【　商人　】 1
        page hero 1
        page 【　商人　】 2
        page 【　商人　】 1
        set 10304=1
        choose 2 [22 22]
        page hero 1
        page 【　商人　】 1
        page 【　商人　】 1
        page merchant 1
        mapJump 411 1
        page partyParameter 1
        page merchant 1
        addParty 12
        set 10300=1
        startScenario 300
        set 701=300
        setDestination 11500
    )"},
    {"merchant first, declined in company, 27 picked", "messSelectStart 2; chrRnd 27", "", R"(
        playMidi 109 0
        page 【　商人　】 1
        page hero 1
        page 【　商人　】 1
        page hero 1
        page 【　商人　】 2
        page 【　商人　】 1
        set 10304=1
        choose 2 [22 22]
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 27 1
        page 【　商人　】 1
        page 【　商人　】 1
        addHurt 0 1
    )"},
    {"merchant first, declined, 24 has no word", "messSelectStart 2; chrRnd 24", "", R"(
        playMidi 109 0
        page 【　商人　】 1
        page hero 1
        page 【　商人　】 1
        page hero 1
        page 【　商人　】 2
        page 【　商人　】 1
        set 10304=1
        choose 2 [22 22]
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 【　商人　】 1
        page 【　商人　】 1
        addHurt 0 1
    )"},
    {"merchant first, declined alone", "messSelectStart 2; isAlone 1", "", R"(
        playMidi 109 0
        page 【　商人　】 1
        page hero 1
        page 【　商人　】 1
        page hero 1
        page 【　商人　】 2
        page 【　商人　】 1
        set 10304=1
        choose 2 [22 22]
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page 【　商人　】 1
        page 【　商人　】 1
        addHurt 0 1
    )"},
    {"merchant first, no answer", "", "", R"(
        playMidi 109 0
        page 【　商人　】 1
        page hero 1
        page 【　商人　】 1
        page hero 1
        page 【　商人　】 2
        page 【　商人　】 1
        set 10304=1
        choose 2 [22 22]
    )"},
    {"on the tavern's word, the hero busy", "", "702=0 10302=1", R"(
        playMidi 109 0
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 2
        set 10304=1
        page hero 1
        page merchant 1
    )"},
    {"on the tavern's word, accepted", "messSelectStart 1", "10302=1", R"(
        playMidi 109 0
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 2
        set 10304=1
        choose 2 [24 24]
        page hero 1
        page merchant 1
        page merchant 1
        mapJump 411 1
        page partyParameter 1
        page merchant 1
        addParty 12
        set 10300=1
        startScenario 300
        set 701=300
        setDestination 11500
    )"},
    {"on the tavern's word, declined in company, 31 picked", "messSelectStart 2; chrRnd 31", "10302=1", R"(
        playMidi 109 0
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 2
        set 10304=1
        choose 2 [24 24]
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page merchant 1
        addHurt 0 1
    )"},
    {"on the tavern's word, declined alone by answer 5", "messSelectStart 2; isAlone 5", "10302=1", R"(
        playMidi 109 0
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 2
        set 10304=1
        choose 2 [24 24]
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page merchant 1
        addHurt 0 1
    )"},
    {"on the tavern's word, answer 3", "messSelectStart 3", "10302=1", R"(
        playMidi 109 0
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 2
        set 10304=1
        choose 2 [24 24]
    )"},
    {"asked before, the hero busy", "", "702=0 10304=1", R"(
        playMidi 109 0
        page hero 1
        page 【　商人　】 1
    )"},
    {"never asked, flag 10302 at 2: nothing", "", "10302=2", R"(
        playMidi 109 0
    )"},
    {"asked before, flag 10304 at 2: nothing", "", "10304=2", R"(
        playMidi 109 0
    )"},
    {"asked before, accepted in company, 21 picked", "messSelectStart 1; chrRnd 21", "10302=1 10304=1", R"(
        playMidi 109 0
        page merchant 1
        choose 2 [24 24]
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        mapJump 411 1
        page partyParameter 1
        page merchant 1
        addParty 12
        set 10300=1
        startScenario 300
        set 701=300
        setDestination 11500
    )"},
    {"asked before, accepted alone", "messSelectStart 1; isAlone 1", "10304=1", R"(
        playMidi 109 0
        page merchant 1
        choose 2 [24 24]
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        mapJump 411 1
        page partyParameter 1
        page merchant 1
        addParty 12
        set 10300=1
        startScenario 300
        set 701=300
        setDestination 11500
    )"},
    {"asked before, declined at no cost", "messSelectStart 2", "10304=1", R"(
        playMidi 109 0
        page merchant 1
        choose 2 [24 24]
        page hero 1
        page merchant 1
    )"},
    {"asked before, answer -1", "messSelectStart -1", "10302=1 10304=1", R"(
        playMidi 109 0
        page merchant 1
        choose 2 [24 24]
    )"},
    {"on the tavern's word, declined, 21 picked", "messSelectStart 2; chrRnd 21", "10302=1", R"(
        playMidi 109 0
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 2
        set 10304=1
        choose 2 [24 24]
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page merchant 1
        addHurt 0 1
    )"},
    {"asked before, accepted, 21 picked", "messSelectStart 1; chrRnd 21", "10302=1 10304=1", R"(
        playMidi 109 0
        page merchant 1
        choose 2 [24 24]
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        mapJump 411 1
        page partyParameter 1
        page merchant 1
        addParty 12
        set 10300=1
        startScenario 300
        set 701=300
        setDestination 11500
    )"},
    {"on the tavern's word, declined, no companion's word", "messSelectStart 2 | messSelectStart 2; chrRnd -1 | messSelectStart 2; chrRnd 22 | messSelectStart 2; chrRnd 24", "10302=1", R"(
        playMidi 109 0
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 2
        set 10304=1
        choose 2 [24 24]
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 25 26 27 28 29 30 31
        page merchant 1
        addHurt 0 1
    )"},
    {"asked before, accepted, no companion's word", "messSelectStart 1 | messSelectStart 1; chrRnd -1 | messSelectStart 1; chrRnd 22 | messSelectStart 1; chrRnd 24", "10302=1 10304=1", R"(
        playMidi 109 0
        page merchant 1
        choose 2 [24 24]
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 25 26 27 28 29 30 31
        mapJump 411 1
        page partyParameter 1
        page merchant 1
        addParty 12
        set 10300=1
        startScenario 300
        set 701=300
        setDestination 11500
    )"},
    {"on the tavern's word, declined, 23 picked", "messSelectStart 2; chrRnd 23", "10302=1", R"(
        playMidi 109 0
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 2
        set 10304=1
        choose 2 [24 24]
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        page merchant 1
        addHurt 0 1
    )"},
    {"asked before, accepted, 23 picked", "messSelectStart 1; chrRnd 23", "10302=1 10304=1", R"(
        playMidi 109 0
        page merchant 1
        choose 2 [24 24]
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        mapJump 411 1
        page partyParameter 1
        page merchant 1
        addParty 12
        set 10300=1
        startScenario 300
        set 701=300
        setDestination 11500
    )"},
    {"on the tavern's word, declined, 25 picked", "messSelectStart 2; chrRnd 25", "10302=1", R"(
        playMidi 109 0
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 2
        set 10304=1
        choose 2 [24 24]
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        page merchant 1
        addHurt 0 1
    )"},
    {"asked before, accepted, 25 picked", "messSelectStart 1; chrRnd 25", "10302=1 10304=1", R"(
        playMidi 109 0
        page merchant 1
        choose 2 [24 24]
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        mapJump 411 1
        page partyParameter 1
        page merchant 1
        addParty 12
        set 10300=1
        startScenario 300
        set 701=300
        setDestination 11500
    )"},
    {"on the tavern's word, declined, 26 picked", "messSelectStart 2; chrRnd 26", "10302=1", R"(
        playMidi 109 0
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 2
        set 10304=1
        choose 2 [24 24]
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 26 1
        page merchant 1
        addHurt 0 1
    )"},
    {"asked before, accepted, 26 picked", "messSelectStart 1; chrRnd 26", "10302=1 10304=1", R"(
        playMidi 109 0
        page merchant 1
        choose 2 [24 24]
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 26 1
        mapJump 411 1
        page partyParameter 1
        page merchant 1
        addParty 12
        set 10300=1
        startScenario 300
        set 701=300
        setDestination 11500
    )"},
    {"on the tavern's word, declined, 27 picked", "messSelectStart 2; chrRnd 27", "10302=1", R"(
        playMidi 109 0
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 2
        set 10304=1
        choose 2 [24 24]
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 27 1
        page merchant 1
        addHurt 0 1
    )"},
    {"asked before, accepted, 27 picked", "messSelectStart 1; chrRnd 27", "10302=1 10304=1", R"(
        playMidi 109 0
        page merchant 1
        choose 2 [24 24]
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 27 1
        mapJump 411 1
        page partyParameter 1
        page merchant 1
        addParty 12
        set 10300=1
        startScenario 300
        set 701=300
        setDestination 11500
    )"},
    {"on the tavern's word, declined, 28 picked", "messSelectStart 2; chrRnd 28", "10302=1", R"(
        playMidi 109 0
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 2
        set 10304=1
        choose 2 [24 24]
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 28 1
        page merchant 1
        addHurt 0 1
    )"},
    {"asked before, accepted, 28 picked", "messSelectStart 1; chrRnd 28", "10302=1 10304=1", R"(
        playMidi 109 0
        page merchant 1
        choose 2 [24 24]
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 28 1
        mapJump 411 1
        page partyParameter 1
        page merchant 1
        addParty 12
        set 10300=1
        startScenario 300
        set 701=300
        setDestination 11500
    )"},
    {"on the tavern's word, declined, 29 picked", "messSelectStart 2; chrRnd 29", "10302=1", R"(
        playMidi 109 0
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 2
        set 10304=1
        choose 2 [24 24]
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 29 1
        page merchant 1
        addHurt 0 1
    )"},
    {"asked before, accepted, 29 picked", "messSelectStart 1; chrRnd 29", "10302=1 10304=1", R"(
        playMidi 109 0
        page merchant 1
        choose 2 [24 24]
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 29 1
        mapJump 411 1
        page partyParameter 1
        page merchant 1
        addParty 12
        set 10300=1
        startScenario 300
        set 701=300
        setDestination 11500
    )"},
    {"on the tavern's word, declined, 30 picked", "messSelectStart 2; chrRnd 30", "10302=1", R"(
        playMidi 109 0
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 2
        set 10304=1
        choose 2 [24 24]
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page merchant 1
        addHurt 0 1
    )"},
    {"asked before, accepted, 30 picked", "messSelectStart 1; chrRnd 30", "10302=1 10304=1", R"(
        playMidi 109 0
        page merchant 1
        choose 2 [24 24]
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        mapJump 411 1
        page partyParameter 1
        page merchant 1
        addParty 12
        set 10300=1
        startScenario 300
        set 701=300
        setDestination 11500
    )"},
    {"asked before, accepted, 31 picked", "messSelectStart 1; chrRnd 31", "10302=1 10304=1", R"(
        playMidi 109 0
        page merchant 1
        choose 2 [24 24]
        page hero 1
        page merchant 1
        page hero 1
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        mapJump 411 1
        page partyParameter 1
        page merchant 1
        addParty 12
        set 10300=1
        startScenario 300
        set 701=300
        setDestination 11500
    )"},
    {"The hero is found busy when the request has been put", "eventHitret 0 0 0 0 0 0 {702=3}", "", R"(
        playMidi 109 0
        page 【　商人　】 1
        page hero 1
        page 【　商人　】 1
        page hero 1
        page 【　商人　】 2
        page 【　商人　】 1
        set 10304=1
        page hero 1
        page 【　商人　】 1
    )"},
};

// Rows for c1scene03_01. With 10302 unset the tavern master speaks three pages and set 10302=1
// comes last; with 10302=1 preset only his first page plays and nothing is set. Both rows open
// with playMidi 108 -1, the only music line in this file whose second argument is -1 where the
// other scenes pass 0.
const vrtest::SceneCase kC1scene03_01[] = {
    {"first visit: three pages", "", "", R"(
        playMidi 108 -1
        page tavernMaster 1
        page tavernMaster 2
        page tavernMaster 2
        set 10302=1
    )"},
    {"heard before: one page", "", "10302=1", R"(
        playMidi 108 -1
        page tavernMaster 1
    )"},
};

// Single row for destinationScene11500 with no results and no presets, expecting only
// setDestination 11500, the same line that closes every accepted request in kC1scene03_02.
const vrtest::SceneCase kDestinationScene11500[] = {
    {"Destination and map shows", "", "", R"(
        setDestination 11500
    )"},
};

// Single row for mapShowScene69_6_20_1_0. The five numbers in the table name are the first five
// mapShow arguments and the expected line appends 0 0 2; the full line is the one that closes
// every c1scene03_05 trace.
const vrtest::SceneCase kMapShowScene69_6_20_1_0[] = {
    {"Destination and map shows", "", "", R"(
        mapShow 69 6 20 1 0 0 0 2
    )"},
};

// Same layout as the table above: the name carries arguments 70 6 22 1 0 and the expected line
// appends 0 0 2.
const vrtest::SceneCase kMapShowScene70_6_22_1_0[] = {
    {"Destination and map shows", "", "", R"(
        mapShow 70 6 22 1 0 0 0 2
    )"},
};

// Same layout again: arguments 70 0 1 5 0 from the name, then the fixed 0 0 2 tail.
const vrtest::SceneCase kMapShowScene70_0_1_5_0[] = {
    {"Destination and map shows", "", "", R"(
        mapShow 70 0 1 5 0 0 0 2
    )"},
};

// Arguments 115 0 4 0 0 from the name, followed by the same 0 0 2 tail as the other mapShow rows
// in this file.
const vrtest::SceneCase kMapShowScene115_0_4_0_0[] = {
    {"Destination and map shows", "", "", R"(
        mapShow 115 0 4 0 0 0 0 2
    )"},
};

// Single row expecting only setDestination 10100, built like the 11500 table but with the other
// destination number.
const vrtest::SceneCase kDestinationScene10100[] = {
    {"Destination and map shows", "", "", R"(
        setDestination 10100
    )"},
};

// Runs every kC1scene03_05 row against c1scene03_05 with chap01test::kForm. Only 10021=1 adds page
// 21 before the choice; 10021=2 gives the plain no-answer trace. After chrRnd, 27, 28 and 29 get
// their page then a merchant page. 21, 23, 26 and 31 get longer exchanges. 25 gets a longer one
// only with 10506=1; unset or 2, it takes the 27 shape. 30 gains two pages from 31 only with
// 10031=1. 22, outside the drawn ids, gets hero and merchant pages only. Each block ends with a
// hero page and a merchant page before set 10306=1.
TEST(Chap01Scenes, c1scene03_05) { vrtest::expectCases(c1scene03_05, kC1scene03_05, chap01test::kForm); }
// Runs the kC1scene03_02 rows. Answer 1 ends in the join from mapJump 411 1 through addParty 12,
// set 10300=1, startScenario 300 and set 701=300 to setDestination 11500. Only the asked-before
// form puts isAlone and any companion page before that join. Answer 2 ends in addHurt 0 1 in a
// first-time form, but the asked-before form costs nothing. Answers 3 and -1, like no answer, stop
// at choose. With 702=0, or eventHitret yielding 702=3, the choice is skipped for a hero page and
// a merchant page. isAlone results 1 and 5 both drop chrRnd. Ids 22, 24, -1 or none keep chrRnd
// but add no page, and each result set between '|' marks must give that one trace.
TEST(Chap01Scenes, c1scene03_02) { vrtest::expectCases(c1scene03_02, kC1scene03_02, chap01test::kForm); }
// Runs the c1scene03_01 rows. The 10302=1 set on a first visit is the value that switches
// c1scene03_02 into its tavern's-word form, so a change to this trace affects which kC1scene03_02
// rows describe real play.
TEST(Chap01Scenes, c1scene03_01) { vrtest::expectCases(c1scene03_01, kC1scene03_01, chap01test::kForm); }
// Checks setDestination 11500 on its own, so a change in that command's output fails here as well
// as in every accepted kC1scene03_02 row.
TEST(Chap01Scenes, destinationScene11500) { vrtest::expectCases(destinationScene11500, kDestinationScene11500, chap01test::kForm); }
// Checks the mapShow line that ends c1scene03_05 by itself; a failure here alongside c1scene03_05
// points at the command rather than the scene's branching.
TEST(Chap01Scenes, mapShowScene69_6_20_1_0) { vrtest::expectCases(mapShowScene69_6_20_1_0, kMapShowScene69_6_20_1_0, chap01test::kForm); }
// Checks the mapShow line for map 70 with arguments 6 22 1 0 and the shared 0 0 2 tail.
TEST(Chap01Scenes, mapShowScene70_6_22_1_0) { vrtest::expectCases(mapShowScene70_6_22_1_0, kMapShowScene70_6_22_1_0, chap01test::kForm); }
// Checks the mapShow line for map 70 with arguments 0 1 5 0, separate from the 6 22 1 0 variant so
// each argument set is reported as its own test.
TEST(Chap01Scenes, mapShowScene70_0_1_5_0) { vrtest::expectCases(mapShowScene70_0_1_5_0, kMapShowScene70_0_1_5_0, chap01test::kForm); }
// Checks the mapShow line for map 115 with arguments 0 4 0 0 and the same 0 0 2 tail.
TEST(Chap01Scenes, mapShowScene115_0_4_0_0) { vrtest::expectCases(mapShowScene115_0_4_0_0, kMapShowScene115_0_4_0_0, chap01test::kForm); }
// Checks setDestination 10100 alone, the counterpart of the 11500 test, with the same
// chap01test::kForm as every other test in this file.
TEST(Chap01Scenes, destinationScene10100) { vrtest::expectCases(destinationScene10100, kDestinationScene10100, chap01test::kForm); }

} // namespace
