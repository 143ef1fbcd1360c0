// Scenario 5, slot 2: the new waitress, traced path by path - the three
// flirting choices, the companions' picks, the offer of choice 4 with its
// witnesses, and the start of the scenario with its first destination - and
// its choice texts in full-width characters only.
#include <gtest/gtest.h>

#include <string>

#include "chap01_cases.h"
#include "platform/text.h"
#include "vr/VrRegisterNumbers.h"

namespace {

// Each case gives a name, an answer script, starting register values and the trace the scene must
// emit. Scripts split by " | " are all held to that one trace: "no pick has a branch" feeds -1, 22
// or 25, and none of them is in the candidate list 23 24 26 27 28 29 30 31, so no companion page
// follows that chrRnd. The fourth choice picks the ending. Answer 2 gives the offer, ending in
// setLove 25 25, subLove and addHurt. Answer 1 gives the begging path, ending in addLove 0 1.
// Other answers go straight to startScenario 500. In the witness cases, a source at exactly 1 sets
// its flag: 10023..10030 map by adding 540 (10023 to 10563), and 10206 maps to 10571.
const vrtest::SceneCase kC1scene05_02[] = {
    {"mistress offer, the alone test not 1: no first remark, 23 after", "chrRnd 0 0 0 0 23 23 23 23 23 23; messSelectStart 0 0 0 2 | chrRnd 0 0 0 0 23 23 23 23 23 23; messSelectStart 0 0 0 2; isAlone 2", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        playMidi 12 0
        mapJump 38 48
        page hero 1
        isAlone (== 1)
        mapJump 38 69
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page 25 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        playMidi 3 0
        page tavernMaster 1
        page tavernMaster 1
        mapJump 38 83
        page 25 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 23 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page 23 1
        mapJump 38 69
        drawBU 5 2 1 1
        page 25 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 23 1
        mapJump 38 48
        page hero 1
        page hero 1
        mapJump 38 69
        drawBU 5 3 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page hero 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        clearCG 1
        set 10500=1
        set 10504=1
        set 10537=1
        setLove 25 25
        subLove 0 1
        addHurt 0 1
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"mistress offer: 23 at every pick", "chrRnd 0 0 0 0 23 23 23 23 23 23 23; messSelectStart 0 0 0 2; isAlone 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        playMidi 12 0
        mapJump 38 48
        page hero 1
        isAlone (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        mapJump 38 69
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page 25 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        playMidi 3 0
        page tavernMaster 1
        page tavernMaster 1
        mapJump 38 83
        page 25 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 23 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page 23 1
        mapJump 38 69
        drawBU 5 2 1 1
        page 25 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 23 1
        mapJump 38 48
        page hero 1
        page hero 1
        mapJump 38 69
        drawBU 5 3 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page hero 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        clearCG 1
        set 10500=1
        set 10504=1
        set 10537=1
        setLove 25 25
        subLove 0 1
        addHurt 0 1
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"mistress offer: 24 at every pick", "chrRnd 0 0 0 0 24 24 24 24 24 24 24; messSelectStart 0 0 0 2; isAlone 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        playMidi 12 0
        mapJump 38 48
        page hero 1
        isAlone (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 24 1
        mapJump 38 69
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page 25 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 24 1
        playMidi 3 0
        page tavernMaster 1
        page tavernMaster 1
        mapJump 38 83
        page 25 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 69
        drawBU 5 2 1 1
        page 25 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        mapJump 38 48
        page hero 1
        page hero 1
        mapJump 38 69
        drawBU 5 3 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 24 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page hero 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 24 1
        clearCG 1
        set 10500=1
        set 10504=1
        set 10537=1
        setLove 25 25
        subLove 0 1
        addHurt 0 1
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"mistress offer: 26 at every pick", "chrRnd 0 0 0 0 26 26 26 26 26 26 26; messSelectStart 0 0 0 2; isAlone 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        playMidi 12 0
        mapJump 38 48
        page hero 1
        isAlone (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 26 1
        mapJump 38 69
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page 25 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 26 1
        playMidi 3 0
        page tavernMaster 1
        page tavernMaster 1
        mapJump 38 83
        page 25 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 26 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page 26 1
        mapJump 38 69
        drawBU 5 2 1 1
        page 25 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 26 1
        mapJump 38 48
        page hero 1
        page hero 1
        mapJump 38 69
        drawBU 5 3 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 26 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page hero 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 26 1
        clearCG 1
        set 10500=1
        set 10504=1
        set 10537=1
        setLove 25 25
        subLove 0 1
        addHurt 0 1
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"mistress offer: 27 at every pick", "chrRnd 0 0 0 0 27 27 27 27 27 27 27; messSelectStart 0 0 0 2; isAlone 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        playMidi 12 0
        mapJump 38 48
        page hero 1
        isAlone (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 27 1
        mapJump 38 69
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page 25 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 27 1
        playMidi 3 0
        page tavernMaster 1
        page tavernMaster 1
        mapJump 38 83
        page 25 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 27 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page 27 1
        mapJump 38 69
        drawBU 5 2 1 1
        page 25 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 27 1
        mapJump 38 48
        page hero 1
        page hero 1
        mapJump 38 69
        drawBU 5 3 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 27 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page hero 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 27 1
        clearCG 1
        set 10500=1
        set 10504=1
        set 10537=1
        setLove 25 25
        subLove 0 1
        addHurt 0 1
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"mistress offer: 28 at every pick", "chrRnd 0 0 0 0 28 28 28 28 28 28 28; messSelectStart 0 0 0 2; isAlone 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        playMidi 12 0
        mapJump 38 48
        page hero 1
        isAlone (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 28 1
        mapJump 38 69
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page 25 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 28 1
        playMidi 3 0
        page tavernMaster 1
        page tavernMaster 1
        mapJump 38 83
        page 25 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 28 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page 28 1
        mapJump 38 69
        drawBU 5 2 1 1
        page 25 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 28 1
        mapJump 38 48
        page hero 1
        page hero 1
        mapJump 38 69
        drawBU 5 3 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 28 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page hero 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 28 1
        clearCG 1
        set 10500=1
        set 10504=1
        set 10537=1
        setLove 25 25
        subLove 0 1
        addHurt 0 1
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"mistress offer: 29 at every pick", "chrRnd 0 0 0 0 29 29 29 29 29 29 29; messSelectStart 0 0 0 2; isAlone 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        playMidi 12 0
        mapJump 38 48
        page hero 1
        isAlone (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 29 1
        mapJump 38 69
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page 25 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 29 1
        playMidi 3 0
        page tavernMaster 1
        page tavernMaster 1
        mapJump 38 83
        page 25 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 29 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page 29 1
        mapJump 38 69
        drawBU 5 2 1 1
        page 25 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 29 1
        mapJump 38 48
        page hero 1
        page hero 1
        mapJump 38 69
        drawBU 5 3 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 29 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page hero 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 29 1
        clearCG 1
        set 10500=1
        set 10504=1
        set 10537=1
        setLove 25 25
        subLove 0 1
        addHurt 0 1
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"mistress offer: 30 at every pick", "chrRnd 0 0 0 0 30 30 30 30 30 30 30; messSelectStart 0 0 0 2; isAlone 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        playMidi 12 0
        mapJump 38 48
        page hero 1
        isAlone (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 30 1
        mapJump 38 69
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page 25 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 30 1
        playMidi 3 0
        page tavernMaster 1
        page tavernMaster 1
        mapJump 38 83
        page 25 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 30 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page 30 1
        mapJump 38 69
        drawBU 5 2 1 1
        page 25 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 30 1
        mapJump 38 48
        page hero 1
        page hero 1
        mapJump 38 69
        drawBU 5 3 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 30 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page hero 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 30 1
        clearCG 1
        set 10500=1
        set 10504=1
        set 10537=1
        setLove 25 25
        subLove 0 1
        addHurt 0 1
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"mistress offer: 31 at every pick", "chrRnd 0 0 0 0 31 31 31 31 31 31 31; messSelectStart 0 0 0 2; isAlone 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        playMidi 12 0
        mapJump 38 48
        page hero 1
        isAlone (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page 31 1
        mapJump 38 69
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page 25 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 31 1
        playMidi 3 0
        page tavernMaster 1
        page tavernMaster 1
        mapJump 38 83
        page 25 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 31 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page 31 1
        mapJump 38 69
        drawBU 5 2 1 1
        page 25 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 31 1
        mapJump 38 48
        page hero 1
        page hero 1
        mapJump 38 69
        drawBU 5 3 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 31 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page hero 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 31 1
        clearCG 1
        set 10500=1
        set 10504=1
        set 10537=1
        setLove 25 25
        subLove 0 1
        addHurt 0 1
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"mistress offer: no pick has a branch", "chrRnd 0 0 0 0 -1 -1 -1 -1 -1 -1 -1; messSelectStart 0 0 0 2; isAlone 1 | chrRnd 0 0 0 0 22 22 22 22 22 22 22; messSelectStart 0 0 0 2; isAlone 1 | chrRnd 0 0 0 0 25 25 25 25 25 25 25; messSelectStart 0 0 0 2; isAlone 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        playMidi 12 0
        mapJump 38 48
        page hero 1
        isAlone (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        mapJump 38 69
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page 25 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        playMidi 3 0
        page tavernMaster 1
        page tavernMaster 1
        mapJump 38 83
        page 25 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 69
        drawBU 5 2 1 1
        page 25 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        mapJump 38 48
        page hero 1
        page hero 1
        mapJump 38 69
        drawBU 5 3 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 25 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page hero 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        clearCG 1
        set 10500=1
        set 10504=1
        set 10537=1
        setLove 25 25
        subLove 0 1
        addHurt 0 1
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"owner boasts, the hero alone: the master remarks", "messSelectStart 0 0 2; isAlone 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1
        page hero 1
        page hero 1
        page tavernMaster 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"owner boasts: 21 and 22 remark", "chrRnd 0 21; messSelectStart 0 0 2 | chrRnd 0 21; messSelectStart 0 0 2; isAlone 2", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 22 1
        page hero 1
        page hero 1
        page tavernMaster 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"owner boasts: 23 remarks", "chrRnd 0 23; messSelectStart 0 0 2", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page hero 1
        page hero 1
        page tavernMaster 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"owner boasts: 24 remarks", "chrRnd 0 24; messSelectStart 0 0 2", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        page hero 1
        page tavernMaster 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"owner boasts: 26 remarks", "chrRnd 0 26; messSelectStart 0 0 2", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page hero 1
        page hero 1
        page tavernMaster 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"owner boasts: 27 remarks", "chrRnd 0 27; messSelectStart 0 0 2", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page hero 1
        page hero 1
        page tavernMaster 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"owner boasts: 28 remarks", "chrRnd 0 28; messSelectStart 0 0 2", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page hero 1
        page hero 1
        page tavernMaster 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"owner boasts: 29 remarks", "chrRnd 0 29; messSelectStart 0 0 2", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page hero 1
        page hero 1
        page tavernMaster 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"owner boasts: 30 remarks", "chrRnd 0 30; messSelectStart 0 0 2", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page hero 1
        page hero 1
        page tavernMaster 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"owner boasts: 31 remarks", "chrRnd 0 31; messSelectStart 0 0 2", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        page hero 1
        page tavernMaster 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"owner boasts: no pick has a branch", "chrRnd 0 -1; messSelectStart 0 0 2 | chrRnd 0 22; messSelectStart 0 0 2 | chrRnd 0 25; messSelectStart 0 0 2", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        page tavernMaster 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"begging the master: 23 after", "chrRnd 0 0 0 0 23; messSelectStart 0 0 0 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        playMidi 3 0
        page hero 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 25 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        mapJump 38 48
        page hero 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page 23 1
        clearCG 1
        set 10500=1
        set 10504=1
        addLove 0 1
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"begging the master: 26 after", "chrRnd 0 0 0 0 26; messSelectStart 0 0 0 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        playMidi 3 0
        page hero 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 25 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        mapJump 38 48
        page hero 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page 26 1
        clearCG 1
        set 10500=1
        set 10504=1
        addLove 0 1
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"begging the master: 27 after", "chrRnd 0 0 0 0 27; messSelectStart 0 0 0 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        playMidi 3 0
        page hero 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 25 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        mapJump 38 48
        page hero 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page 27 1
        clearCG 1
        set 10500=1
        set 10504=1
        addLove 0 1
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"begging the master: 28 after", "chrRnd 0 0 0 0 28; messSelectStart 0 0 0 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        playMidi 3 0
        page hero 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 25 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        mapJump 38 48
        page hero 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page 28 1
        clearCG 1
        set 10500=1
        set 10504=1
        addLove 0 1
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"begging the master: 29 after", "chrRnd 0 0 0 0 29; messSelectStart 0 0 0 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        playMidi 3 0
        page hero 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 25 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        mapJump 38 48
        page hero 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page 29 1
        clearCG 1
        set 10500=1
        set 10504=1
        addLove 0 1
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"begging the master: 30 after", "chrRnd 0 0 0 0 30; messSelectStart 0 0 0 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        playMidi 3 0
        page hero 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 25 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        mapJump 38 48
        page hero 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page 30 1
        clearCG 1
        set 10500=1
        set 10504=1
        addLove 0 1
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"begging the master: 31 after", "chrRnd 0 0 0 0 31; messSelectStart 0 0 0 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        playMidi 3 0
        page hero 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 25 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        mapJump 38 48
        page hero 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page 31 1
        clearCG 1
        set 10500=1
        set 10504=1
        addLove 0 1
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"begging the master: no pick has a branch", "chrRnd 0 0 0 0 -1; messSelectStart 0 0 0 1 | chrRnd 0 0 0 0 24; messSelectStart 0 0 0 1 | chrRnd 0 0 0 0 25; messSelectStart 0 0 0 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        playMidi 3 0
        page hero 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 25 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        mapJump 38 48
        page hero 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        clearCG 1
        set 10500=1
        set 10504=1
        addLove 0 1
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"23 at every pick before the offer", "chrRnd 23 23 23 23", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        page 23 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page 23 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 23 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"24 at every pick before the offer", "chrRnd 24 24 24 24", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page 24 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page 24 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"26 at every pick before the offer", "chrRnd 26 26 26 26", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page 26 1
        page 26 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page 26 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 26 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page 26 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"27 at every pick before the offer", "chrRnd 27 27 27 27", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page 27 1
        page 27 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page 27 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 27 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page 27 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"28 at every pick before the offer", "chrRnd 28 28 28 28", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page 28 1
        page 28 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page 28 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 28 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page 28 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"29 at every pick before the offer", "chrRnd 29 29 29 29", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page 29 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 29 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page 29 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"30 at every pick before the offer", "chrRnd 30 30 30 30", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page 30 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 30 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page 30 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"31 at every pick before the offer", "chrRnd 31 31 31 31", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page 31 1
        page 31 1
        page tavernMaster 1
        page 31 1
        page 31 1
        page tavernMaster 1
        page 31 1
        page 31 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 31 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page 31 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"no pick or choice answered", " | chrRnd -1 -1 -1 -1 | chrRnd 21 21 21 21 | chrRnd 25 25 25 25 | messSelectStart 4 4 4", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"witnesses 23, 26, 28 and 30", "messSelectStart 0 0 0 2", "10023=1 10026=1 10028=1 10030=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        playMidi 12 0
        mapJump 38 48
        page hero 1
        isAlone (== 1)
        mapJump 38 69
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page 25 1
        page hero 1
        set 10563=1
        set 10566=1
        set 10568=1
        set 10570=1
        chrRnd 23 24 26 27 28 29 30 31
        playMidi 3 0
        page tavernMaster 1
        page tavernMaster 1
        mapJump 38 83
        page 25 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 69
        drawBU 5 2 1 1
        page 25 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        mapJump 38 48
        page hero 1
        page hero 1
        mapJump 38 69
        drawBU 5 3 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 25 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page hero 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        clearCG 1
        set 10500=1
        set 10504=1
        set 10537=1
        setLove 25 25
        subLove 0 1
        addHurt 0 1
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"witnesses 24, 27, 29 and the scenario-2 flag", "messSelectStart 0 0 0 2", "10024=1 10027=1 10029=1 10206=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        playMidi 12 0
        mapJump 38 48
        page hero 1
        isAlone (== 1)
        mapJump 38 69
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page 25 1
        page hero 1
        set 10564=1
        set 10567=1
        set 10569=1
        set 10571=1
        chrRnd 23 24 26 27 28 29 30 31
        playMidi 3 0
        page tavernMaster 1
        page tavernMaster 1
        mapJump 38 83
        page 25 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 69
        drawBU 5 2 1 1
        page 25 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        mapJump 38 48
        page hero 1
        page hero 1
        mapJump 38 69
        drawBU 5 3 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 25 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page hero 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        clearCG 1
        set 10500=1
        set 10504=1
        set 10537=1
        setLove 25 25
        subLove 0 1
        addHurt 0 1
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"no source at exactly 1: no witness", "messSelectStart 0 0 0 2", "10021=1 10023=2 10025=1 10030=-1 10031=1 10206=2", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        playMidi 12 0
        mapJump 38 48
        page hero 1
        isAlone (== 1)
        mapJump 38 69
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page 25 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        playMidi 3 0
        page tavernMaster 1
        page tavernMaster 1
        mapJump 38 83
        page 25 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 69
        drawBU 5 2 1 1
        page 25 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        mapJump 38 48
        page hero 1
        page hero 1
        mapJump 38 69
        drawBU 5 3 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 25 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page hero 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        clearCG 1
        set 10500=1
        set 10504=1
        set 10537=1
        setLove 25 25
        subLove 0 1
        addHurt 0 1
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"witnesses set before stay set", "messSelectStart 0 0 0 2", "10563=1 10571=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        playMidi 12 0
        mapJump 38 48
        page hero 1
        isAlone (== 1)
        mapJump 38 69
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page 25 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        playMidi 3 0
        page tavernMaster 1
        page tavernMaster 1
        mapJump 38 83
        page 25 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 69
        drawBU 5 2 1 1
        page 25 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        mapJump 38 48
        page hero 1
        page hero 1
        mapJump 38 69
        drawBU 5 3 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 25 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page hero 1
        page tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        clearCG 1
        set 10500=1
        set 10504=1
        set 10537=1
        setLove 25 25
        subLove 0 1
        addHurt 0 1
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"flirting choices answered 1", "messSelectStart 1 1 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"flirting choices answered 2", "messSelectStart 2 2 2", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        page tavernMaster 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"flirting choices answered 3", "messSelectStart 3 3 3", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        page hero 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page tavernMaster 1
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page hero 1
        page tavernMaster 1
        page hero 1
        page 25 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        startScenario 500
        set 701=500
        setDestination 11000
    )"},
    {"An abort raised at the start leaves the destination unset", "startScenario 0 {650=2}", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page 【　眼鏡の少女　】 1
        mapJump 38 78
        page hero 1
        page tavernMaster 1
        page 【　眼鏡の少女　】 1
        page 25 1
        page hero 1
        choose 3 [40 40 40]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        choose 3 [44 44 44]
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3 [38 38 38]
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        playMidi 5 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        clearCG 1
        mapJump 38 80
        page hero 1
        page hero 1
        page tavernMaster 1
        page 25 1
        chrRnd 23 26 27 28 29
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page tavernMaster 1
        mapJump 38 81
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        set 10503=1
        stopMidi -1
        choose 2 [46 46]
        startScenario 500
        set 701=500
    )"},
};

// A pick that is missing from a call's list falls back to a fixed speaker. In "24 at every pick",
// chrRnd 23 26 27 28 29 30 31 lacks 24, so that line shows page tavernMaster where the 23 case
// shows page 23. In the offer, an isAlone answer of 1 adds a companion remark after isAlone (==
// 1). In the owner-boasts branch, 1 gives the master's line instead, and any other answer draws
// from 21 23..31, where a pick of 21 speaks as page 21 and then page 22. The last case answers
// startScenario with 0 and 650=2, so its trace stops at set 701=500 with no setDestination 11000.
TEST(Chap01Scenes, c1scene05_02) { vrtest::expectCases(c1scene05_02, kC1scene05_02, chap01test::kForm); }

// The trace gives each choice's entries in bytes; that they hold full-width
// characters only, so that the widths are 20, 22, 19 and 23 characters, it
// cannot show.
TEST(Chap01Scenario05Slot02Scenes, TheChoiceTextsAreFullWidthOnly)
{
    // The rig is local to this test, so this run starts from a freshly built SceneRig. It shares
    // no registers or recorded calls with the table's cases.
    vrtest::SceneRig rig;
    // The run has no script and uses a default TraceForm, so each choice takes the rig's default
    // answer. In the table, the empty-script alternative of "no pick or choice answered" shows
    // which choose calls that path reaches: choose 3, choose 3, choose 3 and choose 2, then
    // startScenario 500. choiceEntries gathers those calls in order, one list of entry strings per
    // choice, which is what the nested indexing below reads.
    const auto choices = vrtest::choiceEntries(rig.run(c1scene05_02, vrtest::TraceForm{}).calls);
    // On the default path the four choices hold 3, 3, 3 and 2 entries, so 11 entries are checked.
    // The traced byte sizes divided by the widths named above give two bytes per character each
    // time: 40/20, 44/22, 38/19 and 46/23. EXPECT_EQ does not stop the test, so the loop still
    // checks whatever count came back.
    EXPECT_EQ(choices.size(), 4u);
    // Every entry is checked on its own, so one bad entry does not hide the others. The message
    // counts from 1: a failure in the second entry of the fourth choice prints "choice 4, entry
    // 2".
    for (std::size_t n = 0; n < choices.size(); ++n)
        for (std::size_t i = 0; i < choices[n].size(); ++i)
            EXPECT_TRUE(vrtest::fullWidthOnly(choices[n][i])) << "choice " << n + 1 << ", entry " << i + 1;
}

} // namespace
