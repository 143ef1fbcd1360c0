// Scenario 45's opening: the vendor's doll offered once (14502 = 0), again
// (= 1) and never at 2, bought by the purse on either side of 1000 at
// either offer, with or without character 31; the evening running on
// into closing time by flags 10504 and 10206 (= 1) and the night at the
// gate once after a purchase; the dream and the snowy town by who is
// present; the companions sent away at the inn.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// Each SceneCase holds four strings: a title, the scripted inputs (chrRnd picks, gold, answers),
// the flags preset as id=value pairs, and the expected trace. This single case presets nothing, so
// its trace is the call's fixed course. The anyOrder count of 8 equals the sum of its speaker
// counts: 4 vendor, 3 hero and 1 for character 23.
const vrtest::SceneCase kC4scene45_01[] = {
    {"the vendor's call", "", "", R"(
        playMidi 108 0
        mapJump 38 244
        mapJump 38 242
        page s45VendorUnnamed 1
        page s45VendorUnnamed 1
        anyOrder 8: s45Vendor 4, hero 3, 23 1
        mapJump 38 243
        drawBU 3 1 1 1
        page 23 1
        page hero 1
        drawBU 3 3 1 1
        page 23 1
        page hero 1
        clearCG 1
    )"},
};

// Greeting tail shared by every first offer, ending in a chrRnd over the nine members 21 and 24 to
// 31. Each case appends the picked speaker's page right after it, for example "page 26 1" for pick
// 26, or "page hero 1" when the first pick is noBranch. Each macro is a plain string literal
// ending in \n, so it joins the raw strings around it by literal concatenation and keeps one trace
// entry per line.
#define OFFER_AFTER_GREETING \
    "page hero 1\npage s45Vendor 1\npage s45Vendor 1\ndrawBU 3 1 1 1\npage 23 1\nclearCG 1\nchrRnd 21 24 25 26 27 28 29 30 31\n"
// Price talk of the first offer. set 14502=1 comes before getGold, so the offer is marked whatever
// the purse holds: the 999-gold case still sets the mark, even though it never reaches a choose.
// Only what follows getGold differs by gold. The 1000 and 4000 cases go on to choose 2 [8 8].
#define OFFER_PRICE \
    "drawBU 3 3 1 1\npage 23 1\nclearCG 1\npage s45Vendor 1\npage hero 1\ndrawBU 3 1 1 1\npage 23 1\nclearCG 1\n" \
    "page hero 1\npage s45Vendor 1\nset 14502=1\ngetGold\n"
// Tail of every purchase, first or later. It sets 14503, which scene 45_05 reads before the gate.
// subGold 1000 matches the 999/1000 boundary the cases test. Affection for 23 rises by 5 and hurt
// falls by 2. First-offer purchases put addItem 113 1 before this tail, and the later purchase
// puts setDestination 11000 after it.
#define BOUGHT "page parameter 1\nset 14503=1\nsubGold 1000\nset 14500=1\nstartScenario 4500\nset 701=4500\naddLove 23 5\nsubHurt 23 2\n"

// The cases cover first offers (14502 unset), later offers (14502=1) and the mark at 2.
// messSelectStart scripts the answer. 1 buys. 2 declines, which on a first offer traces subLove 23
// 1 and addHurt 23 1, and on a later offer changes nothing. 0 ends the trace at the choose. Flag
// 14590=1 cuts the greeting to one vendor page, while 14590=2 keeps all four. Character 31's page
// after addItem 113 needs 10031=1 and is missing at 2. "chrRnd noBranch 27" is used in order:
// noBranch yields the hero's page after the greeting, and 27 yields the remark before BOUGHT.
const vrtest::SceneCase kC4scene45_02[] = {
    {"first offer, 999 gold: the vendor keeps it, the offer marked", "chrRnd 26; getGold 999", "", R"(
        playMidi 107 0
        page s45Vendor 1
        page 23 1
        page hero 1
        page s45Vendor 1
    )" OFFER_AFTER_GREETING "page 26 1\n" OFFER_PRICE R"(
        page hero 1
        drawBU 3 3 1 1
        page 23 1
        clearCG 1
        page s45Vendor 1
        page s45Vendor 1
    )"},
    {"first offer, 1000 gold, flag 14590: one greeting; bought, character 31 present, 27 remarks", "chrRnd noBranch 27; getGold 1000; messSelectStart 1",
     "14590=1 10031=1", R"(
        playMidi 107 0
        page s45Vendor 1
    )" OFFER_AFTER_GREETING "page hero 1\n" OFFER_PRICE R"(
        choose 2 [8 8]
        page hero 1
        drawBU 3 2 1 1
        page 23 1
        clearCG 1
        page s45Vendor 1
        page parameter 1
        page hero 1
        addItem 113 1
        page 31 1
        page hero 1
        drawBU 3 2 1 1
        page 23 1
        clearCG 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
    )" BOUGHT},
    {"first offer bought, flag 14590 at 2, character 31 out, character 25 remarks", "chrRnd 21 25; getGold 4000; messSelectStart 1", "14590=2 10031=2", R"(
        playMidi 107 0
        page s45Vendor 1
        page 23 1
        page hero 1
        page s45Vendor 1
    )" OFFER_AFTER_GREETING "page 21 1\n" OFFER_PRICE R"(
        choose 2 [8 8]
        page hero 1
        drawBU 3 2 1 1
        page 23 1
        clearCG 1
        page s45Vendor 1
        page parameter 1
        page hero 1
        addItem 113 1
        drawBU 3 2 1 1
        page 23 1
        clearCG 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 25 1
    )" BOUGHT},
    {"first offer bought, nobody remarks: the hero", "chrRnd 21 noBranch; getGold 1000; messSelectStart 1", "", R"(
        playMidi 107 0
        page s45Vendor 1
        page 23 1
        page hero 1
        page s45Vendor 1
    )" OFFER_AFTER_GREETING "page 21 1\n" OFFER_PRICE R"(
        choose 2 [8 8]
        page hero 1
        drawBU 3 2 1 1
        page 23 1
        clearCG 1
        page s45Vendor 1
        page parameter 1
        page hero 1
        addItem 113 1
        drawBU 3 2 1 1
        page 23 1
        clearCG 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page hero 1
    )" BOUGHT},
    {"first offer declined: affection down, hurt up", "chrRnd 21; getGold 1000; messSelectStart 2", "", R"(
        playMidi 107 0
        page s45Vendor 1
        page 23 1
        page hero 1
        page s45Vendor 1
    )" OFFER_AFTER_GREETING "page 21 1\n" OFFER_PRICE R"(
        choose 2 [8 8]
        page hero 1
        drawBU 3 3 1 1
        page 23 1
        clearCG 1
        page s45Vendor 1
        page hero 1
        drawBU 3 3 1 1
        page 23 1
        clearCG 1
        subLove 23 1
        addHurt 23 1
    )"},
    {"first offer, no answer", "chrRnd 21; getGold 1000; messSelectStart 0", "", R"(
        playMidi 107 0
        page s45Vendor 1
        page 23 1
        page hero 1
        page s45Vendor 1
    )" OFFER_AFTER_GREETING "page 21 1\n" OFFER_PRICE "choose 2 [8 8]\n"},
    {"later offer, 999 gold: the picture left", "getGold 999", "14502=1", R"(
        playMidi 107 0
        page s45Vendor 1
        drawBU 3 3 1 1
        page 23 1
        getGold
    )"},
    {"later offer bought: no item, the destination", "getGold 1000; messSelectStart 1", "14502=1", R"(
        playMidi 107 0
        page s45Vendor 1
        drawBU 3 3 1 1
        page 23 1
        getGold
        choose 2 [26 26]
        page hero 1
        page s45Vendor 1
        drawBU 3 2 1 1
        page 23 1
        clearCG 1
    )" BOUGHT "setDestination 11000\n"},
    {"later offer declined: no affection change", "getGold 1000; messSelectStart 2", "14502=1", R"(
        playMidi 107 0
        page s45Vendor 1
        drawBU 3 3 1 1
        page 23 1
        getGold
        choose 2 [26 26]
        page hero 1
        drawBU 3 3 1 1
        page 23 1
        clearCG 1
    )"},
    {"offer mark at 2: the music alone", "", "14502=2", "playMidi 107 0\n"},
};

// Close of the evening, shared by 45_05 and 45_05a: tavern master and character 23 pages around
// mapJump 38 71 and 72, then 14539=1, mapJump 38 73 and music 116. Every closing-time case ends
// with it. In 45_05 only the gate sequence ever follows it.
#define CLOSING_TIME_END \
    "mapJump 38 71\npage tavernMaster 1\npage 23 1\nmapJump 38 72\npage tavernMaster 1\nset 14539=1\nmapJump 38 73\nplayMidi 116 0\n"

// With messSelectStart 1, addLove 23 1 and subHurt 23 1 follow the anyOrder block (5 = hero 2 + 23
// 3); with 2, neither does. Both answers then set 701=4502 and 14505=1 and replay music 108. The
// closing part has two forms. 10504=1 gives mapJump 38 69 and two pages of 25. 10504=2 with
// 10206=1 gives two tavern master pages and one page of 31, with no jump to 69. Only the case with
// 14503=1 continues past CLOSING_TIME_END to the gate, which ends by setting 14504=1 and 701=4504.
const vrtest::SceneCase kC4scene45_05[] = {
    {"answer 1: the doll envied; closing time with character 25; after a purchase, the gate", "messSelectStart 1", "10504=1 14503=1", R"(
        playMidi 108 0
        mapJump 37 80
        mapJump 38 271
        page tavernMaster 1
        page 23 1
        page 23 1
        page 23 1
        choose 2 [20 20]
        anyOrder 5: hero 2, 23 3
        addLove 23 1
        subHurt 23 1
        page hero 1
        set 701=4502
        set 14505=1
        playMidi 108 0
        mapJump 38 68
        page tavernMaster 1
        mapJump 38 69
        page 25 1
        mapJump 38 70
        page 25 1
    )" CLOSING_TIME_END R"(
        mapJump 37 9
        page s45Gatekeeper 1
        page 23 1
        page s45Gatekeeper 1
        page 23 1
        mapJump 37 10
        playMidi 9 0
        anyOrder 3: s45Gatekeeper 2, 23 1
        mapJump 37 11
        page hero 1
        mapJump 37 12
        playMidi 116 -1
        drawBU 3 1 1 1
        page 23 1
        clearCG 1
        mapJump 37 13
        drawBU 3 1 1 1
        page 23 1
        clearCG 1
        set 14504=1
        mapJump 37 14
        set 701=4504
    )"},
    {"answer 2: no change; flags 10504 at 2 and 10206 at 1: character 31's page; no purchase, no gate", "messSelectStart 2", "10504=2 10206=1", R"(
        playMidi 108 0
        mapJump 37 80
        mapJump 38 271
        page tavernMaster 1
        page 23 1
        page 23 1
        page 23 1
        choose 2 [20 20]
        anyOrder 5: hero 2, 23 3
        page hero 1
        set 701=4502
        set 14505=1
        playMidi 108 0
        mapJump 38 68
        page tavernMaster 1
        page tavernMaster 1
        page 31 1
        mapJump 38 70
        page tavernMaster 1
    )" CLOSING_TIME_END},
};

// The closing part alone, entered at music 108 and mapJump 38 68. With 10504 and 10206 both at 2,
// neither character speaks: there is one tavern master page at 68 and one at 70. This case presets
// 14503=1 and 14504=1, and its trace ends at CLOSING_TIME_END with no gate. With both flags at 1
// the trace is 25's, so 10504 is tested ahead of 10206.
const vrtest::SceneCase kC4scene45_05a[] = {
    {"neither flag at 1 (2 each); the gate played before", "", "10504=2 10206=2 14503=1 14504=1", R"(
        playMidi 108 0
        mapJump 38 68
        page tavernMaster 1
        mapJump 38 70
        page tavernMaster 1
    )" CLOSING_TIME_END},
    {"character 25's pages whatever flag 10206 holds", "", "10504=1 10206=1", R"(
        playMidi 108 0
        mapJump 38 68
        page tavernMaster 1
        mapJump 38 69
        page 25 1
        mapJump 38 70
        page 25 1
    )" CLOSING_TIME_END},
};

// With 14503=2, only the music plays. In 45_05, only 14503=1 led on past the closing part.
const vrtest::SceneCase kC4scene45_05aa[] = {
    {"bought at 2: the music alone", "", "14503=2", "playMidi 116 0\n"},
};

// The scripted picks are used one per chrRnd line, in trace order. "chrRnd 29 24 28 29" gives 29
// at the first, 24 at the second, 28 at the third, and 29 at the one after the isAlone check. The
// alone case scripts only three noBranch values, because with isAlone 1 no fourth chrRnd is
// traced; character 23 and the hero close the scene instead of 29's four pages. A noBranch pick
// turns the picked page into the hero's, and at the second pick it also drops 23's reply. Both
// cases set 701=4506 and 14506=1 and end at destination 11400.
const vrtest::SceneCase kC4scene45_09[] = {
    {"company: 29 speaks the hero's words, 24 and character 23, 28 and the hero; 29's four at the end",
     "isAlone 0; chrRnd 29 24 28 29", "", R"(
        playMidi 15 0
        page hero 1
        drawBU 3 1 1 1
        anyOrder 7: 23 4, hero 1, tavernMaster 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 29 1
        page 23 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 24 1
        page 23 1
        anyOrder 14: 23 11, hero 3
        drawBU 3 3 1 1
        anyOrder 4: 23 3, hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        anyOrder 4: tavernMaster 1, 23 1, hero 2
        clearCG 1
        anyOrder 3: tavernMaster 2, 23 1
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 23 1
        page 29 1
        mapJump 38 74
        set 701=4506
        set 14506=1
        setDestination 11400
    )"},
    {"alone: the hero at every pick, character 23 and the hero at the end", "isAlone 1; chrRnd noBranch noBranch noBranch", "", R"(
        playMidi 15 0
        page hero 1
        drawBU 3 1 1 1
        anyOrder 7: 23 4, hero 1, tavernMaster 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page hero 1
        page 23 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page hero 1
        anyOrder 14: 23 11, hero 3
        drawBU 3 3 1 1
        anyOrder 4: 23 3, hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page hero 1
        anyOrder 4: tavernMaster 1, 23 1, hero 2
        clearCG 1
        anyOrder 3: tavernMaster 2, 23 1
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        page 23 1
        page hero 1
        mapJump 38 74
        set 701=4506
        set 14506=1
        setDestination 11400
    )"},
};

// The arrival runs only with 14506=1, 10023=1 and 14507 unset. Changing any one of them (10023=2,
// 14506=2, or 14507 already 1) leaves just music 112. The scene ends by setting 14507=1, which is
// the state the "arrived before" case presets. After the isAlone check the pick decides the pages.
// 30 gives 30, 23, hero, 23. 31 gives 31, 23, 31, 23. noBranch gives one page of 23. Alone gives
// hero, 23, 23.
const vrtest::SceneCase kC4scene45_11[] = {
    {"alone", "isAlone 1", "14506=1 10023=1", R"(
        playMidi 112 0
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 23 1
        page 23 1
        set 14507=1
    )"},
    {"company: character 30's three pages", "isAlone 0; chrRnd 30", "14506=1 10023=1", R"(
        playMidi 112 0
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 24 25 26 27 28 29 30 31
        page 30 1
        page 23 1
        page hero 1
        page 23 1
        set 14507=1
    )"},
    {"company: character 31's three pages", "isAlone 0; chrRnd 31", "14506=1 10023=1", R"(
        playMidi 112 0
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 24 25 26 27 28 29 30 31
        page 31 1
        page 23 1
        page 31 1
        page 23 1
        set 14507=1
    )"},
    {"company, nobody picked: no page", "isAlone 0; chrRnd noBranch", "14506=1 10023=1", R"(
        playMidi 112 0
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 24 25 26 27 28 29 30 31
        page 23 1
        set 14507=1
    )"},
    {"character 23 away (2): the music alone", "", "14506=1 10023=2", "playMidi 112 0\n"},
    {"not sent yet: the music alone", "", "14506=2 10023=1", "playMidi 112 0\n"},
    {"arrived before: the music alone", "", "14506=1 10023=1 14507=1", "playMidi 112 0\n"},
};

// Inn night shared by all 45_12 cases: 701=4508 set early, three s364so001 steps (1, 2, 3) between
// the music changes, and the isAlone check that picks the innkeeper's last line. Each case appends
// that line in its group or alone form.
#define INN_NIGHT \
    "page 23 1\npage s45SnowInnkeeper 1\nset 701=4508\ns364so001 1\nplayMidi 116 0\n" \
    "page hero 1\npage hero 1\npage hero 1\npage hero 1\npage hero 1\ns364so001 2\n" \
    "page soundEffect 1\npage hero 1\npage s45SnowInnkeeper 1\nplayMidi 9 0\npage hero 1\ns364so001 3\n" \
    "page hero 1\npage s45SnowInnkeeper 1\npage hero 1\npage s45SnowInnkeeper 1\npage hero 1\n" \
    "isAlone 21 24 25 26 27 28 29 30 31 (== 1)\n"

// Members are sent away by their flags, not by isAlone. In the first case, 10021, 10022, 10023 and
// 10031 at 1 lead to 10041, 10042, 10043 and 10051 being set, with removeParty 1, 2, 3 and 11 in
// that order. The set flag is the party flag plus 20, and the party number is the flag minus
// 10020. 10024=2 is passed over. The last two cases have isAlone 0 and no party flags: they get
// the group line but no removal. Every case ends with 262=1, 701=4510, 14508=1 and mapJump 364 4.
const vrtest::SceneCase kC4scene45_12[] = {
    {"company: character 25 and the hero; members 1, 2, 3 and 11 sent away, 4 at 2 passed over", "chrRnd 25; isAlone 0",
     "10021=1 10022=1 10023=1 10024=2 10031=1", R"(
        stopMidi -1
        page 23 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
    )" INN_NIGHT R"(
        page s45SnowInnkeeper 1 (group) "皆さん、気をつけてな。"
        set 10041=1
        removeParty 1
        set 10042=1
        removeParty 2
        set 10043=1
        removeParty 3
        set 10051=1
        removeParty 11
        set 262=1
        set 701=4510
        set 14508=1
        mapJump 364 4
    )"},
    {"alone, nobody in the party: nobody sent away", "chrRnd noBranch; isAlone 1", "", R"(
        stopMidi -1
        page 23 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page hero 1
    )" INN_NIGHT R"(
        page s45SnowInnkeeper 1 (alone) "一人で行くのかい？　気をつけてな。"
        set 262=1
        set 701=4510
        set 14508=1
        mapJump 364 4
    )"},
    {"character 24 and the hero", "chrRnd 24; isAlone 0", "", R"(
        stopMidi -1
        page 23 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
    )" INN_NIGHT R"(
        page s45SnowInnkeeper 1 (group) "皆さん、気をつけてな。"
        set 262=1
        set 701=4510
        set 14508=1
        mapJump 364 4
    )"},
    {"character 21 alone speaks", "chrRnd 21; isAlone 0", "", R"(
        stopMidi -1
        page 23 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 21 1
    )" INN_NIGHT R"(
        page s45SnowInnkeeper 1 (group) "皆さん、気をつけてな。"
        set 262=1
        set 701=4510
        set 14508=1
        mapJump 364 4
    )"},
};

} // namespace

// Each TEST passes one scene function, its table (same name with a k prefix) and chap04test::kForm
// to vrtest::expectCases. A new case for an existing scene goes into its table; a new scene needs
// both a table and a line like these.
TEST(Chap04Scenario45Scenes, c4scene45_01) { vrtest::expectCases(c4scene45_01, kC4scene45_01, chap04test::kForm); }
// Ten cases: first offers by gold, answer and flags 14590 and 10031, later offers, and the mark at
// 2.
TEST(Chap04Scenario45Scenes, c4scene45_02) { vrtest::expectCases(c4scene45_02, kC4scene45_02, chap04test::kForm); }
// Two cases: both answers, both closing-time forms, and the gate after a purchase.
TEST(Chap04Scenario45Scenes, c4scene45_05) { vrtest::expectCases(c4scene45_05, kC4scene45_05, chap04test::kForm); }
// Two cases of the closing part without the answer before it.
TEST(Chap04Scenario45Scenes, c4scene45_05a) { vrtest::expectCases(c4scene45_05a, kC4scene45_05a, chap04test::kForm); }
// One case: 14503 at 2.
TEST(Chap04Scenario45Scenes, c4scene45_05aa) { vrtest::expectCases(c4scene45_05aa, kC4scene45_05aa, chap04test::kForm); }
// Two cases: company with four picks, and alone with three.
TEST(Chap04Scenario45Scenes, c4scene45_09) { vrtest::expectCases(c4scene45_09, kC4scene45_09, chap04test::kForm); }
// Seven cases: four arrivals and three guards that leave only the music.
TEST(Chap04Scenario45Scenes, c4scene45_11) { vrtest::expectCases(c4scene45_11, kC4scene45_11, chap04test::kForm); }
// Four cases of the inn night with different picks, isAlone results and party flags.
TEST(Chap04Scenario45Scenes, c4scene45_12) { vrtest::expectCases(c4scene45_12, kC4scene45_12, chap04test::kForm); }
