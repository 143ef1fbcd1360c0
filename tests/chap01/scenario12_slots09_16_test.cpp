// Scenario 12, slots 9 to 16: giving up at the first bid, the talk
// overheard behind the shop and the haggle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../frame/frame_test_support.h"
#include "scenario12_trace.h"
#include "scene_test_kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

using chap01test::answers;
using scenario12test::kGroup;
using chap01test::oneLinePages;
using chap01test::traceBegins;
using vrtest::RecordingResident;
using vrtest::SceneRig;
using vrtest::traceMatches;

namespace {

const std::string kPick = "chrRnd " + kGroup + "\n";

// Behind the shop: the shopkeeper scolds his shill (c1scene12_12).
const std::string kScolding = "playMidi 112 0\n" + oneLinePages("gemShopKeeper shill gemShopKeeper") + "mapJump 67 3\n" +
                               oneLinePages("soundEffect shill gemShopKeeper");

// Back into the shop (c1scene12_13), up to the haggle's music.
const std::string kBackIntoTheShop = R"(
    mapShow 58 2 1 1 1 0 0 2
    mapJump 341 13
    openEventView
    playMidi 109 0
)";

void scriptPicks(const std::vector<int>& picks)
{
    for (int id : picks)
        answers("takeChrRnd", {id});
}

} // namespace

TEST(Scenario12GaveUpFirst, GivingUpWithEachPickThenLeavingTheShop)
{
    struct Case {
        int picked;
        const char* speakers;
    };
    const Case cases[] = {{21, "21 hero"}, {29, "29 hero"}, {31, "31 hero"}, {30, "30 hero 30 hero"},
                          {22, "hero"},    {0, "hero"}};
    for (const Case& k : cases) {
        SceneRig rig;
        scriptPicks({k.picked});
        EXPECT_TRUE(traceBegins(rig.run(c1scene12_09), "playMidi 109 0\n" +
                                                           oneLinePages("gemShopKeeper hero gemShopKeeper hero gemShopKeeper") + kPick +
                                                           oneLinePages(k.speakers) + R"(
            page gemShopKeeper 1
            set 701=1206
            set 11204=1
            set 11207=1
            # c1scene12_10
            mapJump 341 5
            mapShow 58 0 1 1 1 0 0 2
            openEventView
            # c1scene12_11
            playMidi 102 0
        )")) << k.picked;
    }
}

TEST(Scenario12GaveUpFirst, AloneTheHeroOverhearsAndGoesStraightBackIn)
{
    SceneRig rig;
    answers("takeIsAlone", {1});
    EXPECT_TRUE(traceBegins(rig.run(c1scene12_11), "playMidi 102 0\n isAlone " + kGroup + R"(
        talk 3: hero 3
        mapJump 67 1
    )" + kScolding + R"(
        page hero 1
        set 11291=1
    )" + kBackIntoTheShop));  // no second jump behind the shop, no progress code
}

TEST(Scenario12GaveUpFirst, WithCompanionsSixPicksEachMadeAnew)
{
    struct Case {
        std::vector<int> picks;
        std::vector<const char*> speakers;  // the pages of each pick
    };
    const Case cases[] = {
        {{21, 23, 24, 25, 30, 26}, {"21", "23", "24", "25 hero 25", "30 hero", "26"}},
        {{0, 22, 0, 0, 31, 0}, {"", "", "", "", "31 31 hero", ""}},
        {{31, 30, 29, 22, 29, 31}, {"31", "30", "29", "", "29", "31"}},
        {{27, 28, 0, 31, 23, 0}, {"27", "28", "", "31 hero 31", "23", ""}},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        scriptPicks(k.picks);
        const auto& s = k.speakers;
        const std::string expected = "playMidi 102 0\n isAlone " + kGroup + "\n page hero 1\n" +
                                     kPick + oneLinePages(s[0]) + "page hero 1\n" +
                                     kPick + oneLinePages(s[1]) + "page hero 1\n" +
                                     kPick + oneLinePages(s[2]) + "talk 2: hero 2\n" +
                                     kPick + oneLinePages(s[3]) + "talk 2: hero 2\n mapJump 67 1\n" + kScolding +
                                     "mapJump 67 2\n page hero 1\n" +
                                     kPick + oneLinePages(s[4]) +
                                     kPick + oneLinePages(s[5]) + "page hero 1\n set 701=1214\n set 11291=1\n" +
                                     kBackIntoTheShop;
        EXPECT_TRUE(traceBegins(rig.run(c1scene12_11), expected)) << k.picks[0] << " " << k.picks[4];
    }
}

TEST(Scenario12GaveUpFirst, TheScoldingByItselfWritesNothing)
{
    SceneRig rig;
    EXPECT_TRUE(traceMatches(rig.run(c1scene12_12), kScolding));
}

TEST(Scenario12GaveUpFirst, BackIntoTheShop)
{
    SceneRig rig;
    EXPECT_TRUE(traceBegins(rig.run(c1scene12_13), kBackIntoTheShop));
}

// The three notices come before the three items, and the 1200 gold follows
// them with no test of the gold.
TEST(Scenario12GaveUpFirst, TheHaggleWithEachPickThenLeavingWithTheGem)
{
    struct Case {
        int picked;
        const char* speaker;
    };
    const Case cases[] = {{25, "25"}, {21, "21"}, {22, "hero"}, {0, "hero"}};
    for (const Case& k : cases) {
        SceneRig rig;
        scriptPicks({k.picked});
        EXPECT_TRUE(traceBegins(rig.run(c1scene12_14), "playMidi 109 0\n" +
                                                           oneLinePages("gemShopKeeper hero gemShopKeeper hero gemShopKeeper hero "
                                                                 "gemShopKeeper") +
                                                           R"(
            mapJump 341 1
            page gemShopKeeperVoice 1
            page shillVoice 1
            mapJump 341 9
        )" + oneLinePages("soundEffect gemShopKeeperVoice shillVoice gemShopKeeperVoice shillVoice") + R"(
            mapJump 341 2
            page gemShopKeeper 1
            mapJump 341 3
        )" + oneLinePages("shill gemShopKeeper shill gemShopKeeper") + R"(
            mapJump 341 4
        )" + kPick + oneLinePages(k.speaker) + R"(
            mapJump 341 10
        )" + oneLinePages("hero hero") +
            oneLinePages("gemShopKeeper hero gemShopKeeper hero gemShopKeeper hero gemShopKeeper hero") +
            oneLinePages("gemShopKeeper hero gemShopKeeper hero gemShopKeeper hero gemShopKeeper hero") +
            oneLinePages("gemShopKeeper parameter parameter parameter") + R"(
            addItem 104 1
            addItem 1 1
            addItem 3 1
            subGold 1200
            mapJump 341 11
            set 701=1216
            # c1scene12_15
            set 11201=1
            mapShow 58 0 1 1 1 0 0 2
            openEventView
            # c1scene12_16
            playMidi 102 0
        )")) << k.picked;
    }
}

TEST(Scenario12GaveUpFirst, OutsideAloneOrWithEachCompanionThenTheScenarioEnds)
{
    struct Case {
        int alone;
        int picked;
        std::string talk;  // after the opening page
    };
    const Case cases[] = {
        {1, 0, ""},
        {0, 21, kPick + oneLinePages("21 21 hero")},
        {0, 23, kPick + oneLinePages("23 hero 23 hero hero")},
        {0, 24, kPick + oneLinePages("24 hero 24 hero 24 hero")},
        {0, 25, kPick + oneLinePages("25 hero 25 hero 25 hero")},
        {0, 27, kPick + oneLinePages("27 hero 27 hero 27 hero")},
        {0, 28, kPick + oneLinePages("28 hero 28 hero 28 hero")},
        {0, 26, kPick + oneLinePages("26 hero 26 hero hero")},
        {0, 29, kPick + oneLinePages("29 hero")},
        {0, 30, kPick + oneLinePages("30 hero 30 hero")},
        {0, 31, kPick + oneLinePages("31 hero 31 hero 31 soundEffect 31 hero hero")},
        {0, 22, kPick + oneLinePages("hero")},
        {0, 0, kPick + oneLinePages("hero")},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        answers("takeIsAlone", {k.alone});
        scriptPicks({k.picked});
        EXPECT_TRUE(traceBegins(rig.run(c1scene12_16), "playMidi 102 0\n isAlone " + kGroup + "\n page hero 1\n" +
                                                            k.talk + R"(
            set 11290=1
            clearDestination
            endScenario 1200
            set 701=1299
            # scenario 13 begins: its meeting
            mapJump 67 4
            playMidi 6 0
        )")) << "alone " << k.alone << " picked " << k.picked;
    }
}
