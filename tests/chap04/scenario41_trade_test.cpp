// Scenario 41, the trade: the purchase by the party's gold on both sides of
// 2000 and with or without the promise (slot 13), the girl's offer answered
// three ways with each answer's affection changes and the chain through
// slots 16 to 20, also cut short by REG_ABORT (slot 15), the chain's later
// slots on their own, and the scenario's end (slot 21).
#include <gtest/gtest.h>

#include <string>

#include "chap04_cases.h"
#include "kept_traces.h"

namespace {

// These are the same ten ids as kTen in the search test. Each file's anonymous namespace holds its
// own copy, so editing one list leaves the other unchanged.
const std::string kTradeTen = "21 23 24 25 26 27 28 29 30 31";

// The welcome: the alone test words the first line of the owner's first page.
const std::string kShopAlone = "playMidi 109 0\nisAlone " + kTradeTen + " (== 1)\n" +
                               "page toolShopKeeper 2 (alone) \"お一人でお買い物ですか。\" \"いらっしゃいませ。\"\n" +
                               "page toolShopKeeper 1\nchoose 2 [8 8]\n";
// Differs from kShopAlone only in the (group) tag and the quoted first text. Both go on to the
// same second page and to choose 2 [8 8], where answer 1 buys and answer 2 declines.
const std::string kShopGroup = "playMidi 109 0\nisAlone " + kTradeTen + " (== 1)\n" +
                               "page toolShopKeeper 2 (group) \"皆さんお揃いで、お買い物ですか。\" \"いらっしゃいませ。\"\n" +
                               "page toolShopKeeper 1\nchoose 2 [8 8]\n";
// The purchase: 2000 leaves the purse, item 118 is added, 701 moves to 4106 and 14191 is set. Slot
// 15 later takes item 118 back with subItem 118 1.
const std::string kBought = "subGold 2000\naddItem 118 1\nset 701=4106\nset 14191=1\n";

// 14106, the flag slot 11's deal writes, decides what follows the choice. Gold is read only after
// answer 1, and the check is at least 2000: 1999 gives the refusal pages and writes nothing, while
// 2000 and 5000 both buy. With 14106 at exactly 1, a purchase adds the hero page, a pick among 21
// 23 25 28 31 and setDestination 20700. Otherwise, including 14106=2, it stops after kBought with
// an anyOrder 10 block. Declining with 14106=1 adds a shopkeeper page.
const vrtest::SceneCase kC4scene41_13[] = {
    {"alone, declined after the promise", "isAlone 1; messSelectStart 2", "14106=1",
     chap04test::kept(kShopAlone + "page hero 1\npage toolShopKeeper 1\n")},
    {"with company, declined before the promise (its flag at 2)", "isAlone 0; messSelectStart 2", "14106=2",
     chap04test::kept(kShopGroup + "page hero 1\n")},
    {"1999 gold: not enough, nothing written", "isAlone 0; messSelectStart 1; getGold 1999", "14106=1",
     chap04test::kept(kShopGroup + "getGold\nanyOrder 3: toolShopKeeper 2, hero 1\n")},
    {"exactly 2000 after the promise: bought, 25 urges, on to the village", "isAlone 0; messSelectStart 1; getGold 2000; chrRnd 25",
     "14106=1",
     chap04test::kept(kShopGroup + "getGold\nanyOrder 7: hero 3, toolShopKeeper 2, parameter 2\n" + kBought +
                      "page hero 1\nchrRnd 21 23 25 28 31\npage 25 1\nsetDestination 20700\n")},
    {"bought after the promise, nobody answers: no page before the destination",
     "isAlone 1; messSelectStart 1; getGold 5000; chrRnd noBranch", "14106=1",
     chap04test::kept(kShopAlone + "getGold\nanyOrder 7: hero 3, toolShopKeeper 2, parameter 2\n" + kBought +
                      "page hero 1\nchrRnd 21 23 25 28 31\nsetDestination 20700\n")},
    {"bought before the promise: no destination", "isAlone 0; messSelectStart 1; getGold 2000", "",
     chap04test::kept(kShopGroup + "getGold\nanyOrder 10: hero 4, toolShopKeeper 5, parameter 1\n" + kBought)},
    {"the promise's flag at 2 is not the promise", "isAlone 0; messSelectStart 1; getGold 2000", "14106=2",
     chap04test::kept(kShopGroup + "getGold\nanyOrder 10: hero 4, toolShopKeeper 5, parameter 1\n" + kBought)},
    {"no entry chosen: the scene ends", "isAlone 0; messSelectStart noBranch", "14106=1", chap04test::kept(kShopGroup)},
};

// Slots 19 and 20: the carrots, then the jump home.
const std::string kCarrots = R"(
    playMidi 3 0
    anyOrder 5: s41RabbitName 3, hero 1, parameter 1
    addItem 117 1
    set 701=4112
    mapJump 150 5
)";

// Slots 17 to 20, the girl's name worded by the alone test.
std::string cartHome(const std::string& wording)
{
    // The only input is the alone test over the ten ids, and the caller must supply the matching
    // page: kAloneName for an answer of 1 and kGroupName for 0. The result is a std::string, so
    // the slot 17 table wraps it in chap04test::kept, and exchange appends it to its own text.
    return "playMidi 3 0\nmapJump 36 35\nanyOrder 9: s41Rabbit 2, hero 4, s41RabbitName 3\nisAlone " + kTradeTen + " (== 1)\n" + wording +
           "anyOrder 3: s41RabbitName 2, hero 1\nset 701=4110\nmapJump 36 36\n" + kCarrots;
}
// Slot 16's jump, then slots 17 to 20: the chain as slot 15 runs it.
std::string chain(const std::string& wording) { return "mapJump 151 4\n" + cartHome(wording); }

const std::string kAloneName = "page hero 1 (alone) \"俺はアルトだ。\"\n";
const std::string kGroupName = "page hero 1 (group) \"俺はアルト、こっちは仲間たちだ。\"\n";

// These are the affection changes after a date answer, listed by character in ascending order,
// love then hurt; 30 and 31 are not touched. 26 loses 4 love where every other character loses 2.
const std::string kDate = R"(
    subLove 21 2
    addHurt 21 1
    subLove 23 2
    addHurt 23 3
    subLove 24 2
    addHurt 24 3
    subLove 25 2
    addHurt 25 1
    subLove 26 4
    addHurt 26 3
    subLove 27 2
    addHurt 27 1
    subLove 28 2
    addHurt 28 1
    subLove 29 2
    addHurt 29 1
)";
// The refusal raises love by 4 for all eight characters and lowers hurt by 3 for 21, 24 and 28,
// and by 1 for the rest.
const std::string kNoThanks = R"(
    addLove 21 4
    subHurt 21 3
    addLove 23 4
    subHurt 23 1
    addLove 24 4
    subHurt 24 3
    addLove 25 4
    subHurt 25 1
    addLove 26 4
    subHurt 26 1
    addLove 27 4
    subHurt 27 1
    addLove 28 4
    subHurt 28 3
    addLove 29 4
    subHurt 29 1
)";
// The money answer costs more: love drops by 6, or by 4 for 23, 25 and 29, and hurt rises by 3 or
// 5.
const std::string kMoney = R"(
    subLove 21 6
    addHurt 21 3
    subLove 23 4
    addHurt 23 3
    subLove 24 6
    addHurt 24 5
    subLove 25 4
    addHurt 25 5
    subLove 26 6
    addHurt 26 3
    subLove 27 6
    addHurt 27 5
    subLove 28 6
    addHurt 28 5
    subLove 29 4
    addHurt 29 3
)";

// The date pool 21 23 25 28 and the money pool 24 26 27 29 together cover the eight characters the
// three tables change. A noBranch pick gets the girl's page followed by the hero's.
std::string dateAnswer(const std::string& reaction)
{
    return "page hero 1\nchrRnd 21 23 25 28\n" + reaction + "anyOrder 5: s41Rabbit 3, hero 2\nset 14110=1\n" + kDate;
}
std::string moneyAnswer(const std::string& reaction)
{
    return "page hero 1\nchrRnd 24 26 27 29\n" + reaction + "anyOrder 5: s41Rabbit 3, hero 2\nset 14112=1\n" + kMoney;
}
// The refusal has no pick, so rows answering 2 script only the news pick. chrRnd noBranch is read
// there and gives two hero pages.
const std::string kNoThanksAnswer = "anyOrder 4: hero 2, s41Rabbit 2\nset 14111=1\n" + kNoThanks;

// Slot 15 and the chain it runs: the answer, the party's word on her news,
// the rest.
const char* exchange(const std::string& answer, const std::string& news, const std::string& rest)
{
    // 14109 is written before the three-way choice, so it is set even when no answer comes.
    // 701=4108 and 14113 follow the news pick whatever the answer. subItem 118 1 takes back the
    // item kBought added.
    return chap04test::kept(R"(
        playMidi 102 0
        anyOrder 5: hero 2, parameter 1, catGirl 2
        subItem 118 1
        mapJump 151 2
        playMidi 3 0
        anyOrder 7: hero 4, s41Rabbit 3
        set 14109=1
        choose 3 [28 28 28]
    )" + answer + "anyOrder 6: hero 3, s41Rabbit 3\nchrRnd 23 26 27 29 31\n" + news +
                            "anyOrder 7: s41Rabbit 3, hero 4\nset 701=4108\nset 14113=1\n" + rest);
}

// A missing answer adds neither a flag from 14110 to 14112 nor any affection lines, but the news
// pick still runs. In the REG_ABORT row, register 650 is written with the news pick's answer. Slot
// 15 still finishes with 701=4108 and 14113=1, and only the chain from mapJump 151 4 on is left
// out, so that row needs no isAlone answer.
const vrtest::SceneCase kC4scene41_15[] = {
    {"a date: 21 objects; 23 on the news; alone at the name", "messSelectStart 1; chrRnd 21 23; isAlone 1", "",
     exchange(dateAnswer("anyOrder 7: 21 3, hero 4\n"), "anyOrder 3: 23 2, hero 1\n", chain(kAloneName))},
    {"a date: 23 objects; 26 on the news", "messSelectStart 1; chrRnd 23 26; isAlone 0", "",
     exchange(dateAnswer("anyOrder 8: 23 4, hero 4\n"), "anyOrder 6: 26 3, hero 3\n", chain(kGroupName))},
    {"a date: 25; 27 on the news", "messSelectStart 1; chrRnd 25 27; isAlone 0", "",
     exchange(dateAnswer("anyOrder 8: 25 4, hero 4\n"), "page 27 1\npage 27 1\n", chain(kGroupName))},
    {"a date: 28; 29 on the news", "messSelectStart 1; chrRnd 28 29; isAlone 0", "",
     exchange(dateAnswer("anyOrder 6: 28 3, hero 3\n"), "anyOrder 3: 29 2, hero 1\n", chain(kGroupName))},
    {"a date, nobody of the list: the girl answers; 31 on the news", "messSelectStart 1; chrRnd noBranch 31; isAlone 0", "",
     exchange(dateAnswer("page s41Rabbit 1\npage hero 1\n"), "anyOrder 8: 31 4, hero 4\n", chain(kGroupName))},
    {"no thanks; nobody on the news: the hero's two pages", "messSelectStart 2; chrRnd noBranch; isAlone 0", "",
     exchange(kNoThanksAnswer, "page hero 1\npage hero 1\n", chain(kGroupName))},
    {"the money: 24", "messSelectStart 3; chrRnd 24 23; isAlone 0", "",
     exchange(moneyAnswer("anyOrder 3: 24 1, hero 2\n"), "anyOrder 3: 23 2, hero 1\n", chain(kGroupName))},
    {"the money: 26", "messSelectStart 3; chrRnd 26 23; isAlone 0", "",
     exchange(moneyAnswer("anyOrder 5: 26 2, hero 3\n"), "anyOrder 3: 23 2, hero 1\n", chain(kGroupName))},
    {"the money: 27", "messSelectStart 3; chrRnd 27 23; isAlone 0", "",
     exchange(moneyAnswer("anyOrder 4: 27 2, hero 2\n"), "anyOrder 3: 23 2, hero 1\n", chain(kGroupName))},
    {"the money: 29", "messSelectStart 3; chrRnd 29 23; isAlone 0", "",
     exchange(moneyAnswer("anyOrder 4: 29 2, hero 2\n"), "anyOrder 3: 23 2, hero 1\n", chain(kGroupName))},
    {"the money, nobody of the list: the girl answers", "messSelectStart 3; chrRnd noBranch 23; isAlone 0", "",
     exchange(moneyAnswer("page s41Rabbit 1\npage hero 1\n"), "anyOrder 3: 23 2, hero 1\n", chain(kGroupName))},
    {"no answer: no flag of the three, no change", "messSelectStart noBranch; chrRnd 23; isAlone 0", "",
     exchange("", "anyOrder 3: 23 2, hero 1\n", chain(kGroupName))},
    {"REG_ABORT set during the scene: the rest of the chain stays silent", "messSelectStart 2; chrRnd 23 {650=1}", "",
     exchange(kNoThanksAnswer, "anyOrder 3: 23 2, hero 1\n", "")},
};

const vrtest::SceneCase kC4scene41_17[] = {
    {"slot 17 plays on to slot 20", "isAlone 1", "", chap04test::kept(cartHome(kAloneName))},
};

const vrtest::SceneCase kC4scene41_19[] = {
    {"slot 19 plays on to slot 20", "", "", chap04test::kept(kCarrots)},
};

// Item 117, which kCarrots added, is taken back here. The scene then clears the destination and
// ends scenario 4100, which slot 1 started. Across the two files, 701 steps through 4100, 4102,
// 4104, 4106, 4108, 4110, 4112 and finally 4199.
const vrtest::SceneCase kC4scene41_21[] = {
    {"the carrots handed over; the scenario ends", "", "", R"(
        playMidi 108 0
        anyOrder 10: hero 4, parameter 1, tavernMaster 5
        subItem 117 1
        set 14101=1
        clearDestination
        endScenario 4100
        set 701=4199
    )"},
};

TEST(Chap04Scenario41Scenes, c4scene41_13) { vrtest::expectCases(c4scene41_13, kC4scene41_13, chap04test::kForm); }
TEST(Chap04Scenario41Scenes, c4scene41_15) { vrtest::expectCases(c4scene41_15, kC4scene41_15, chap04test::kForm); }
TEST(Chap04Scenario41Scenes, c4scene41_17) { vrtest::expectCases(c4scene41_17, kC4scene41_17, chap04test::kForm); }
TEST(Chap04Scenario41Scenes, c4scene41_19) { vrtest::expectCases(c4scene41_19, kC4scene41_19, chap04test::kForm); }
TEST(Chap04Scenario41Scenes, c4scene41_21) { vrtest::expectCases(c4scene41_21, kC4scene41_21, chap04test::kForm); }

} // namespace
