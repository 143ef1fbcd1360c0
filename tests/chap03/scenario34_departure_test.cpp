// Scenario 34 before the lake: the cool item, the peddler's tale, the trip
// announced, the invitation, the meeting and character 37 joining.
#include <gtest/gtest.h>

#include "chap03_cases.h"

namespace {

// Each case holds a label, the answers fed to the scene's queries in call order (noBranch stands
// for a chrRnd result that no case matches), the registers preset before the run, and the expected
// trace. Every trace asks isAlone over ids 21 and 23 to 31. Only an answer of 0 brings the two
// chrRnd picks. A first-line row runs from the picked character to a tavernMaster page: 21 gives
// 21, 22, 21, tavernMaster; 23 gives just 23, tavernMaster; no case gives only tavernMaster. With
// 12912 preset to 1, the closing lines drop character 25's page, and every other case here shows
// it.
const vrtest::SceneCase kC3scene34_01[] = {
    {"an empty party: the hero at both lines, character 25's page, the long form", "isAlone 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 13400=1
        set 13491=1
        startScenario 3400
        setDestination 2400
    )"},
    {"character 21's row and 27's at the second line; 25 with the hero, long talk heard", "isAlone 0; chrRnd 21 27", "10025=1 12912=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 22 1
        page 21 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        set 13400=1
        set 13491=1
        startScenario 3400
        setDestination 2400
    )"},
    {"character 24's row, 21 at the second line", "isAlone 0; chrRnd 24 21", "10021=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 24 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 13400=1
        set 13491=1
        startScenario 3400
        setDestination 2400
    )"},
    {"character 27's row; the second pick without a case", "isAlone 0; chrRnd 27 noBranch", "10023=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 13400=1
        set 13491=1
        startScenario 3400
        setDestination 2400
    )"},
    {"character 28's row", "isAlone 0; chrRnd 28 28", "10028=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page 28 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 13400=1
        set 13491=1
        startScenario 3400
        setDestination 2400
    )"},
    {"character 29's row", "isAlone 0; chrRnd 29 29", "10029=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 13400=1
        set 13491=1
        startScenario 3400
        setDestination 2400
    )"},
    {"character 31's row; an in-party register of 2 is not 0", "isAlone 0; chrRnd 31 31", "10031=2", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page tavernMaster 1
        page 31 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 13400=1
        set 13491=1
        startScenario 3400
        setDestination 2400
    )"},
    {"character 23's row; no case at the first pick either", "isAlone 0; chrRnd 23 noBranch", "10024=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 13400=1
        set 13491=1
        startScenario 3400
        setDestination 2400
    )"},
    {"a pick without a case at the first line", "isAlone 0; chrRnd noBranch 30", "10030=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 13400=1
        set 13491=1
        startScenario 3400
        setDestination 2400
    )"},
};

// The peddler visits are keyed on 12910, 12912 and 12913. With no flags and 10021 at 0, the scene
// plays the two s34PeddlerFirst pages and then the long talk. With 10021 at 1, the eight-page
// greeting with 21 and 22 replaces those two pages. Either path sets 12910 first, then 12912 and
// 12913 together. With 12910 and 12912 preset, the hero opens and only 12913 is set. With all
// three preset, the short talk sets nothing. When 12910 is not 1 and no first-visit greeting
// applies, as with 10021 at 2 or 12910 at 2, the hero's opening page is dropped. Every case then
// closes with the alone sequence of 34_03.
const vrtest::SceneCase kC3scene34_02[] = {
    {"first visit without character 21: the long talk, flags 12910, 12912, 12913", "isAlone 1; chrRnd noBranch noBranch", "", R"(
        playMidi 3 0
        page s34PeddlerFirst 1
        page s34PeddlerFirst 1
        page hero 1
        set 12910=1
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        page hero 1
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page hero 1
        page peddler 1
        page hero 1
        set 12912=1
        set 12913=1
        playMidi 3 0
        page peddler 1
        page peddler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page hero 1
        page peddler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 701=3400
        set 13492=1
    )"},
    {"first visit with character 21: the eight-page greeting", "isAlone 1; chrRnd noBranch noBranch", "10021=1", R"(
        playMidi 3 0
        page 21 1
        page s34PeddlerFirst 1
        page 22 1
        page s34PeddlerFirst 1
        page hero 1
        page 21 1
        page peddler 1
        page hero 1
        set 12910=1
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        page hero 1
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page hero 1
        page peddler 1
        page hero 1
        set 12912=1
        set 12913=1
        playMidi 3 0
        page peddler 1
        page peddler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page hero 1
        page peddler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 701=3400
        set 13492=1
    )"},
    {"next visit: the hero's greeting and the medium talk", "isAlone 1; chrRnd noBranch noBranch", "12910=1 12912=1", R"(
        playMidi 3 0
        page hero 1
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        page hero 1
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        set 12913=1
        playMidi 3 0
        page peddler 1
        page peddler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page hero 1
        page peddler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 701=3400
        set 13492=1
    )"},
    {"after the long and the medium talk: the short tower talk, no flag", "isAlone 1; chrRnd noBranch noBranch", "12910=1 12912=1 12913=1", R"(
        playMidi 3 0
        page hero 1
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        page hero 1
        page peddler 1
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        playMidi 3 0
        page peddler 1
        page peddler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page hero 1
        page peddler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 701=3400
        set 13492=1
    )"},
    {"flag 12910 at 0 with register 10021 at 2: no greeting, no flag", "isAlone 1; chrRnd noBranch noBranch", "10021=2 12912=1 12913=1", R"(
        playMidi 3 0
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        page hero 1
        page peddler 1
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        playMidi 3 0
        page peddler 1
        page peddler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page hero 1
        page peddler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 701=3400
        set 13492=1
    )"},
    {"flag 12910 at 2: no greeting", "isAlone 1; chrRnd noBranch noBranch", "12910=2 12912=1 12913=1", R"(
        playMidi 3 0
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        page hero 1
        page peddler 1
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        playMidi 3 0
        page peddler 1
        page peddler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page hero 1
        page peddler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 701=3400
        set 13492=1
    )"},
};

// The second string answers isAlone once and then three picks. The first pick, over all ten ids,
// only swaps the hero's line after the opening peddler pages for the picked character's line. The
// second pick is made only when isAlone answers 0, and it draws from a list without 29, so a
// scripted 29 finds no row there. In the party cases with 10029 at 1, her exchange (hero, 29,
// hero, 29, hero, 29, peddler) follows. The third pick names the closing speaker: 26 gives 26,
// peddler, hero; 31 gives 31, hero; 29 gives 29 alone; no case gives the hero.
const vrtest::SceneCase kC3scene34_03[] = {
    {"alone; character 29 away", "isAlone 1; chrRnd noBranch noBranch", "", R"(
        playMidi 3 0
        page peddler 1
        page peddler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page hero 1
        page peddler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 701=3400
        set 13492=1
    )"},
    {"rows 21, 31, 26; character 29's exchange", "isAlone 0; chrRnd 21 31 26", "10029=1", R"(
        playMidi 3 0
        page peddler 1
        page peddler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page hero 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page peddler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page peddler 1
        page hero 1
        set 701=3400
        set 13492=1
    )"},
    {"rows without a case, 23, 31", "isAlone 0; chrRnd noBranch 23 31", "", R"(
        playMidi 3 0
        page peddler 1
        page peddler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 23 1
        page hero 1
        page hero 1
        page peddler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        set 701=3400
        set 13492=1
    )"},
    {"character 29 is never the second line's companion", "isAlone 0; chrRnd 29 29 29", "10029=1", R"(
        playMidi 3 0
        page peddler 1
        page peddler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page peddler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        set 701=3400
        set 13492=1
    )"},
    {"a pick without a case at the last line: the hero", "isAlone 0; chrRnd 24 24 noBranch", "", R"(
        playMidi 3 0
        page peddler 1
        page peddler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 24 1
        page hero 1
        page hero 1
        page peddler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 701=3400
        set 13492=1
    )"},
};

// When register 10025 is 1, the first pick is skipped and 25's own exchange runs in its place, so
// the single answer 25 feeds the later full-list pick. Otherwise the first pick draws from a list
// without 25, and an answer of 25 or noBranch there gives no row, only hero and tavernMaster. For
// 29, register 10029 at 1 adds an isAlone test over a list without 28 and 29, which chooses the
// alone or group line. With that register unset, her line plays with no test. The second pick
// names who speaks before the hero's last page; for example, 30 gives 30, hero.
const vrtest::SceneCase kC3scene34_06[] = {
    {"character 25 with the hero: her exchange; she may be the second pick", "chrRnd 25", "10025=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        set 701=3402
        set 13402=1
    )"},
    {"character 21; no case at the second line", "chrRnd 21 noBranch", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 701=3402
        set 13402=1
    )"},
    {"character 24", "chrRnd 24 24", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        set 701=3402
        set 13402=1
    )"},
    {"character 27", "chrRnd 27 27", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        set 701=3402
        set 13402=1
    )"},
    {"character 28", "chrRnd 28 28", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        set 701=3402
        set 13402=1
    )"},
    {"character 29 with only her: the first form", "chrRnd 29 29; isAlone 1", "10029=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        isAlone 21 23 24 25 26 27 30 31 (== 1)
        page 29 1 (alone) "ボクとお兄ちゃんの二人旅だね！"
        page hero 1
        page 29 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        set 701=3402
        set 13402=1
    )"},
    {"character 29 with others: the second form", "chrRnd 29 29; isAlone 0", "10029=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        isAlone 21 23 24 25 26 27 30 31 (== 1)
        page 29 1 (group) "みんなで泳ごうね！"
        page hero 1
        page 29 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        set 701=3402
        set 13402=1
    )"},
    {"character 29 answered while her register is not 1: the second form, no alone test", "chrRnd 29 29", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        set 701=3402
        set 13402=1
    )"},
    {"character 25 answered while away: any other result", "chrRnd 25 30", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        set 701=3402
        set 13402=1
    )"},
    {"a pick without a case", "chrRnd noBranch 31", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        set 701=3402
        set 13402=1
    )"},
};

// messSelectStart answers the three-way choose, and 4 stands for no choice made. Register 11107 at
// exactly 1 selects the hero's if line before the first bust change; 2, like 0, takes the else
// line. Choice 1 adds 7 affection to 37, swaps the music with stopMidi -1 then playMidi 3 0, and
// ends with clearCG. Choice 2 adds 5 and also clears. Choice 3 adds 1 and ends in name, mess,
// drawBU and eventHitret with no clearCG, which leaves the bust up. With 4, the trace goes from
// choose straight to 701 and 13403, so neither 13404 nor any affection is set.
const vrtest::SceneCase kC3scene34_07[] = {
    {"choice 1 with the party waiting", "messSelectStart 1", "11107=1", R"(
        playMidi 16 0
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1 (if) "みんな外で待ってるんだ。"
        drawBU 17 3 1 1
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
        drawBU 17 2 1 1
        page 37 1
        choose 3 [42 42 42]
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
        page hero 1
        stopMidi -1
        page 37 1
        playMidi 3 0
        page hero 1
        drawBU 17 3 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        drawBU 17 1 1 1
        page 37 1
        clearCG 1
        set 13404=1
        addLove 37 7
        set 701=3404
        set 13403=1
    )"},
    {"choice 2", "messSelectStart 2", "", R"(
        playMidi 16 0
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1 (else) "泳ぎに行こうと思ってな。"
        drawBU 17 3 1 1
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
        drawBU 17 2 1 1
        page 37 1
        choose 3 [42 42 42]
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        clearCG 1
        set 13404=1
        addLove 37 5
        set 701=3404
        set 13403=1
    )"},
    {"choice 3: the bust is drawn inside the last page and stays", "messSelectStart 3", "", R"(
        playMidi 16 0
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1 (else) "泳ぎに行こうと思ってな。"
        drawBU 17 3 1 1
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
        drawBU 17 2 1 1
        page 37 1
        choose 3 [42 42 42]
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        name hero
        mess 1
        drawBU 17 1 1 1
        eventHitret
        set 13404=1
        addLove 37 1
        set 701=3404
        set 13403=1
    )"},
    {"no choice: no affection, flag 13404 stays", "messSelectStart 4", "", R"(
        playMidi 16 0
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1 (else) "泳ぎに行こうと思ってな。"
        drawBU 17 3 1 1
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
        drawBU 17 2 1 1
        page 37 1
        choose 3 [42 42 42]
        set 701=3404
        set 13403=1
    )"},
    {"choice 1 with the waiting flag at 2: read as not waiting", "messSelectStart 1", "11107=2", R"(
        playMidi 16 0
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1 (else) "泳ぎに行こうと思ってな。"
        drawBU 17 3 1 1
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
        drawBU 17 2 1 1
        page 37 1
        choose 3 [42 42 42]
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
        page hero 1
        stopMidi -1
        page 37 1
        playMidi 3 0
        page hero 1
        drawBU 17 3 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        drawBU 17 1 1 1
        page 37 1
        clearCG 1
        set 13404=1
        addLove 37 7
        set 701=3404
        set 13403=1
    )"},
};

// With 11107 unset, the short path plays at 41 53 and 41 54 and joins 17 without touching 11106 or
// 11107. Otherwise register 23090 may add one map jump after the first pick: 21 gives 41 39, 25
// gives 41 42 and 31 gives 41 48, while 22 and 37 add none. numberOfMember is asked twice. The
// greeting takes its if form for 0 or 1 but not for 2, 3 or 5. The closing line takes its if form
// only for 1, so the answers 0 0 give if and then else. Each companion whose register is 1 adds
// lines, while 10023 at 2 adds none.
const vrtest::SceneCase kC3scene34_08[] = {
    {"the party not waiting: she joins at once", "", "", R"(
        playMidi 103 0
        mapJump 41 53
        page 37 1
        page hero 1
        page 37 1
        mapJump 41 54
        set 13405=1
        addParty 17
        setDestination 20300
    )"},
    {"waiting with nobody in the party, spot 22: no introduction", "numberOfMember 1 1", "11107=1 11106=1 23090=22", R"(
        playMidi 103 0
        mapJump 41 49
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 41 50
        page hero 1
        mapJump 41 51
        drawBU 17 1 1 1
        numberOfMember
        page 37 1 (if) "はじめまして。"
        page 37 1
        numberOfMember
        page 37 1 (if) "二人きりの旅ですね。"
        clearCG 1
        mapJump 41 52
        page hero 1
        set 13405=1
        addParty 17
        set 11106=0
        set 11107=0
        setDestination 20300
    )"},
    {"everyone in the party: character 21 first, every other companion's later form", "chrRnd 21; numberOfMember 5 5", "11107=1 23090=21 10021=1 10023=1 10024=1 10025=1 10026=1 10027=1 10028=1 10029=1 10030=1 10031=1 10506=1 10206=1", R"(
        playMidi 103 0
        mapJump 41 49
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        mapJump 41 39
        mapJump 41 50
        page hero 1
        mapJump 41 51
        drawBU 17 1 1 1
        numberOfMember
        page 37 1 (else) "はじめまして、皆さん。"
        page 37 1
        page 21 1
        page 22 1
        page 21 1
        page 37 1
        page 22 1
        set 13405=1
        page 23 1
        page 24 1
        page 25 1
        page hero 1
        page 25 1
        page 26 1
        page 27 1
        page 28 1
        page 37 1
        page 28 1
        page 37 1
        page 28 1
        page 29 1
        page 37 1
        page 30 1
        page 37 1
        page 30 1
        page hero 1
        page 31 1
        page soundEffect 1
        page hero 1
        page 31 1
        drawBU 17 3 1 1
        page 37 1
        page 31 1
        page 31 1
        drawBU 17 1 1 1
        page 37 1
        page 31 1
        page 37 1
        page 31 1
        page soundEffect 1
        page hero 1
        page 31 1
        page 37 1
        page 31 1
        numberOfMember
        page 37 1 (else) "賑やかな旅になりそうですね。"
        clearCG 1
        mapJump 41 52
        page hero 1
        addParty 17
        set 11107=0
        setDestination 20300
    )"},
    {"without character 21: character 25's first form with her story, 31's later form", "chrRnd 25; numberOfMember 0 0", "11107=1 23090=31 10025=1 10031=1 10506=1", R"(
        playMidi 103 0
        mapJump 41 49
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        mapJump 41 48
        mapJump 41 50
        page hero 1
        mapJump 41 51
        drawBU 17 1 1 1
        numberOfMember
        page 37 1 (if) "はじめまして。"
        page 37 1
        page 25 1
        page hero 1
        page 25 1
        set 13405=1
        page 31 1
        page soundEffect 1
        page hero 1
        page 31 1
        drawBU 17 3 1 1
        page 37 1
        page 31 1
        page 31 1
        drawBU 17 1 1 1
        page 37 1
        page 31 1
        page 37 1
        page 31 1
        page soundEffect 1
        page hero 1
        page 31 1
        page 37 1
        page 31 1
        numberOfMember
        page 37 1 (else) "賑やかな旅になりそうですね。"
        clearCG 1
        mapJump 41 52
        page hero 1
        addParty 17
        set 11107=0
        setDestination 20300
    )"},
    {"character 25's first form without her story; spot 25", "chrRnd noBranch; numberOfMember 2 2", "11107=1 23090=25 10025=1 10023=2", R"(
        playMidi 103 0
        mapJump 41 49
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 41 42
        mapJump 41 50
        page hero 1
        mapJump 41 51
        drawBU 17 1 1 1
        numberOfMember
        page 37 1 (else) "はじめまして、皆さん。"
        page 37 1
        page 25 1
        set 13405=1
        numberOfMember
        page 37 1 (else) "賑やかな旅になりそうですね。"
        clearCG 1
        mapJump 41 52
        page hero 1
        addParty 17
        set 11107=0
        setDestination 20300
    )"},
    {"character 31 first, met before", "chrRnd 31; numberOfMember 2 2", "11107=1 23090=37 10031=1 10206=3", R"(
        playMidi 103 0
        mapJump 41 49
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        mapJump 41 50
        page hero 1
        mapJump 41 51
        drawBU 17 1 1 1
        numberOfMember
        page 37 1 (else) "はじめまして、皆さん。"
        page 37 1
        page 31 1 (if) "……また会ったな。"
        set 13405=1
        page soundEffect 1
        page hero 1
        page 31 1
        drawBU 17 3 1 1
        page 37 1
        page 31 1
        page 31 1
        drawBU 17 1 1 1
        page 37 1
        page 31 1
        page 37 1
        page 31 1
        page soundEffect 1
        page hero 1
        page 31 1
        page 37 1
        page 31 1
        numberOfMember
        page 37 1 (else) "賑やかな旅になりそうですね。"
        clearCG 1
        mapJump 41 52
        page hero 1
        addParty 17
        set 11107=0
        setDestination 20300
    )"},
    {"character 31 first, not met before", "chrRnd 31; numberOfMember 2 2", "11107=1 10031=1", R"(
        playMidi 103 0
        mapJump 41 49
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        mapJump 41 50
        page hero 1
        mapJump 41 51
        drawBU 17 1 1 1
        numberOfMember
        page 37 1 (else) "はじめまして、皆さん。"
        page 37 1
        page 31 1 (else) "……よろしく頼む。"
        set 13405=1
        page soundEffect 1
        page hero 1
        page 31 1
        drawBU 17 3 1 1
        page 37 1
        page 31 1
        page 31 1
        drawBU 17 1 1 1
        page 37 1
        page 31 1
        page 37 1
        page 31 1
        page soundEffect 1
        page hero 1
        page 31 1
        page 37 1
        page 31 1
        numberOfMember
        page 37 1 (else) "賑やかな旅になりそうですね。"
        clearCG 1
        mapJump 41 52
        page hero 1
        addParty 17
        set 11107=0
        setDestination 20300
    )"},
    {"a second run: the later forms", "chrRnd 23; numberOfMember 3 3", "11107=1 13405=1 10023=1 10028=1 10029=1 10030=1", R"(
        playMidi 103 0
        mapJump 41 49
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        mapJump 41 50
        page hero 1
        mapJump 41 51
        drawBU 17 1 1 1
        numberOfMember
        page 37 1 (else) "はじめまして、皆さん。"
        page 37 1
        page 23 1
        page 28 1
        page 37 1
        page 28 1
        page 37 1
        page 28 1
        page 29 1
        page 37 1
        page 30 1
        page 37 1
        page 30 1
        page hero 1
        numberOfMember
        page 37 1 (else) "賑やかな旅になりそうですね。"
        clearCG 1
        mapJump 41 52
        page hero 1
        addParty 17
        set 11107=0
        setDestination 20300
    )"},
    {"the away members come back: only registers 10021 to 10051 are written, whatever number the module names",
     "numberOfMember 1 1",
     "11107=1 10051=1 10041=1 20021=25 20041=45 10042=1 20022=5000 20042=-20000 10043=1 20023=21 20043=51 10044=1 20024=52 20044=20 10045=2 20025=26 20045=46 10046=1 20026=2147483647 20046=2147480000",
     R"(
        playMidi 103 0
        mapJump 41 49
        page hero 1
        set 10021=1
        set 10025=1
        set 10045=0
        set 10051=0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 41 50
        page hero 1
        mapJump 41 51
        drawBU 17 1 1 1
        numberOfMember
        page 37 1 (if) "はじめまして。"
        page 37 1
        page 21 1
        page 22 1
        page 21 1
        page 37 1
        page 22 1
        set 13405=1
        page 25 1
        page hero 1
        page 25 1
        numberOfMember
        page 37 1 (if) "二人きりの旅ですね。"
        clearCG 1
        mapJump 41 52
        page hero 1
        addParty 17
        set 11107=0
        setDestination 20300
    )"},
};

// isAlone over ids 21 and 23 to 31 picks the tavernMaster's alone or group line. Neither case
// presets or sets a register or moves the party, so each trace is only the music, the test and
// that one page.
const vrtest::SceneCase kC3scene34_10[] = {
    {"alone", "isAlone 1", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (alone) "一人で湖か。気をつけてな。"
    )"},
    {"with company", "isAlone 0", "", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "みんなで湖か。気をつけてな。"
    )"},
};

// Each test passes a scene function, its case table and chap03test::kForm to expectCases. Scene
// 34_01 exits the same way in all nine cases, whatever the rows picked: 13400 and 13491 are set to
// 1, then startScenario 3400 and setDestination 2400, in that order.
TEST(Chap03Scenes, c3scene34_01) { vrtest::expectCases(c3scene34_01, kC3scene34_01, chap03test::kForm); }
// Scene 34_02 exits through 701=3400 and 13492=1, the same pair that 34_03 writes, because its
// closing steps are that scene's alone sequence run after the talk. The two playMidi 3 0 steps in
// each trace come from the talk and from that closing sequence.
TEST(Chap03Scenes, c3scene34_02) { vrtest::expectCases(c3scene34_02, kC3scene34_02, chap03test::kForm); }
// Scene 34_03 is tested on its own as well. Its party cases reach the second pick, the list
// without 29 and her exchange, none of which the alone closing inside 34_02 ever runs.
TEST(Chap03Scenes, c3scene34_03) { vrtest::expectCases(c3scene34_03, kC3scene34_03, chap03test::kForm); }
// Scene 34_06 exits with 701=3402 and 13402=1 in all ten cases, including those where neither pick
// matches a case and the hero speaks in place of the picked character.
TEST(Chap03Scenes, c3scene34_06) { vrtest::expectCases(c3scene34_06, kC3scene34_06, chap03test::kForm); }
// Scene 34_07 sets 701 to 3404 and 13403 to 1 as its last two steps in all five cases, even when
// no choice is made. The choose step always offers three entries, each shown as 42.
TEST(Chap03Scenes, c3scene34_07) { vrtest::expectCases(c3scene34_07, kC3scene34_07, chap03test::kForm); }
// The last case presets slots 10041 to 10046, with target numbers in 20021 to 20026 and 20041 to
// 20046. Slot 10041 at 1, with 25 and 45, expects 10025 set to 1 and 10045 set to 0. Slot 10043,
// with 21 and 51, expects 10021=1 and 10051=0. Targets 20, 52, 5000, -20000, 2147483647 and
// 2147480000 write nothing, nor does slot 10045 at 2. The returned 21 and 25 then speak. Every
// case here except the one presetting 13405 sets it.
TEST(Chap03Scenes, c3scene34_08) { vrtest::expectCases(c3scene34_08, kC3scene34_08, chap03test::kForm); }
// Scene 34_10 is covered by its two isAlone answers alone, with no presets and no registers
// written.
TEST(Chap03Scenes, c3scene34_10) { vrtest::expectCases(c3scene34_10, kC3scene34_10, chap03test::kForm); }

} // namespace
