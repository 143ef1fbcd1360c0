// Scenario 5, slots 25 to 29: the tavern talk and its chain into the
// doctor's house, every way of dealing with the doctor (and the padding of
// the choice texts), and the close with the hero's four wordings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "chap01_cases.h"
#include "platform/text.h"
#include "vr/VrRegisterNumbers.h"

namespace {

// Slot 25 cases, each a name, answers scripted for the scene's calls, registers preset before the
// run, and the expected trace. Every case presets register 262 to 1, and every trace starts by
// setting it back to 0. Answers go to the chrRnd calls by position, and a 0 gives no pick. For
// example, chrRnd 0 0 0 23 answers the fourth call, the one over 23 24 27 28 30 31 after mapJump
// 38 2, so page 23 stands where page tavernMaster stands otherwise. Past mapJump 38 262, every
// trace except the abort case's runs on into the default slot 27 trace.
const vrtest::SceneCase kC1scene05_25[] = {
    {"fourth pick: 23", "chrRnd 0 0 0 23", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page 23 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"fourth pick: 24", "chrRnd 0 0 0 24", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page 24 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"fourth pick: 27", "chrRnd 0 0 0 27", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page 27 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"first pick: 23", "chrRnd 23", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 23 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"fourth pick: 28", "chrRnd 0 0 0 28", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page 28 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"fourth pick: 30", "chrRnd 0 0 0 30", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page 30 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"first pick: 26", "chrRnd 26", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 26 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"fourth pick: 31", "chrRnd 0 0 0 31", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page 31 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"first pick: 27", "chrRnd 27", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 27 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"no pick has a branch", "chrRnd -1", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"first pick: 28", "chrRnd 28", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 28 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"first pick: 29", "chrRnd 29", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 29 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"first pick: 30", "chrRnd 30", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 30 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"first pick: 31", "chrRnd 31", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 31 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"fifth pick: 23", "chrRnd 0 0 0 0 23", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page 23 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"fifth pick: 26", "chrRnd 0 0 0 0 26", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page 26 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"fifth pick: 27", "chrRnd 0 0 0 0 27", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page 27 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"second pick: 23", "chrRnd 0 23", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page 23 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"fifth pick: 28", "chrRnd 0 0 0 0 28", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page 28 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"second pick: 27", "chrRnd 0 27", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page 27 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"second pick: 28", "chrRnd 0 28", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page 28 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"fifth pick: 29", "chrRnd 0 0 0 0 29", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page 29 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"fifth pick: 30", "chrRnd 0 0 0 0 30", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page 30 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"second pick: 30", "chrRnd 0 30", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page 30 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"second pick: 31", "chrRnd 0 31", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page 31 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"fifth pick: 31", "chrRnd 0 0 0 0 31", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page 31 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"sixth pick: 23", "chrRnd 0 0 0 0 0 23", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"sixth pick: 26", "chrRnd 0 0 0 0 0 26", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 26 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"sixth pick: 27", "chrRnd 0 0 0 0 0 27", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 27 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"sixth pick: 28", "chrRnd 0 0 0 0 0 28", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 28 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"third pick: 23", "chrRnd 0 0 23", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page 23 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"sixth pick: 29", "chrRnd 0 0 0 0 0 29", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 29 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"third pick: 27", "chrRnd 0 0 27", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page 27 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"sixth pick: 30", "chrRnd 0 0 0 0 0 30", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 30 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"third pick: 28", "chrRnd 0 0 28", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page 28 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"third pick: 30", "chrRnd 0 0 30", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page 30 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"sixth pick: 31", "chrRnd 0 0 0 0 0 31", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"third pick: 31", "chrRnd 0 0 31", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page 31 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"sixth pick: 24", "chrRnd 0 0 0 0 0 24", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"An abort during slot25 stops the scenes it runs", "chrRnd 0 0 0 0 0 0 {650=1}", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "お前さんたちはどう思う？"
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
    )"},
};

// Slot 27 cases, one for each way through the doctor's house. Three chrRnd calls come before the
// choice: the overheard one over 21 23 26 27 28 29 30 31, then the demand and the henchman ones
// over 21 23 24 26 27 28 29 30 31. Each ending's calls follow them. When the first isAlone answers
// 1, the overheard call is skipped and each later call moves up a place, so "punished: 23 sees the
// beating" answers chrRnd 0 0 23 for a call that is fourth otherwise. messSelectStart 3, 2 and 1
// take the fruit-first, punished and forgiven endings; with no answer, choose goes straight to set
// 701=526.
const vrtest::SceneCase kC1scene05_27[] = {
    {"overheard by 21", "chrRnd 21", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page 21 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"overheard by 23", "chrRnd 23", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page 23 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"overheard by 26", "chrRnd 26", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page 26 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"overheard by 27", "chrRnd 27", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page 27 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"overheard by 28", "chrRnd 28", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page 28 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"overheard by 29", "chrRnd 29", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page 29 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"overheard by 30", "chrRnd 30", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page 30 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"overheard by 31", "chrRnd 31", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page 31 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"no pick has a branch, no choice text picked", "chrRnd 0 -1", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"the demand: 23", "chrRnd 0 23", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"the demand: 26", "chrRnd 0 26", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"the demand: 27", "chrRnd 0 27", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"the demand: 28", "chrRnd 0 28", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"the demand: 29", "chrRnd 0 29", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"the demand: 30", "chrRnd 0 30", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"the demand: 31", "chrRnd 0 31", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"the demand: 21", "chrRnd 0 21", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 21 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"the demand: 24", "chrRnd 0 24", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"the henchman gives up: 21", "chrRnd 0 0 21", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"the henchman gives up: 23", "chrRnd 0 0 23", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"the henchman gives up: 26", "chrRnd 0 0 26", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"the henchman gives up: 27", "chrRnd 0 0 27", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"the henchman gives up: 30", "chrRnd 0 0 30", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"the henchman gives up: 31", "chrRnd 0 0 31", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"the henchman gives up: 24", "chrRnd 0 0 24", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page 【　医者の手下　】 1
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"the henchman gives up: 28", "chrRnd 0 0 28", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page 28 1
        page 【　医者の手下　】 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"the henchman gives up: 29", "chrRnd 0 0 29", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page soundEffect 1
        page 【　医者の手下　】 1
        page 29 1
        page 【　医者の手下　】 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"fruit first, the doctor faints: 21", "chrRnd 0 0 0 21; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、まずは実を取り返すぞ。"
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、ノエラのところへ戻ろう。"
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"fruit first, the doctor faints: 23", "chrRnd 0 0 0 23; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、まずは実を取り返すぞ。"
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、ノエラのところへ戻ろう。"
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"fruit first, the doctor faints: 24", "chrRnd 0 0 0 24; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、まずは実を取り返すぞ。"
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、ノエラのところへ戻ろう。"
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"fruit first, the doctor faints: 26", "chrRnd 0 0 0 26; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、まずは実を取り返すぞ。"
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、ノエラのところへ戻ろう。"
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"fruit first, the doctor faints: 27", "chrRnd 0 0 0 27; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、まずは実を取り返すぞ。"
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、ノエラのところへ戻ろう。"
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"fruit first, the doctor faints: 28", "chrRnd 0 0 0 28; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、まずは実を取り返すぞ。"
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、ノエラのところへ戻ろう。"
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"fruit first, the doctor faints: 29", "chrRnd 0 0 0 29; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、まずは実を取り返すぞ。"
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、ノエラのところへ戻ろう。"
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"fruit first, the doctor faints: 30", "chrRnd 0 0 0 30; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、まずは実を取り返すぞ。"
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、ノエラのところへ戻ろう。"
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"fruit first, the doctor faints: 31", "chrRnd 0 0 0 31; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、まずは実を取り返すぞ。"
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、ノエラのところへ戻ろう。"
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"fruit first: no pick has a branch", "chrRnd 0 0 0 0 -1; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、まずは実を取り返すぞ。"
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、ノエラのところへ戻ろう。"
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"fruit first, afterwards: 21", "chrRnd 0 0 0 0 21; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、まずは実を取り返すぞ。"
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 21 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、ノエラのところへ戻ろう。"
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"fruit first, afterwards: 23", "chrRnd 0 0 0 0 23; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、まずは実を取り返すぞ。"
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 23 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、ノエラのところへ戻ろう。"
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"fruit first, afterwards: 26", "chrRnd 0 0 0 0 26; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、まずは実を取り返すぞ。"
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 26 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、ノエラのところへ戻ろう。"
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"fruit first, afterwards: 27", "chrRnd 0 0 0 0 27; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、まずは実を取り返すぞ。"
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 27 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、ノエラのところへ戻ろう。"
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"fruit first, afterwards: 28", "chrRnd 0 0 0 0 28; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、まずは実を取り返すぞ。"
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 28 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、ノエラのところへ戻ろう。"
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"fruit first, afterwards: 30", "chrRnd 0 0 0 0 30; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、まずは実を取り返すぞ。"
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 30 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、ノエラのところへ戻ろう。"
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"fruit first, afterwards: 31", "chrRnd 0 0 0 0 31; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、まずは実を取り返すぞ。"
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 31 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、ノエラのところへ戻ろう。"
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"fruit first, afterwards: 29", "chrRnd 0 0 0 0 29; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、まずは実を取り返すぞ。"
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、ノエラのところへ戻ろう。"
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"punished: 23 sees the beating", "isAlone 1; chrRnd 0 0 23; messSelectStart 2", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page hero 1
        page doctor 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、帰ろう。"
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"punished: 24 sees the beating", "isAlone 1; chrRnd 0 0 24; messSelectStart 2", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        page doctor 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、帰ろう。"
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"punished: 26 sees the beating", "isAlone 1; chrRnd 0 0 26; messSelectStart 2", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page hero 1
        page doctor 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、帰ろう。"
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"punished: 28 sees the beating", "isAlone 1; chrRnd 0 0 28; messSelectStart 2", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page hero 1
        page doctor 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、帰ろう。"
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"punished: 27 sees the beating", "isAlone 1; chrRnd 0 0 27; messSelectStart 2", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page doctor 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、帰ろう。"
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"punished: 29 sees the beating", "isAlone 1; chrRnd 0 0 29; messSelectStart 2", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page doctor 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、帰ろう。"
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"punished: 21 sees the beating", "isAlone 1; chrRnd 0 0 21; messSelectStart 2", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        page hero 1
        page doctor 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、帰ろう。"
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"punished: 30 sees the beating", "isAlone 1; chrRnd 0 0 30; messSelectStart 2", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page hero 1
        page doctor 1
        page 30 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、帰ろう。"
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"punished: 31 sees the beating", "isAlone 1; chrRnd 0 0 31; messSelectStart 2", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        page doctor 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、帰ろう。"
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"punished: nobody sees the beating", "isAlone 1; chrRnd 0 0 noBranch; messSelectStart 2", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、帰ろう。"
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"punished with 29 in the party", "messSelectStart 2", "10029=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        page 29 1
        page 29 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、帰ろう。"
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"punished, 10029 at 2", "messSelectStart 2", "10029=2", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、帰ろう。"
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"forgiven, the hero alone", "isAlone 0 0 1; messSelectStart 1", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 3 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page doctor 1
        page hero 1
        set 10538=1
        addLove 21 1
        addLove 24 1
        addHurt 27 1
        addHurt 29 1
        set 701=526
        mapJump 404 25
    )"},
    {"forgiven: 21 speaks", "chrRnd 0 0 0 21; messSelectStart 1", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 3 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        set 10538=1
        addLove 21 1
        addLove 24 1
        addHurt 27 1
        addHurt 29 1
        set 701=526
        mapJump 404 25
    )"},
    {"forgiven: 23 speaks", "chrRnd 0 0 0 23; messSelectStart 1", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 3 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page hero 1
        set 10538=1
        addLove 21 1
        addLove 24 1
        addHurt 27 1
        addHurt 29 1
        set 701=526
        mapJump 404 25
    )"},
    {"forgiven: 24 speaks", "chrRnd 0 0 0 24; messSelectStart 1", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 3 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        set 10538=1
        addLove 21 1
        addLove 24 1
        addHurt 27 1
        addHurt 29 1
        set 701=526
        mapJump 404 25
    )"},
    {"forgiven: 26 speaks", "chrRnd 0 0 0 26; messSelectStart 1", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 3 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page hero 1
        set 10538=1
        addLove 21 1
        addLove 24 1
        addHurt 27 1
        addHurt 29 1
        set 701=526
        mapJump 404 25
    )"},
    {"forgiven: 27 speaks", "chrRnd 0 0 0 27; messSelectStart 1", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 3 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page hero 1
        set 10538=1
        addLove 21 1
        addLove 24 1
        addHurt 27 1
        addHurt 29 1
        set 701=526
        mapJump 404 25
    )"},
    {"no joke (10537 unset): nothing", "", "10023=1 10563=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"forgiven: 28 speaks", "chrRnd 0 0 0 28; messSelectStart 1", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 3 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page hero 1
        set 10538=1
        addLove 21 1
        addLove 24 1
        addHurt 27 1
        addHurt 29 1
        set 701=526
        mapJump 404 25
    )"},
    {"10537 at 2: nothing", "", "10023=1 10537=2 10563=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"forgiven: 30 speaks", "chrRnd 0 0 0 30; messSelectStart 1", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 3 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page hero 1
        set 10538=1
        addLove 21 1
        addLove 24 1
        addHurt 27 1
        addHurt 29 1
        set 701=526
        mapJump 404 25
    )"},
    {"joke, no witness in the party: the hero", "", "10537=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"forgiven: 31 speaks", "chrRnd 0 0 0 31; messSelectStart 1", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 3 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        set 10538=1
        addLove 21 1
        addLove 24 1
        addHurt 27 1
        addHurt 29 1
        set 701=526
        mapJump 404 25
    )"},
    {"joke, 23 and 24 witnessed: only 23", "", "10023=1 10024=1 10537=1 10563=1 10564=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page 23 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"forgiven: 29 speaks", "chrRnd 0 0 0 29; messSelectStart 1", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 3 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        set 10538=1
        addLove 21 1
        addLove 24 1
        addHurt 27 1
        addHurt 29 1
        set 701=526
        mapJump 404 25
    )"},
    {"joke, 23 witnessed but left: 24", "", "10024=1 10537=1 10563=1 10564=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page 24 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"forgiven: no pick has a branch", "chrRnd 0 0 0 noBranch; messSelectStart 1", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 3 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        set 10538=1
        addLove 21 1
        addLove 24 1
        addHurt 27 1
        addHurt 29 1
        set 701=526
        mapJump 404 25
    )"},
    {"joke, 10023 at 2: the hero", "", "10023=2 10537=1 10563=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"joke, 25 never counts: the hero", "", "10025=1 10537=1 10565=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"joke remembered by 26", "", "10026=1 10537=1 10566=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page 26 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"joke remembered by 27", "", "10027=1 10537=1 10567=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page 27 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"joke remembered by 28", "", "10028=1 10537=1 10568=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page 28 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"joke, 29 and 30 witnessed: only 29", "", "10029=1 10030=1 10537=1 10569=1 10570=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page 29 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"joke remembered by 30", "", "10030=1 10537=1 10570=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"joke remembered by 31 (scenario-2 flag)", "", "10031=1 10537=1 10571=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"punished, nothing else answered", "messSelectStart 2", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、帰ろう。"
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"21 in the party pleads", "", "10021=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page 21 1
        page 21 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"10021 at 2: the hero speaks", "", "10021=2", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Alone nobody is overheard and the demand is the first pick", "isAlone 1; chrRnd 21", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 21 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
};

// Slot 29 cases. The first chrRnd, over 21 23 24 26 to 31, puts the pick's page where page
// tavernMaster stands; the second, after drawBU 5 1 1 1 and two pages of 25, puts it where page
// hero stands. An answers field may hold alternatives split by |, each expected to give the same
// trace. In "no pick has a branch", a second answer of -1, 22, 25 or 99, none of them in the list,
// leaves the trace as it is with no answer. isAlone 1 or 2 changes no call either, because the
// alone test only changes the hero page's wording, which the last test checks.
const vrtest::SceneCase kC1scene05_29[] = {
    {"first pick: 21", "chrRnd 21", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"first pick: 23", "chrRnd 23", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"first pick: 24", "chrRnd 24", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"first pick: 26", "chrRnd 26", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"first pick: 27", "chrRnd 27", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"first pick: 28", "chrRnd 28", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"first pick: 29", "chrRnd 29", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"first pick: 30", "chrRnd 30", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"first pick: 31", "chrRnd 31", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"no pick has a branch", "chrRnd 0 -1 | chrRnd 0 22 | chrRnd 0 25 | chrRnd 0 99 | chrRnd noBranch | isAlone 1 | isAlone 2", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"second pick: 21", "chrRnd 0 21", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"second pick: 23", "chrRnd 0 23", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"second pick: 24", "chrRnd 0 24", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"second pick: 26", "chrRnd 0 26", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"second pick: 27", "chrRnd 0 27", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"second pick: 28", "chrRnd 0 28", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"second pick: 29", "chrRnd 0 29", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"second pick: 30", "chrRnd 0 30", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"second pick: 31", "chrRnd 0 31", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"the doctor beaten before", " | isAlone 1", "10524=1", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"10524 at 2, the hero alone", "isAlone 1", "10524=2", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
};

// Slot 26 has a single case, with no answers and no preset registers. Its trace is mapJump 38 262
// followed by the default slot 27 trace, line for line the same as the tail of each slot 25 trace
// that reaches that jump. Any change to the calls on slot 27's default path therefore changes this
// trace, every slot 27 trace, and every slot 25 trace except the abort case, since each of them
// spells that path out in full.
const vrtest::SceneCase kC1scene05_26[] = {
    {"Jumps to the doctors house and plays slot27", "", "", R"(
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group) "き、貴様ら、何者だ！"
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
};

// Runs the kC1scene05_25 cases on c1scene05_25 in the form chap01test::kForm. Picks differ in
// shape: a first, second, third, fourth or sixth pick puts one page where one stood, a fifth pick
// puts one page where page hero and page tavernMaster stood, and the sixth pick 24 adds a second
// page hero after page 24. The abort case's answers end in {650=1}, and its trace stops at set
// 10523=1, so neither mapJump 38 262 nor any slot 27 call is expected.
TEST(Chap01Scenes, c1scene05_25) { vrtest::expectCases(c1scene05_25, kC1scene05_25, chap01test::kForm); }
// Runs the kC1scene05_27 cases on c1scene05_27. With 10537 at exactly 1, a joke follows the first
// page hero. If no witness qualifies, it is a plain extra page hero; otherwise it is the witness's
// page and a page hero. 23 qualifies only with 10023 and 10563 both at 1, 24 with 10024 and 10564,
// and so on; 25 never does. In both tested pairs the lower number speaks: 23 over 24, and 29 over
// 30. 10021 at 1 turns the page hero before the last two doctor pages into two pages of 21, and
// 10029 at 1 adds two pages of 29 in the punished ending.
TEST(Chap01Scenes, c1scene05_27) { vrtest::expectCases(c1scene05_27, kC1scene05_27, chap01test::kForm); }
// Runs the kC1scene05_29 cases on c1scene05_29. Every trace ends the same way, whatever is
// answered or preset: clearCG 1, mapJump 38 7, register 10501 set to 1, clearDestination,
// endScenario 500, register 701 set to 599 and mapShow 78 0 1 10 0 0 0 2. Register 10524 is set to
// 1 by the fruit-first and punished endings of slot 27 and left alone by the forgiven one. It
// changes no call here: the cases with 10524 at 1 and at 2 both expect the plain trace, and the
// wording it selects is checked by the last test.
TEST(Chap01Scenes, c1scene05_29) { vrtest::expectCases(c1scene05_29, kC1scene05_29, chap01test::kForm); }
// Runs the single kC1scene05_26 case on c1scene05_26. That case scripts no answer and presets no
// register, so every chrRnd goes unanswered. The first isAlone reads as not alone, so its
// overheard chrRnd is reached. The choice takes no ending, so the run ends at set 701=526 and
// mapJump 404 25, the two calls every slot 27 ending finishes with.
TEST(Chap01Scenes, c1scene05_26) { vrtest::expectCases(c1scene05_26, kC1scene05_26, chap01test::kForm); }

// The trace gives the entries' bytes; that each is 20 full-width characters,
// padded with full-width spaces, it cannot show.
TEST(Chap01Scenario05Slot27Scenes, EachChoiceTextIsTwentyFullWidthCharacters)
{
    // Nothing is preset on this rig and no answer is scripted, so the run follows slot 27's
    // default path. Per the "no choice text picked" case, that path reaches choose 3 [40 40 40]
    // once and then ends.
    vrtest::SceneRig rig;
    // choiceEntries gathers the entry texts of each choose call from the recorded calls, so
    // choices[0] holds the first choice's entries. Only .calls of the run's result is read, and
    // the run uses a default vrtest::TraceForm rather than chap01test::kForm.
    const auto choices = vrtest::choiceEntries(rig.run(c1scene05_27, vrtest::TraceForm{}).calls);
    // ASSERT rather than EXPECT: with no choose recorded, the choices[0] below would index an
    // empty container, so the test stops here instead.
    ASSERT_FALSE(choices.empty());
    // Three entries, matching the 3 in choose 3 [40 40 40]. As an ASSERT, a list of the wrong size
    // stops the test before the loop reads it.
    ASSERT_EQ(choices[0].size(), 3u);
    // Each entry holds cp932 bytes, 40 per entry by the trace. Twenty two-byte characters fill
    // that exactly, but so would forty one-byte ones, or nineteen two-byte characters plus two
    // one-byte ones; the two checks below rule those out.
    for (const std::string& text : choices[0]) {
        // A failure prints the entry through platform::cp932ToUtf8, because the raw cp932 bytes
        // would not read as text in the test output.
        EXPECT_TRUE(vrtest::fullWidthOnly(text)) << platform::cp932ToUtf8(text);
        // ends_with, from C++20's std::string, compares only the trailing bytes with the literal.
        // This shows that padding is present at the end, not how many full-width spaces pad the
        // entry.
        EXPECT_TRUE(text.ends_with("　")) << platform::cp932ToUtf8(text);
    }
}

// The hero's page after the first pick has four wordings: by the alone test
// and by whether the doctor was beaten (register 10524 at 1). The trace
// shows neither: the wording follows a register, and the page is not worded
// through the kit.
TEST(Chap01Scenario05Slot29Scenes, TheHerosPageHasFourWordingsByAloneAndTheBeatenDoctor)
{
    // The first line after the alone test, for its answer and register 10524.
    auto line = [](int alone, int beaten) {
        // A new rig for every call of line, so each of the six runs below starts from its own
        // registers, and one run's 10524 never carries into the next.
        vrtest::SceneRig rig;
        // The beaten value under test: 0 or 1 for the four wordings, and 2 for the check that only
        // 1 counts.
        rig.reg(10524) = beaten;
        // The answer the scene's takeIsAlone call receives. result carries alone as given, so
        // line(2, 0) hands the scene a 2.
        vrtest::ResidentAnswer answer;
        answer.result = alone;
        // The answer is scripted by call name on vrtest::RecordingResident, not on rig, and is set
        // again on every call of line, so each run gets its own alone value. Slot 29 makes one
        // isAlone call, so one answer covers it.
        vrtest::RecordingResident::script("takeIsAlone", answer);
        // The first line recorded after the takeIsAlone call. In the trace, page hero 1 follows
        // isAlone, so the string returned is what was recorded for the hero's page.
        return vrtest::firstLineAfter(rig.run(c1scene05_29, vrtest::TraceForm{}).calls, "takeIsAlone");
    };
    // Index order: 0 alone and not beaten, 1 alone and beaten, 2 not alone and not beaten, 3 not
    // alone and beaten. The last two checks compare against indexes 2 and 0.
    const std::string texts[] = {line(1, 0), line(1, 1), line(0, 0), line(0, 1)};
    // Every pair is compared once: j runs above i, giving six comparisons in all (0-1, 0-2, 0-3,
    // 1-2, 1-3, 2-3), so all four wordings must differ.
    for (int i = 0; i < 4; ++i) {
        // Checked on its own because of how the comparisons work. Two empty strings would fail as
        // equal below, but a single empty one would still differ from the other three.
        EXPECT_FALSE(texts[i].empty()) << i;
        // j starts above i, so no text is compared with itself and no pair is compared twice. A
        // failure names both indexes, for example "1 3" for the two beaten wordings.
        for (int j = i + 1; j < 4; ++j)
            EXPECT_NE(texts[i], texts[j]) << i << " " << j;
    }
    // A fifth run: alone answered 2 with 10524 at 0 must give the wording of line(0, 0), index 2,
    // rather than that of line(1, 0).
    EXPECT_EQ(line(2, 0), texts[2]);  // only 1 is alone
    // A sixth run: alone 1 with 10524 at 2 must give index 0, the wording of line(1, 0), not
    // line(1, 1). This matches the case "10524 at 2, the hero alone" above, which expects the
    // plain trace.
    EXPECT_EQ(line(1, 2), texts[0]);  // only 1 is the beaten doctor
}

} // namespace
