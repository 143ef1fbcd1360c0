// Scenario 24, slots 1 to 11: the stranger's three kinds of meeting and
// their menus (the picks' tables, the flags each answer writes, the scenes
// each answer runs), the request alone and with company, the acceptance
// by flag 12404 and character 23, the master's menu, the clerk's menu by
// its flags, and the report to the master.
#include <gtest/gtest.h>

#include "chap03_cases.h"

namespace {

// Rows for the stranger's scene, routed by flags. 12405 at 1 gives the last plea even when 12404
// is unset. 12405 at 2 stops after the music. With 12402 at 1, 12404 at 1 or 2 gives the renewed
// plea, and 12402 alone gives the second meeting; with no flags the first meeting runs. The second
// string queues answers in call order: chrRnd 24 26 noBranch yields page 24, then page 26, then a
// hero page. Flags 12402 and 12405 are set before their menus, so an answer of 0 keeps them. When
// 31 mocks, a second draw runs over 21 to 30.
const vrtest::SceneCase kC3scene24_01[] = {
    {"first meeting, 24 mocks, accepted at once, 26 remarks; the request alone, ended at its menu",
     "chrRnd 24 26 noBranch; messSelectStart 1 0; isAlone 1 1", "", R"(
        playMidi 103 0
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page s24Stranger 1
        set 12402=1
        choose 3 [16 16 16]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        playMidi 107 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s24FalsePresident 1
        page s24FalsePresident 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24FalsePresident 1 (alone) "あなたに、伯爵家へ忍び込んで偽物と本物をすり替えていただきたい。"
        page s24FalsePresident 1
        set 12405=1
        choose 2 [10 10]
    )"},
    {"first meeting, 25 mocks, story first, 23 agrees; the request with company, accepted",
     "chrRnd 25 23 31 25; messSelectStart 2 1; isAlone 0 0", "", R"(
        playMidi 103 0
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page s24Stranger 1
        set 12402=1
        choose 3 [16 16 16]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        playMidi 107 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24Stranger 1
        page s24Stranger 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page s24FalsePresident 1
        page s24FalsePresident 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24FalsePresident 1 (group) "皆さんに、伯爵家へ忍び込んで偽物と本物をすり替えていただきたい。"
        page s24FalsePresident 1
        set 12405=1
        choose 2 [10 10]
        playMidi 107 0
        page hero 1 (else) "よし、任せておけ！"
        page s24FalsePresident 1
        page s24FalsePresident 1
        page parameter 1
        addItem 108 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        set 12400=1
        startScenario 2400
        set 701=2400
    )"},
    {"first meeting, 31 mocks and the second pick names nobody; refused", "chrRnd 31 noBranch; messSelectStart 3", "",
     R"(
        playMidi 103 0
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page s24Stranger 1
        set 12402=1
        choose 3 [16 16 16]
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
    )"},
    {"first meeting, 31 mocks and the second pick names 23; a menu answer out of range", "chrRnd 31 23; messSelectStart 0",
     "", R"(
        playMidi 103 0
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 23 1
        page s24Stranger 1
        set 12402=1
        choose 3 [16 16 16]
    )"},
    {"first meeting, nobody mocks, accepted, 23 remarks; the request refused", "chrRnd noBranch 23 27; messSelectStart 1 2; isAlone 1 1",
     "", R"(
        playMidi 103 0
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s24Stranger 1
        page s24Stranger 1
        set 12402=1
        choose 3 [16 16 16]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        playMidi 107 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page s24FalsePresident 1
        page s24FalsePresident 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24FalsePresident 1 (alone) "あなたに、伯爵家へ忍び込んで偽物と本物をすり替えていただきたい。"
        page s24FalsePresident 1
        set 12405=1
        choose 2 [10 10]
        page hero 1
        page s24FalsePresident 1
        set 12404=1
    )"},
    {"first meeting, 29 mocks, accepted, nobody remarks", "chrRnd 29 noBranch 21; messSelectStart 1 0; isAlone 1 1", "",
     R"(
        playMidi 103 0
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page s24Stranger 1
        set 12402=1
        choose 3 [16 16 16]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s24Stranger 1
        playMidi 107 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s24FalsePresident 1
        page s24FalsePresident 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24FalsePresident 1 (alone) "あなたに、伯爵家へ忍び込んで偽物と本物をすり替えていただきたい。"
        page s24FalsePresident 1
        set 12405=1
        choose 2 [10 10]
    )"},
    {"first meeting, 28 mocks, story first, nobody remarks", "chrRnd 28 noBranch 21; messSelectStart 2 0; isAlone 1 1", "",
     R"(
        playMidi 103 0
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page s24Stranger 1
        set 12402=1
        choose 3 [16 16 16]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        playMidi 107 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s24FalsePresident 1
        page s24FalsePresident 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24FalsePresident 1 (alone) "あなたに、伯爵家へ忍び込んで偽物と本物をすり替えていただきたい。"
        page s24FalsePresident 1
        set 12405=1
        choose 2 [10 10]
    )"},
    {"first meeting, 21 mocks, accepted, 21 remarks", "chrRnd 21 21 21; messSelectStart 1 0; isAlone 1 1", "", R"(
        playMidi 103 0
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s24Stranger 1
        set 12402=1
        choose 3 [16 16 16]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 21 1
        page hero 1
        playMidi 107 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s24FalsePresident 1
        page s24FalsePresident 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24FalsePresident 1 (alone) "あなたに、伯爵家へ忍び込んで偽物と本物をすり替えていただきたい。"
        page s24FalsePresident 1
        set 12405=1
        choose 2 [10 10]
    )"},
    {"second meeting, 21 speaks, heard out", "chrRnd 21 21; messSelectStart 1 0; isAlone 1 1", "12402=1", R"(
        playMidi 103 0
        page s24Stranger 1
        page s24Stranger 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        choose 2 [16 16]
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        playMidi 107 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s24FalsePresident 1
        page s24FalsePresident 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24FalsePresident 1 (alone) "あなたに、伯爵家へ忍び込んで偽物と本物をすり替えていただきたい。"
        page s24FalsePresident 1
        set 12405=1
        choose 2 [10 10]
    )"},
    {"second meeting, 21 speaks, refused: 21 left out of the second pick, 23 urges", "chrRnd 21 23; messSelectStart 2",
     "12402=1", R"(
        playMidi 103 0
        page s24Stranger 1
        page s24Stranger 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        choose 2 [16 16]
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        set 12404=1
    )"},
    {"second meeting, nobody speaks, refused: the full list, 21 urges", "chrRnd noBranch 21; messSelectStart 2", "12402=1",
     R"(
        playMidi 103 0
        page s24Stranger 1
        page s24Stranger 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        choose 2 [16 16]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        set 12404=1
    )"},
    {"second meeting, 25 speaks, refused: 24 urges", "chrRnd 25 24; messSelectStart 2", "12402=1", R"(
        playMidi 103 0
        page s24Stranger 1
        page s24Stranger 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        choose 2 [16 16]
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        page hero 1
        set 12404=1
    )"},
    {"second meeting, 31 speaks, refused: 26 urges", "chrRnd 31 26; messSelectStart 2", "12402=1", R"(
        playMidi 103 0
        page s24Stranger 1
        page s24Stranger 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        choose 2 [16 16]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 26 1
        page 26 1
        page hero 1
        page hero 1
        set 12404=1
    )"},
    {"second meeting, 23 speaks, refused: nobody urges", "chrRnd 23 noBranch; messSelectStart 2", "12402=1", R"(
        playMidi 103 0
        page s24Stranger 1
        page s24Stranger 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        choose 2 [16 16]
        page hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        set 12404=1
    )"},
    {"second meeting, a menu answer out of range", "chrRnd 23; messSelectStart 3", "12402=1", R"(
        playMidi 103 0
        page s24Stranger 1
        page s24Stranger 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        choose 2 [16 16]
    )"},
    {"renewed plea, heard out", "chrRnd 21; messSelectStart 1 0; isAlone 1 1", "12402=1 12404=1", R"(
        playMidi 103 0
        page s24Stranger 1
        choose 2 [16 16]
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        playMidi 107 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s24FalsePresident 1
        page s24FalsePresident 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24FalsePresident 1 (alone) "あなたに、伯爵家へ忍び込んで偽物と本物をすり替えていただきたい。"
        page s24FalsePresident 1
        set 12405=1
        choose 2 [10 10]
    )"},
    {"renewed plea, refused: nothing written", "messSelectStart 2", "12402=1 12404=1", R"(
        playMidi 103 0
        page s24Stranger 1
        choose 2 [16 16]
        page hero 1
        page hero 1
        page s24Stranger 1
    )"},
    {"renewed plea, a menu answer out of range", "messSelectStart 0", "12402=1 12404=2", R"(
        playMidi 103 0
        page s24Stranger 1
        choose 2 [16 16]
    )"},
    {"last plea before the renewed one, accepted: the reluctant line, 23 names the town",
     "messSelectStart 1", "12402=1 12404=1 12405=1 10023=1", R"(
        playMidi 103 0
        page s24FalsePresident 1
        choose 2 [10 10]
        playMidi 107 0
        page hero 1 (if) "……仕方ない、引き受けるよ。"
        page s24FalsePresident 1
        page s24FalsePresident 1
        page parameter 1
        addItem 108 1
        page hero 1
        page 23 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        set 12400=1
        startScenario 2400
        set 701=2400
    )"},
    {"last plea, refused", "messSelectStart 2", "12402=1 12404=1 12405=1", R"(
        playMidi 103 0
        page s24FalsePresident 1
        choose 2 [10 10]
        page hero 1
    )"},
    {"last plea, a menu answer out of range", "messSelectStart 3", "12402=1 12405=1", R"(
        playMidi 103 0
        page s24FalsePresident 1
        choose 2 [10 10]
    )"},
    {"flag 12405 neither 0 nor 1: only the music", "", "12402=1 12404=1 12405=2", R"(
        playMidi 103 0
    )"},
};

// Rows for the request on its own. isAlone is asked twice. Alone (1 1) skips the first draw. With
// company (0 0), a chrRnd picks who promises: 21 gives one page, 31 gives two pages and a hero
// page, and nobody gives no page. The president then uses the group wording. A second chrRnd picks
// who remarks, with a hero page when nobody is picked. 12405=1 is written before the two-entry
// menu. Answer 1 replays music 107 and runs the acceptance with the eager line, since 12404 is
// unset. Answer 2 sets 12404=1, and answer 0 ends at the menu.
const vrtest::SceneCase kC3scene24_02[] = {
    {"alone; nobody remarks on the apprentice; accepted: the eager line, the president names the town",
     "isAlone 1 1; chrRnd noBranch; messSelectStart 1", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s24FalsePresident 1
        page s24FalsePresident 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24FalsePresident 1 (alone) "あなたに、伯爵家へ忍び込んで偽物と本物をすり替えていただきたい。"
        page s24FalsePresident 1
        set 12405=1
        choose 2 [10 10]
        playMidi 107 0
        page hero 1 (else) "よし、任せておけ！"
        page s24FalsePresident 1
        page s24FalsePresident 1
        page parameter 1
        addItem 108 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        set 12400=1
        startScenario 2400
        set 701=2400
    )"},
    {"with company, 21 promises, 30 remarks; refused", "isAlone 0 0; chrRnd 21 30; messSelectStart 2", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24Stranger 1
        page s24Stranger 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page s24FalsePresident 1
        page s24FalsePresident 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24FalsePresident 1 (group) "皆さんに、伯爵家へ忍び込んで偽物と本物をすり替えていただきたい。"
        page s24FalsePresident 1
        set 12405=1
        choose 2 [10 10]
        page hero 1
        page s24FalsePresident 1
        set 12404=1
    )"},
    {"with company, 31 promises; a menu answer out of range", "isAlone 0 0; chrRnd 31 23; messSelectStart 0", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24Stranger 1
        page s24Stranger 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page s24FalsePresident 1
        page s24FalsePresident 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24FalsePresident 1 (group) "皆さんに、伯爵家へ忍び込んで偽物と本物をすり替えていただきたい。"
        page s24FalsePresident 1
        set 12405=1
        choose 2 [10 10]
    )"},
    {"with company, nobody promises", "isAlone 0 0; chrRnd noBranch 27; messSelectStart 0", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24Stranger 1
        page s24Stranger 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page s24Stranger 1
        page hero 1
        page s24Stranger 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page s24FalsePresident 1
        page s24FalsePresident 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24FalsePresident 1 (group) "皆さんに、伯爵家へ忍び込んで偽物と本物をすり替えていただきたい。"
        page s24FalsePresident 1
        set 12405=1
        choose 2 [10 10]
    )"},
};

// Rows for the acceptance, with no answers queued. 12404 at 1, 2 or -1 each brings the reluctant
// line; when 12404 is unset, the eager line runs. 10023 at 1 puts page 23 where the president
// otherwise speaks, but 10023 at 2 does not. Every row ends the same way: item 108 is added once,
// 12400=1 is written, scenario 2400 starts, and only then is 701=2400 written. The accepting rows
// of the two tables above expect this same tail word for word.
const vrtest::SceneCase kC3scene24_03[] = {
    {"after a refusal: the reluctant line; 23 in the party names the town", "", "12404=1 10023=1", R"(
        playMidi 107 0
        page hero 1 (if) "……仕方ない、引き受けるよ。"
        page s24FalsePresident 1
        page s24FalsePresident 1
        page parameter 1
        addItem 108 1
        page hero 1
        page 23 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        set 12400=1
        startScenario 2400
        set 701=2400
    )"},
    {"eager; 23 not in the party: the president names the town", "", "10023=2", R"(
        playMidi 107 0
        page hero 1 (else) "よし、任せておけ！"
        page s24FalsePresident 1
        page s24FalsePresident 1
        page parameter 1
        addItem 108 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        set 12400=1
        startScenario 2400
        set 701=2400
    )"},
    {"the refusal flag at 2 reads as set: the reluctant line", "", "12404=2", R"(
        playMidi 107 0
        page hero 1 (if) "……仕方ない、引き受けるよ。"
        page s24FalsePresident 1
        page s24FalsePresident 1
        page parameter 1
        addItem 108 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        set 12400=1
        startScenario 2400
        set 701=2400
    )"},
    {"the refusal flag at -1 reads as set too", "", "12404=-1", R"(
        playMidi 107 0
        page hero 1 (if) "……仕方ない、引き受けるよ。"
        page s24FalsePresident 1
        page s24FalsePresident 1
        page parameter 1
        addItem 108 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        set 12400=1
        startScenario 2400
        set 701=2400
    )"},
};

// Rows for the tavern master's two-entry menu. Answer 2 keeps the secret: one chrRnd picks who
// agrees (21 gives its page then the master, 25 its page then the hero, nobody the hero), then
// 701=2406, 12406=1 and destination 10300 are written. Answer 1 consults, and isAlone is asked
// three times. With company, a chrRnd is drawn at each step (wondering, danger, after the advice).
// Alone skips the first and third draws but still draws at the danger. The second isAlone picks
// the alone or group warning. Consulting ends with 701=2404 and 12407=1, and sets no destination.
// Answer 3 writes nothing.
const vrtest::SceneCase kC3scene24_06[] = {
    {"kept secret, 21 agrees", "messSelectStart 2; chrRnd 21", "", R"(
        playMidi 108 0
        page tavernMaster 1
        choose 2 [18 18]
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page tavernMaster 1
        page hero 1
        set 701=2406
        set 12406=1
        setDestination 10300
    )"},
    {"kept secret, 25 and the hero", "messSelectStart 2; chrRnd 25", "", R"(
        playMidi 108 0
        page tavernMaster 1
        choose 2 [18 18]
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 701=2406
        set 12406=1
        setDestination 10300
    )"},
    {"kept secret, nobody: the hero", "messSelectStart 2; chrRnd noBranch", "", R"(
        playMidi 108 0
        page tavernMaster 1
        choose 2 [18 18]
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        set 701=2406
        set 12406=1
        setDestination 10300
    )"},
    {"consulted alone: the hero's page, 21 at the danger, the master's advice alone",
     "messSelectStart 1; isAlone 1 1 1; chrRnd 21", "", R"(
        playMidi 108 0
        page tavernMaster 1
        choose 2 [18 18]
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (alone) "鑑定になんぞ出したら、お前さんの身が危ないぞ。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1
        page hero 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        set 701=2404
        set 12407=1
    )"},
    {"consulted with company: 23 wonders, 25 and the hero, 24 and the master",
     "messSelectStart 1; isAlone 0 0 0; chrRnd 23 25 24", "", R"(
        playMidi 108 0
        page tavernMaster 1
        choose 2 [18 18]
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "鑑定になんぞ出したら、お前さんたちの身が危ないぞ。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        set 701=2404
        set 12407=1
    )"},
    {"consulted with company: nobody wonders, 28 with the master, 21 alone speaks",
     "messSelectStart 1; isAlone 0 0 0; chrRnd noBranch 28 21", "", R"(
        playMidi 108 0
        page tavernMaster 1
        choose 2 [18 18]
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "鑑定になんぞ出したら、お前さんたちの身が危ないぞ。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        set 701=2404
        set 12407=1
    )"},
    {"consulted with company: 30 wonders, nobody at the danger, nobody after the advice",
     "messSelectStart 1; isAlone 0 0 0; chrRnd 30 noBranch noBranch", "", R"(
        playMidi 108 0
        page tavernMaster 1
        choose 2 [18 18]
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "鑑定になんぞ出したら、お前さんたちの身が危ないぞ。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        set 701=2404
        set 12407=1
    )"},
    {"consulted with company: 31 at the danger, 26 with the master", "messSelectStart 1; isAlone 0 0 0; chrRnd 29 31 26",
     "", R"(
        playMidi 108 0
        page tavernMaster 1
        choose 2 [18 18]
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "鑑定になんぞ出したら、お前さんたちの身が危ないぞ。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        set 701=2404
        set 12407=1
    )"},
    {"a menu answer out of range: nothing written", "messSelectStart 3", "", R"(
        playMidi 108 0
        page tavernMaster 1
        choose 2 [18 18]
    )"},
};

// Rows for the clerk. With 12409 unset, the first visit plays four pages and writes 701=2408 and
// 12409=1, with no menu. With 12409 and 12410 to 12414 all at 1, the wary clerk appears and
// 12408=1 is written. If 12411 or 12413 is at 2 instead, the menu runs. When 12410 is unset, two
// opening pages play once and 12410 is written before the menu. 12415 at 1 or 2 changes the third
// entry's wording and the choose values from 14 to 16. A first answer plays extra pages and sets
// its flag: entry 1 sets 12411 and entry 2 sets 12412. Entry 3 sets 12413, or with 12415 it sets
// 12414 and 701=2412. A repeat plays one clerk page, and answers 0 and 4 ask nothing.
const vrtest::SceneCase kC3scene24_08[] = {
    {"first visit: no menu", "", "", R"(
        playMidi 109 0
        page s24Clerk 1
        page hero 1
        page s24Clerk 1
        page hero 1
        set 701=2408
        set 12409=1
    )"},
    {"all four answered: the wary clerk", "", "12409=1 12410=1 12411=1 12412=1 12413=1 12414=1", R"(
        playMidi 109 0
        page s24ClerkWary 1
        set 12408=1
    )"},
    {"one of the four at 2: the menu, the opening pages once", "messSelectStart 1", "12409=1 12411=1 12412=1 12413=1 12414=2",
     R"(
        playMidi 109 0
        page hero 1
        page s24Clerk 1
        wording else "店の悪い噂"
        set 12410=1
        choose 3 [14 14 14]
        page s24Clerk 1
    )"},
    {"question 1 answered again", "messSelectStart 1", "12409=1 12410=1 12411=1", R"(
        playMidi 109 0
        wording else "店の悪い噂"
        choose 3 [14 14 14]
        page s24Clerk 1
    )"},
    {"question 2 asked", "messSelectStart 2", "12409=1 12410=1", R"(
        playMidi 109 0
        wording else "店の悪い噂"
        choose 3 [14 14 14]
        page hero 1
        page s24Clerk 1
        set 12412=1
    )"},
    {"question 2 answered again", "messSelectStart 2", "12409=1 12410=1 12412=2", R"(
        playMidi 109 0
        wording else "店の悪い噂"
        choose 3 [14 14 14]
        page s24Clerk 1
    )"},
    {"question 3 asked: the rumours", "messSelectStart 3", "12409=1 12410=1", R"(
        playMidi 109 0
        wording else "店の悪い噂"
        choose 3 [14 14 14]
        page hero 1
        page s24Clerk 1
        page hero 1
        page s24Clerk 1
        set 12413=1
    )"},
    {"question 3 answered again", "messSelectStart 3", "12409=1 12410=1 12413=1", R"(
        playMidi 109 0
        wording else "店の悪い噂"
        choose 3 [14 14 14]
        page s24Clerk 1
    )"},
    {"flag 12415 set: the third entry asks about the dismissed clerk", "messSelectStart 3", "12409=1 12410=1 12415=1",
     R"(
        playMidi 109 0
        wording if "辞めた店員のこと"
        choose 3 [16 16 16]
        page hero 1
        page hero 1
        page s24Clerk 1
        set 701=2412
        set 12414=1
    )"},
    {"flag 12415 set: the dismissed clerk asked again", "messSelectStart 3", "12409=1 12410=1 12415=2 12414=1", R"(
        playMidi 109 0
        wording if "辞めた店員のこと"
        choose 3 [16 16 16]
        page s24Clerk 1
    )"},
    {"question 1 asked", "messSelectStart 1", "12409=1 12410=1", R"(
        playMidi 109 0
        wording else "店の悪い噂"
        choose 3 [14 14 14]
        page hero 1
        page s24Clerk 1
        set 12411=1
    )"},
    {"a menu answer past the three entries asks nothing (12415 at 0)", "messSelectStart 4", "12409=1 12410=1", R"(
        playMidi 109 0
        wording else "店の悪い噂"
        choose 3 [14 14 14]
    )"},
    {"a menu answer past the three entries asks nothing (12415 set)", "messSelectStart 4", "12409=1 12410=1 12415=1", R"(
        playMidi 109 0
        wording if "辞めた店員のこと"
        choose 3 [16 16 16]
    )"},
    {"a menu answer of 0 asks nothing", "messSelectStart 0", "12409=1 12410=1", R"(
        playMidi 109 0
        wording else "店の悪い噂"
        choose 3 [14 14 14]
    )"},
    {"all four answered: the wary clerk; flag 12411 at 2 instead (not 1)", "", "12409=1 12410=1 12411=2 12412=1 12413=1 12414=1", R"(
        playMidi 109 0
        wording else "店の悪い噂"
        choose 3 [14 14 14]
    )"},
    {"all four answered: the wary clerk; flag 12413 at 2 instead (not 1)", "", "12409=1 12410=1 12411=1 12412=1 12413=2 12414=1", R"(
        playMidi 109 0
        wording else "店の悪い噂"
        choose 3 [14 14 14]
    )"},
};

// A single row with no answers and no preset flags. The report runs six pages, then writes
// 701=2414 and 12416=1 and sets destination 10300, the same destination the master's kept-secret
// answer sets.
const vrtest::SceneCase kC3scene24_11[] = {
    {"the report, then destination 10300", "", "", R"(
        playMidi 108 0
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 701=2414
        set 12416=1
        setDestination 10300
    )"},
};

// Each test hands vrtest::expectCases one scene function, the table named after it, and the same
// chap03test::kForm. Rows whose expected trace stops at a choose line model an answer the scene
// ignores.
TEST(Chap03Scenes, c3scene24_01) { vrtest::expectCases(c3scene24_01, kC3scene24_01, chap03test::kForm); }
// The accepting row here must match the acceptance rows below, since both expect the eager line
// when 12404 is unset.
TEST(Chap03Scenes, c3scene24_02) { vrtest::expectCases(c3scene24_02, kC3scene24_02, chap03test::kForm); }
// The acceptance rows need no queued answers, so their second strings stay empty.
TEST(Chap03Scenes, c3scene24_03) { vrtest::expectCases(c3scene24_03, kC3scene24_03, chap03test::kForm); }
// The master's rows rely on isAlone and chrRnd answers queued in the order the scene asks for
// them.
TEST(Chap03Scenes, c3scene24_06) { vrtest::expectCases(c3scene24_06, kC3scene24_06, chap03test::kForm); }
// The clerk's rows cover each menu entry both on its first answer and again.
TEST(Chap03Scenes, c3scene24_08) { vrtest::expectCases(c3scene24_08, kC3scene24_08, chap03test::kForm); }
// The report's single row has no inputs and no preset flags, so only the fixed sequence is
// checked.
TEST(Chap03Scenes, c3scene24_11) { vrtest::expectCases(c3scene24_11, kC3scene24_11, chap03test::kForm); }

} // namespace
