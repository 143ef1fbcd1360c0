// Affection scenario 68 opens: slot 2's announcement by every pick, and
// slot 3's morning (the party block by the scenario's flags and who is in
// the party, the woman adventurer's visit) and its gift order by berry
// count, then the guest's visit and the end of the scenario.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chap02_cases.h"
#include "platform/text.h"
#include "vr/VrRegisterNumbers.h"

namespace {

// Expected traces for slot 2, one entry per outcome. As the case names show, each entry gives a
// name, the answers scripted for resident queries, the registers preset before the run, and the
// trace the scene must produce. isAlone here checks characters 21 and 23 to 28. When it answers 1,
// the hero gets his two-line page and chrRnd is never asked. Otherwise chrRnd picks one of the
// same seven ids: her one page comes first, then the hero's one-line page. noBranch leaves the
// hero's page alone. Every path ends the same way: 15400=1, startScenario 6800, 701=5400 and the
// same mapShow.
const vrtest::SceneCase kC2scene68_02[] = {
    {"the hero alone: his two-line page", "isAlone 1", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 (== 1)
        page hero 2
        set 15400=1
        startScenario 6800
        set 701=5400
        mapShow 78 0 1 2 0 0 0 2
    )"},
    {"21 picked: her page, then the hero's", "isAlone 0; chrRnd 21", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 (== 1)
        chrRnd 21 23 24 25 26 27 28
        page 21 1
        page hero 1
        set 15400=1
        startScenario 6800
        set 701=5400
        mapShow 78 0 1 2 0 0 0 2
    )"},
    {"23 picked: her page, then the hero's", "isAlone 0; chrRnd 23", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 (== 1)
        chrRnd 21 23 24 25 26 27 28
        page 23 1
        page hero 1
        set 15400=1
        startScenario 6800
        set 701=5400
        mapShow 78 0 1 2 0 0 0 2
    )"},
    {"24 picked: her page, then the hero's", "isAlone 0; chrRnd 24", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 (== 1)
        chrRnd 21 23 24 25 26 27 28
        page 24 1
        page hero 1
        set 15400=1
        startScenario 6800
        set 701=5400
        mapShow 78 0 1 2 0 0 0 2
    )"},
    {"25 picked: her page, then the hero's", "isAlone 0; chrRnd 25", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 (== 1)
        chrRnd 21 23 24 25 26 27 28
        page 25 1
        page hero 1
        set 15400=1
        startScenario 6800
        set 701=5400
        mapShow 78 0 1 2 0 0 0 2
    )"},
    {"26 picked: her page, then the hero's", "isAlone 0; chrRnd 26", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 (== 1)
        chrRnd 21 23 24 25 26 27 28
        page 26 1
        page hero 1
        set 15400=1
        startScenario 6800
        set 701=5400
        mapShow 78 0 1 2 0 0 0 2
    )"},
    {"27 picked: her page, then the hero's", "isAlone 0; chrRnd 27", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 (== 1)
        chrRnd 21 23 24 25 26 27 28
        page 27 1
        page hero 1
        set 15400=1
        startScenario 6800
        set 701=5400
        mapShow 78 0 1 2 0 0 0 2
    )"},
    {"28 picked: her page, then the hero's", "isAlone 0; chrRnd 28", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 (== 1)
        chrRnd 21 23 24 25 26 27 28
        page 28 1
        page hero 1
        set 15400=1
        startScenario 6800
        set 701=5400
        mapShow 78 0 1 2 0 0 0 2
    )"},
    {"nobody listed picked: the hero's page alone", "isAlone 0; chrRnd noBranch", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 (== 1)
        chrRnd 21 23 24 25 26 27 28
        page hero 1
        set 15400=1
        startScenario 6800
        set 701=5400
        mapShow 78 0 1 2 0 0 0 2
    )"},
};

// Expected traces for slot 3. The party block runs only with 15400 at 1 and 15401 not 1. It asks
// isAlone over 21 and 23 to 29, one more id than slot 2, and then shows the hero's pages.
// Otherwise the master's two-line page stands in for it, and an already finished run drops the
// closing 15401=1. Register 10802 chooses what comes next: unset gives the master's explanation, 1
// the woman adventurer's visit, and any other value neither. The cases that also preset 10206 and
// 10820 bring in character 31 and flag 15410. The last two cases trace the gift episodes before
// the guest, 37.
const vrtest::SceneCase kC2scene68_03[] = {
    {"begun, the hero alone, no visit: the master's explanation, no gift, the guest's visit", "isAlone 1", "15400=1", R"(
        playMidi 108 0
        mapJump 38 149
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 2
        page tavernMaster 2
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 2
        page hero 1
        page tavernMaster 2
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        getBry 21
        getBry 23
        getBry 24
        getBry 25
        getBry 26
        getBry 27
        getBry 28
        getBry 29
        set 26000=37
        getBry 37
        page hero 1
        mapJump 38 219
        page tavernMaster 1
        page hero 1
        mapJump 38 220
        mapJump 38 188
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 221
        page 37 1
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 272
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        mapJump 38 224
        page hero 1
        page tavernMaster 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        clearCG 1
        mapJump 38 226
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 281
        set 15401=1
        clearDestination
        endScenario 6800
        set 701=5499
    )"},
    {"begun, 23 and 27 in the party: the plural, flag 15430; the master's pages about 25", "isAlone 0", "15400=1 10023=1 10027=1", R"(
        playMidi 108 0
        mapJump 38 149
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 1
        set 15430=1
        page hero 3
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 2
        page hero 1
        page tavernMaster 2
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        getBry 21
        getBry 23
        getBry 24
        getBry 25
        getBry 26
        getBry 27
        getBry 28
        getBry 29
        set 26000=37
        getBry 37
        page hero 1
        mapJump 38 219
        page tavernMaster 1
        page hero 1
        mapJump 38 220
        mapJump 38 188
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 221
        page 37 1
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 272
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        mapJump 38 224
        page hero 1
        page tavernMaster 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        clearCG 1
        mapJump 38 226
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 281
        set 15401=1
        clearDestination
        endScenario 6800
        set 701=5499
    )"},
    {"begun, none of them in the party though not alone: flag 15430 left as it was", "isAlone 0", "15400=1 10030=1", R"(
        playMidi 108 0
        mapJump 38 149
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 1
        page hero 3
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 2
        page hero 1
        page tavernMaster 2
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        getBry 21
        getBry 23
        getBry 24
        getBry 25
        getBry 26
        getBry 27
        getBry 28
        getBry 29
        set 26000=37
        getBry 37
        page hero 1
        mapJump 38 219
        page tavernMaster 1
        page hero 1
        mapJump 38 220
        mapJump 38 188
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 221
        page 37 1
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 272
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        mapJump 38 224
        page hero 1
        page tavernMaster 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        clearCG 1
        mapJump 38 226
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 281
        set 15401=1
        clearDestination
        endScenario 6800
        set 701=5499
    )"},
    {"begun, character 25 in the party: the master's pages about her left out", "isAlone 0", "15400=1 10025=1", R"(
        playMidi 108 0
        mapJump 38 149
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 1
        page hero 3
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 2
        page hero 1
        page tavernMaster 2
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        getBry 21
        getBry 23
        getBry 24
        getBry 25
        getBry 26
        getBry 27
        getBry 28
        getBry 29
        set 26000=37
        getBry 37
        page hero 1
        mapJump 38 219
        page tavernMaster 1
        page hero 1
        mapJump 38 220
        mapJump 38 188
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 221
        page 37 1
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 272
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        mapJump 38 224
        page hero 1
        page tavernMaster 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        clearCG 1
        mapJump 38 226
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 281
        set 15401=1
        clearDestination
        endScenario 6800
        set 701=5499
    )"},
    {"not begun: the master's one page for the whole party block", "", "", R"(
        playMidi 108 0
        mapJump 38 149
        page tavernMaster 2
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 2
        page hero 1
        page tavernMaster 2
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        getBry 21
        getBry 23
        getBry 24
        getBry 25
        getBry 26
        getBry 27
        getBry 28
        getBry 29
        set 26000=37
        getBry 37
        page hero 1
        mapJump 38 219
        page tavernMaster 1
        page hero 1
        mapJump 38 220
        mapJump 38 188
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 221
        page 37 1
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 272
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        mapJump 38 224
        page hero 1
        page tavernMaster 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        clearCG 1
        mapJump 38 226
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 281
        set 15401=1
        clearDestination
        endScenario 6800
        set 701=5499
    )"},
    {"already finished: the master's one page", "", "15400=1 15401=1", R"(
        playMidi 108 0
        mapJump 38 149
        page tavernMaster 2
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 2
        page hero 1
        page tavernMaster 2
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        getBry 21
        getBry 23
        getBry 24
        getBry 25
        getBry 26
        getBry 27
        getBry 28
        getBry 29
        set 26000=37
        getBry 37
        page hero 1
        mapJump 38 219
        page tavernMaster 1
        page hero 1
        mapJump 38 220
        mapJump 38 188
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 221
        page 37 1
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 272
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        mapJump 38 224
        page hero 1
        page tavernMaster 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        clearCG 1
        mapJump 38 226
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 281
        clearDestination
        endScenario 6800
        set 701=5499
    )"},
    {"the woman adventurer's visit with character 31 at the inn", "isAlone 1", "15400=1 10802=1 10206=1 10820=1", R"(
        playMidi 108 0
        mapJump 38 149
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 2
        page tavernMaster 2
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        mapJump 38 183
        page womanAdventurer 2
        page tavernMaster 1
        page 31 1
        mapJump 38 184
        page womanAdventurer 1
        mapJump 38 185
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 2
        page womanAdventurer 1 (if) "森のエルフの件、まだ感謝してるわ。"
        page hero 1
        page womanAdventurer 1
        mapJump 38 186
        page womanAdventurer 1
        page tavernMaster 1
        page hero 1
        mapJump 38 185
        page womanAdventurer 1
        page hero 1
        page tavernMaster 1
        page womanAdventurer 1
        page womanAdventurer 2
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page womanAdventurer 1
        mapJump 38 186
        page womanAdventurer 1
        page tavernMaster 1
        page hero 1
        page womanAdventurer 1
        mapJump 38 180
        page hero 1
        getBry 21
        getBry 23
        getBry 24
        getBry 25
        getBry 26
        getBry 27
        getBry 28
        getBry 29
        set 26000=37
        getBry 37
        page hero 1
        mapJump 38 219
        page tavernMaster 1
        page hero 1
        mapJump 38 220
        mapJump 38 188
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 221
        page 37 1
        page tavernMaster 1
        page 37 1
        page 31 1
        mapJump 38 222
        page 37 1
        page tavernMaster 2
        page 31 1
        mapJump 38 223
        page 31 1
        page hero 1
        page 31 1
        set 15410=1
        page hero 1
        page 31 1
        drawBU 17 1 1 1
        page 37 1
        mapJump 38 224
        page hero 1
        mapJump 38 225
        page tavernMaster 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        clearCG 1
        mapJump 38 226
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 281
        set 15401=1
        clearDestination
        endScenario 6800
        set 701=5499
    )"},
    {"the woman adventurer's visit, flag 10820 at 2: the wording for a forest left open", "isAlone 1", "15400=1 10802=1 10206=1 10820=2", R"(
        playMidi 108 0
        mapJump 38 149
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 2
        page tavernMaster 2
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        mapJump 38 183
        page womanAdventurer 2
        page tavernMaster 1
        page 31 1
        mapJump 38 184
        page womanAdventurer 1
        mapJump 38 185
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 2
        page womanAdventurer 1 (else) "あの森の件、結局どうなったのかしら。"
        page hero 1
        page womanAdventurer 1
        mapJump 38 186
        page womanAdventurer 1
        page tavernMaster 1
        page hero 1
        mapJump 38 185
        page womanAdventurer 1
        page hero 1
        page tavernMaster 1
        page womanAdventurer 1
        page womanAdventurer 2
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page womanAdventurer 1
        mapJump 38 186
        page womanAdventurer 1
        page tavernMaster 1
        page hero 1
        page womanAdventurer 1
        mapJump 38 180
        page hero 1
        getBry 21
        getBry 23
        getBry 24
        getBry 25
        getBry 26
        getBry 27
        getBry 28
        getBry 29
        set 26000=37
        getBry 37
        page hero 1
        mapJump 38 219
        page tavernMaster 1
        page hero 1
        mapJump 38 220
        mapJump 38 188
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 221
        page 37 1
        page tavernMaster 1
        page 37 1
        page 31 1
        mapJump 38 222
        page 37 1
        page tavernMaster 2
        page 31 1
        mapJump 38 223
        page 31 1
        page hero 1
        page 31 1
        set 15410=1
        page hero 1
        page 31 1
        drawBU 17 1 1 1
        page 37 1
        mapJump 38 224
        page hero 1
        mapJump 38 225
        page tavernMaster 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        clearCG 1
        mapJump 38 226
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 281
        set 15401=1
        clearDestination
        endScenario 6800
        set 701=5499
    )"},
    {"the woman adventurer's visit without character 31", "isAlone 1", "15400=1 10802=1", R"(
        playMidi 108 0
        mapJump 38 149
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 2
        page tavernMaster 2
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        mapJump 38 183
        page womanAdventurer 2
        page tavernMaster 1
        mapJump 38 185
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 2
        page womanAdventurer 1 (else) "あの森の件、結局どうなったのかしら。"
        page hero 1
        page womanAdventurer 1
        mapJump 38 186
        page womanAdventurer 1
        page tavernMaster 1
        page hero 1
        mapJump 38 185
        page womanAdventurer 1
        page hero 1
        page tavernMaster 1
        page womanAdventurer 1
        page womanAdventurer 2
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page womanAdventurer 1
        mapJump 38 186
        page womanAdventurer 1
        page tavernMaster 1
        page hero 1
        page womanAdventurer 1
        mapJump 38 180
        page hero 1
        getBry 21
        getBry 23
        getBry 24
        getBry 25
        getBry 26
        getBry 27
        getBry 28
        getBry 29
        set 26000=37
        getBry 37
        page hero 1
        mapJump 38 219
        page tavernMaster 1
        page hero 1
        mapJump 38 220
        mapJump 38 188
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 221
        page 37 1
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 272
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        mapJump 38 224
        page hero 1
        page tavernMaster 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        clearCG 1
        mapJump 38 226
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 281
        set 15401=1
        clearDestination
        endScenario 6800
        set 701=5499
    )"},
    {"flag 10802 neither 0 nor 1: no visit and no explanation", "isAlone 1", "15400=1 10802=2", R"(
        playMidi 108 0
        mapJump 38 149
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 2
        page tavernMaster 2
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page hero 1
        getBry 21
        getBry 23
        getBry 24
        getBry 25
        getBry 26
        getBry 27
        getBry 28
        getBry 29
        set 26000=37
        getBry 37
        page hero 1
        mapJump 38 219
        page tavernMaster 1
        page hero 1
        mapJump 38 220
        mapJump 38 188
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 221
        page 37 1
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 272
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        mapJump 38 224
        page hero 1
        page tavernMaster 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        clearCG 1
        mapJump 38 226
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 281
        set 15401=1
        clearDestination
        endScenario 6800
        set 701=5499
    )"},
    {"counts 3, 1, 0, 10, 3, 11, 7, 1: episodes 23, 29, 21, 26, 28, 25, then the guest", "isAlone 1; getBry 3 1 0 10 3 11 7 1 1 1 3 3 7 10 0", "15400=1", R"(
        playMidi 108 0
        mapJump 38 149
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 2
        page tavernMaster 2
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 2
        page hero 1
        page tavernMaster 2
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        getBry 21
        getBry 23
        getBry 24
        getBry 25
        getBry 26
        getBry 27
        getBry 28
        getBry 29
        set 26000=23
        getBry 23
        playMidi 3 0
        mapJump 38 188
        mapJump 38 189
        mapJump 38 193
        drawBU 3 1 1 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page tavernMaster 1
        page 23 1
        page hero 1
        page 23 1
        page 23 1
        clearCG 1
        mapJump 38 195
        set 26000=29
        getBry 29
        playMidi 3 0
        mapJump 38 188
        mapJump 38 44
        mapJump 38 189
        mapJump 38 193
        drawBU 9 3 1 1
        page 29 1
        page hero 1
        clearCG 1
        page hero 1
        mapJump 38 195
        page hero 1
        page hero 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        set 26000=21
        getBry 21
        playMidi 3 0
        mapJump 38 188
        mapJump 38 189
        mapJump 38 193
        drawBU 1 1 1 1
        page 21 1
        page comment 1
        page comment 1 (else) "アイネは少し照れている。"
        page hero 1
        page 21 1
        page hero 1
        page tavernMaster 1
        clearCG 1
        mapJump 38 192
        drawBU 1 1 1 1
        page 21 1
        page 21 1
        page 21 1
        clearCG 1
        mapJump 38 195
        set 26000=26
        getBry 26
        playMidi 3 0
        mapJump 38 188
        mapJump 38 189
        mapJump 38 193
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        clearCG 1
        mapJump 38 195
        set 26000=28
        getBry 28
        playMidi 3 0
        mapJump 38 188
        mapJump 38 189
        mapJump 38 193
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 2
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        clearCG 1
        mapJump 38 195
        set 26000=25
        getBry 25
        playMidi 3 0
        mapJump 38 188
        page 25 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        mapJump 38 192
        page 25 2
        page tavernMaster 1
        page 25 1
        mapJump 38 193
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 38 192
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page hero 1
        clearCG 1
        mapJump 38 193
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 2
        page tavernMaster 1
        clearCG 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 38 194
        set 26000=37
        getBry 37
        page hero 1
        mapJump 38 219
        page tavernMaster 1
        page hero 1
        mapJump 38 220
        mapJump 38 188
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 221
        page 37 1
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 272
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        mapJump 38 224
        page hero 1
        page tavernMaster 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        clearCG 1
        mapJump 38 226
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 281
        set 15401=1
        clearDestination
        endScenario 6800
        set 701=5499
    )"},
    {"REG_ABORT set during the first episode: the rest and the guest return at once, the scenario still ends", "isAlone 1; getBry 1 2 0 0 0 0 0 0 1 {650=1}", "15400=1", R"(
        playMidi 108 0
        mapJump 38 149
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 2
        page tavernMaster 2
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 2
        page hero 1
        page tavernMaster 2
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        getBry 21
        getBry 23
        getBry 24
        getBry 25
        getBry 26
        getBry 27
        getBry 28
        getBry 29
        set 26000=21
        getBry 21
        playMidi 3 0
        mapJump 38 188
        mapJump 38 189
        mapJump 38 193
        drawBU 1 1 1 1
        page 21 1
        page comment 1
        page hero 1 (else) "小さな焼き菓子か。ありがとう。"
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        clearCG 1
        mapJump 38 195
        set 15401=1
        set 26000=37
        clearDestination
        endScenario 6800
        set 701=5499
    )"},
};

// Runs each slot 2 entry through the c2scene68_02 scene and compares the trace it produces with
// the expected text, using the chapter's shared chap02test::kForm for both.
TEST(Chap02Scenes, c2scene68_02) { vrtest::expectCases(c2scene68_02, kC2scene68_02, chap02test::kForm); }
// Same for slot 3. The abort entry is the only trace in this table that sets 26000 to 37 with no
// getBry 37 after it. Because of that, only its full trace checks it, and the gift-order test
// below does not include it.
TEST(Chap02Scenes, c2scene68_03) { vrtest::expectCases(c2scene68_03, kC2scene68_03, chap02test::kForm); }

// The gift order by the eight counts (characters 21, 23 to 29): each
// REG_DATE_COMPANION value set, and the episode that runs after it (its
// own count is asked first), then the guest.
TEST(Chap02Scenes, c2scene68_03GiftOrder)
{
    // One gift-order case: a label, the eight scripted counts, and every companion value the run
    // is expected to set, in order.
    struct Case {
        const char* name;
        // Answers for the first eight getBry queries, for characters 21, 23, 24, 25, 26, 27, 28
        // and 29 in that order. Only these are scripted. The counts each episode asks again are
        // left to the resident.
        std::vector<int> counts;
        // Every REG_DATE_COMPANION value the trace sets, in trace order. It always ends with the
        // guest, 37, which is set even when no count qualifies.
        std::vector<int> order;
    };
    // The expected order keeps only counts from 1 to 10 and sorts them in ascending order, with
    // ties going to the lower id. In the first case 21:3, 23:1, 24:0, 25:10, 26:3, 27:11, 28:7 and
    // 29:1. 24 and 27 drop out, the two 1s give 23 then 29, and the two 3s give 21 then 26. Then
    // come 28 (7) and 25 (10). "From the largest down" reverses the ids, "the two ends" keeps both
    // 1 and 10, and "all eight equal" keeps list order.
    const Case cases[] = {
        {"counts 3, 1, 0, 10, 3, 11, 7, 1", {3, 1, 0, 10, 3, 11, 7, 1}, {23, 29, 21, 26, 28, 25, 37}},
        {"all eight equal", {5, 5, 5, 5, 5, 5, 5, 5}, {21, 23, 24, 25, 26, 27, 28, 29, 37}},
        {"from the largest down", {10, 9, 8, 7, 6, 5, 4, 3}, {29, 28, 27, 26, 25, 24, 23, 21, 37}},
        {"none from 1 to 10", {0, -1, 11, 0, 12, -5, 100, 0}, {37}},
        {"the two ends of the range", {1, 10, 0, 0, 0, 0, 0, 0}, {21, 23, 37}},
    };
    // Each case builds its own rig and queues its own answers, then runs the whole scene from the
    // start.
    for (const Case& k : cases) {
        // Failures inside the loop carry the case label, so a wrong order points to its case.
        SCOPED_TRACE(k.name);
        vrtest::SceneRig rig;
        // Puts the run in the begun state the table's begun cases use, so isAlone and the party
        // block come before the gifts. The not-begun trace above asks the same eight counts, so
        // the order itself does not rest on this.
        rig.reg(15400) = 1;
        // Queues one answer per count. The scene's eight getBry queries take them in list order,
        // which the first assertion below checks.
        for (int count : k.counts) {
            vrtest::ResidentAnswer answer;
            // The count the scene reads back for the character whose query takes this answer.
            answer.result = count;
            vrtest::RecordingResident::script("takeGetBry", answer);
        }
        // Runs with a default TraceForm. The parsing below relies on its lines reading "getBry
        // <id>" and "set <register>=<value>", as they do in the tables.
        const auto run = rig.run(c2scene68_03, vrtest::TraceForm{});
        // Held by reference into run, which stays alive for the whole iteration.
        const std::vector<std::string>& lines = run.trace.lines;
        // All eight counts are asked, in list order, before any episode.
        std::vector<std::string> asked;
        // rfind with start position 0 can match only at the front, so this is a prefix test. It
        // also keeps the getBry lines asked inside episodes, which is why only the first eight are
        // compared.
        for (const std::string& line : lines)
            if (line.rfind("getBry ", 0) == 0)
                asked.push_back(line);
        // Ends the case before the slice below could run past the end when fewer than eight counts
        // were asked.
        ASSERT_GE(asked.size(), 8u);
        // The eight initial queries come first and in list order, before any episode's own query.
        EXPECT_EQ(std::vector<std::string>(asked.begin(), asked.begin() + 8),
                  (std::vector<std::string>{"getBry 21", "getBry 23", "getBry 24", "getBry 25", "getBry 26", "getBry 27",
                                            "getBry 28", "getBry 29"}));
        // Companion values in the order the trace sets them.
        std::vector<int> order;
        // An index loop, because each match is checked against the line right after it.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The prefix carries the register's number, so set lines for other registers, such as
            // 15401 or the progress register, are skipped. For a value of 23 the matched line
            // reads "set <number>=23".
            const std::string set = "set " + std::to_string(REG_DATE_COMPANION) + "=";
            if (lines[i].rfind(set, 0) != 0)
                continue;
            // stoi reads the digits after "=". For "set <number>=23" it yields 23.
            const int id = std::stoi(lines[i].substr(set.size()));
            order.push_back(id);
            // A set on the very last line would leave nothing to compare, so the case stops here
            // rather than index past the end.
            ASSERT_LT(i + 1, lines.size());
            // Each chosen character's episode starts by asking her own count again, right after
            // the set. The guest's part starts the same way with getBry 37. This holds for every
            // case here because none of them scripts the abort register.
            EXPECT_EQ(lines[i + 1], "getBry " + std::to_string(id)) << "the episode of " << id << " runs next";
        }
        // A missing, extra or swapped id fails here even if each set was followed by its getBry.
        EXPECT_EQ(order, k.order);
        // The register ends at 37 in every case. In the "none from 1 to 10" case, 37 is the only
        // value set.
        EXPECT_EQ(rig.reg(REG_DATE_COMPANION), 37);
        // The scenario still closes after the gifts: 15401 ends at 1 and the progress register at
        // 5499, the value the table traces write to 701 at their end.
        EXPECT_EQ(rig.reg(15401), 1);
        EXPECT_EQ(rig.reg(REG_PROGRESS), 5499);
    }
}

// The hero's three-line page begins with the name of the lowest id of
// characters 21, 23 to 29 in the party, with the plural after it (and flag
// 15430) when there are more; nobody of them leaves it empty.
TEST(Chap02Scenes, c2scene68_03MissingCompanionText)
{
    // One case: the ids put in the party, the expected first line of the hero's three-line page,
    // and the expected value of 15430.
    struct Case {
        std::vector<int> party;
        const char* first;
        int flag15430;
    };
    // The line depends only on the lowest listed id present, not on list order: {28, 24, 26}
    // expects 24's form. Two or more members give the plural and set 15430 to 1. One member gives
    // the bare name and leaves 15430 at 0. {30, 31} holds none of 21 and 23 to 29, so the line is
    // empty and 15430 stays 0.
    const Case cases[] = {
        {{23, 27}, "セリカたち", 1},
        {{29}, "フィオ", 0},
        {{21, 29}, "アイネたち", 1},
        {{25}, "ノエラ", 0},
        {{30, 31}, "", 0},
        {{28, 24, 26}, "ミルテたち", 1},
    };
    // Each case runs the whole scene on a rig of its own, with only 15400 and the party registers
    // preset.
    for (const Case& k : cases) {
        // The expected text labels the case. The {30, 31} case has an empty label.
        SCOPED_TRACE(k.first);
        vrtest::SceneRig rig;
        rig.reg(15400) = 1;
        // Marks each listed id as in the party, through the register inPartyRegister gives for it.
        for (int id : k.party)
            rig.reg(inPartyRegister(id)) = 1;
        // The same default TraceForm as the gift-order test. The checks below read the recorded
        // resident calls, not the trace lines.
        const auto run = rig.run(c2scene68_03, vrtest::TraceForm{});
        // After the alone test: the hero's first page (one line), then the
        // built line.
        std::vector<std::string> lines;
        // Turns true at the isAlone query and stays true, so only pages from the party block
        // onward are gathered.
        bool afterTest = false;
        // Scans resident calls rather than trace lines, because the message text sits in each
        // call's string arguments.
        for (const vrtest::ResidentCall& call : run.calls) {
            afterTest = afterTest || call.name == "takeIsAlone";
            // Each talk call carries one message line. The isAlone call itself is not a talk call,
            // so it adds nothing.
            if (afterTest && call.name == "takeCharaTalkMess")
                lines.push_back(call.strArgs.at(SREG_MESSAGE));
        }
        // At least two lines are needed: the hero's one-line page at index 0 and the first line of
        // his three-line page at index 1.
        ASSERT_GE(lines.size(), 2u);
        // Compares the message as the scene passes it. cp932ToUtf8 only makes the failure output
        // readable.
        EXPECT_EQ(lines[1], k.first) << platform::cp932ToUtf8(lines[1]);
        // 15430 is set exactly when the plural is used, that is, when two or more of 21 and 23 to
        // 29 are in the party.
        EXPECT_EQ(rig.reg(15430), k.flag15430);
    }
}

} // namespace
