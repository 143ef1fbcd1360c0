// Scenario 12, slots 17 to 25: giving up at a later bid or too little gold,
// the talk overheard behind the shop and the purchase at 2000.
#include <gtest/gtest.h>

#include <map>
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

// Behind the shop: the shopkeeper scolds his shill (c1scene12_20).
const std::string kScolding =
    "playMidi 112 0\n" + oneLinePages("gemShopKeeper shill gemShopKeeper") + "mapJump 67 3\n" + oneLinePages("soundEffect shill");

// Leaving the shop (c1scene12_18) up to the lone test outside (c1scene12_19).
const std::string kLeaving = R"(
    mapJump 341 5
    mapShow 58 0 1 1 1 0 0 2
    openEventView
    playMidi 102 0
    isAlone )" + kGroup + "\n";

// Back into the shop (c1scene12_21), up to the music inside.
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

TEST(Scenario12GaveUpLater, BothWaysOfLosingTheBidLeaveTheSameStateAndLeaveTheShop)
{
    struct Case {
        const char* name;
        VrSceneFunction scene;
        std::string talk;
    };
    const Case cases[] = {
        {"c1scene12_17", c1scene12_17, "page gemShopKeeper 1\n page hero 3\n"},
        {"c1scene12_25", c1scene12_25, oneLinePages("hero gemShopKeeper hero")},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        EXPECT_TRUE(traceBegins(rig.run(k.scene), "playMidi 109 0\n" + k.talk + R"(
            mapJump 341 6
            page rivalCustomer 1
            set 701=1210
            set 11205=1
        )" + kLeaving)) << k.name;
    }
}

// Leaving the shop makes no abort test: it plays in full, and so does the
// talk outside; the scenes after them that test the register return at once.
TEST(Scenario12GaveUpLater, LeavingTheShopPlaysInFullWhileAborted)
{
    for (int abortValue : {1, 3}) {
        SceneRig rig;
        rig.reg(REG_ABORT) = abortValue;
        answers("takeIsAlone", {1});
        EXPECT_TRUE(traceMatches(rig.run(c1scene12_18), kLeaving + R"(
            talk 4: hero 4
            mapJump 67 1
            # c1scene12_20 returns at once
            mapJump 67 2
            talk 2: hero 2
            set 701=1220
            set 11291=1
            # c1scene12_21 returns at once
        )")) << abortValue;
    }
}

TEST(Scenario12GaveUpLater, AloneTheHeroOverhearsBetweenTheTwoJumps)
{
    SceneRig rig;
    answers("takeIsAlone", {1});
    EXPECT_TRUE(traceBegins(rig.run(c1scene12_19), "playMidi 102 0\n isAlone " + kGroup + R"(
        talk 4: hero 4
        mapJump 67 1
    )" + kScolding + R"(
        mapJump 67 2
        talk 2: hero 2
        set 701=1220
        set 11291=1
    )" + kBackIntoTheShop));
}

TEST(Scenario12GaveUpLater, WithCompanionsSixPicksEachMadeAnew)
{
    struct Case {
        std::vector<int> picks;
        std::vector<const char*> speakers;  // the pages of each pick
    };
    const Case cases[] = {
        {{21, 21, 23, 24, 30, 25}, {"21 hero", "21 hero 21 hero", "23", "24", "30 hero", "25"}},
        {{24, 23, 0, 22, 31, 0}, {"24", "23 hero", "", "", "31 hero", ""}},
        {{28, 26, 31, 30, 21, 29}, {"28 28", "26 hero 26 hero 26", "31", "30", "21", "29"}},
        {{29, 28, 0, 0, 29, 0}, {"29 hero 29", "28 hero 28 hero", "", "", "29", ""}},
        {{30, 31, 25, 26, 23, 28}, {"30 hero", "31 hero 31 hero 31", "25", "26", "23", "28"}},
        {{31, 29, 0, 0, 0, 0}, {"31 31", "29 hero 29 hero", "", "", "", ""}},
        {{25, 30, 0, 0, 0, 0}, {"25", "30 hero", "", "", "", ""}},
        {{23, 27, 0, 0, 0, 0}, {"23 hero", "27 hero 27 hero 27", "", "", "", ""}},
        {{0, 0, 0, 0, 0, 0}, {"", "", "", "", "", ""}},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        scriptPicks(k.picks);
        const auto& s = k.speakers;
        const std::string expected = "playMidi 102 0\n isAlone " + kGroup + "\n page hero 1\n" +
                                     kPick + oneLinePages(s[0]) + "page hero 1\n" +
                                     kPick + oneLinePages(s[1]) + "mapJump 67 1\n" + kScolding +
                                     "mapJump 67 2\n page hero 1\n" +
                                     kPick + oneLinePages(s[2]) + "page hero 1\n" +
                                     kPick + oneLinePages(s[3]) + "page hero 1\n" +
                                     kPick + oneLinePages(s[4]) +
                                     kPick + oneLinePages(s[5]) + "page hero 1\n set 701=1220\n set 11291=1\n" +
                                     kBackIntoTheShop;
        EXPECT_TRUE(traceBegins(rig.run(c1scene12_19), expected)) << k.picks[0] << " " << k.picks[1];
    }
}

TEST(Scenario12GaveUpLater, TheScoldingByItselfWritesNothing)
{
    SceneRig rig;
    EXPECT_TRUE(traceMatches(rig.run(c1scene12_20), kScolding));
}

TEST(Scenario12GaveUpLater, BackIntoTheShop)
{
    SceneRig rig;
    EXPECT_TRUE(traceBegins(rig.run(c1scene12_21), kBackIntoTheShop));
}

// Every companion whose party register is exactly 1 has a page, in id order,
// character 21 with her animal companion after her; then the pick, the
// notice, the gem and the 2000 gold with no test of the gold.
TEST(Scenario12GaveUpLater, ThePurchaseWithThePartyAndEachPick)
{
    struct Case {
        std::map<int, int> party;
        int picked;
        const char* speakers;  // the party's pages, then the pick's
    };
    const Case cases[] = {
        {{{21, 1}, {25, 1}, {31, 1}}, 27, "21 22 25 31 gemShopKeeper 27"},
        {{{23, 2}, {24, -1}, {26, 1}}, 0, "26 gemShopKeeper hero"},
        {{{30, 1}, {29, 1}, {28, 1}, {27, 1}, {23, 1}, {24, 1}}, 22, "23 24 27 28 29 30 gemShopKeeper hero"},
        {{}, 21, "gemShopKeeper 21"},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        for (const auto& [id, value] : k.party)
            rig.reg(inPartyRegister(id)) = value;
        scriptPicks({k.picked});
        const std::string speakers = k.speakers;
        const std::size_t keeper = speakers.find("gemShopKeeper");
        EXPECT_TRUE(traceBegins(rig.run(c1scene12_22), "playMidi 109 0\n" +
                                                           oneLinePages("gemShopKeeper hero gemShopKeeper hero gemShopKeeper hero "
                                                                 "gemShopKeeper") +
                                                           R"(
            mapJump 341 1
        )" + oneLinePages("hero gemShopKeeperVoice shillVoice") + R"(
            mapJump 341 9
        )" + oneLinePages("soundEffect gemShopKeeperVoice gemShopKeeperVoice shillVoice") + R"(
            mapJump 341 2
            page gemShopKeeper 1
            mapJump 341 3
        )" + oneLinePages("shill gemShopKeeper shill gemShopKeeper") + R"(
            mapJump 341 10
            talk 2: hero 2
            mapJump 341 12
        )" + oneLinePages("gemShopKeeper shill gemShopKeeper shill hero") + oneLinePages(speakers.substr(0, keeper)) +
            "page gemShopKeeper 1\n" + kPick + oneLinePages(speakers.substr(keeper + 13)) + R"(
            page parameter 1
            addItem 104 1
            subGold 2000
            set 701=1222
            # c1scene12_23
            set 11201=1
            mapJump 341 11
            mapShow 58 0 1 1 1 0 0 2
            openEventView
            # c1scene12_24
            playMidi 102 0
        )")) << k.speakers;
    }
}

TEST(Scenario12GaveUpLater, OutsideAloneOrWithEachCompanionThenTheScenarioEnds)
{
    struct Case {
        int alone;
        int picked;
        std::string talk;  // after the opening page
    };
    const Case cases[] = {
        {1, 0, ""},
        {0, 21, kPick + oneLinePages("21")},
        {0, 24, kPick + oneLinePages("24")},
        {0, 25, kPick + oneLinePages("25")},
        {0, 26, kPick + oneLinePages("26")},
        {0, 28, kPick + oneLinePages("28")},
        {0, 23, kPick + oneLinePages("23 hero 23")},
        {0, 27, kPick + oneLinePages("27 hero 27")},
        {0, 30, kPick + oneLinePages("30 hero 30")},
        {0, 29, kPick + oneLinePages("29 hero")},
        {0, 31, kPick + oneLinePages("31 hero 31 soundEffect hero 31")},
        {0, 22, kPick},
        {0, 0, kPick},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        answers("takeIsAlone", {k.alone});
        scriptPicks({k.picked});
        EXPECT_TRUE(traceBegins(rig.run(c1scene12_24), "playMidi 102 0\n isAlone " + kGroup + "\n page hero 1\n" +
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
