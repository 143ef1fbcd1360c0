// Scenario 12, slots 6 to 8: buying the gem with all the gold.
#include <gtest/gtest.h>

#include <string>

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

TEST(Scenario12AllTheGold, TheWinningBidRunsOnThroughLeavingTheShop)
{
    SceneRig rig;
    RecordingResident::setDefault("takeGetGold", frametest::returns(3500));
    EXPECT_TRUE(traceBegins(rig.run(c1scene12_06, 4), R"(
        playMidi 109 0
        getGold
        page hero 4
        mapJump 341 6
        page rivalCustomer 1
        page gemShopKeeper 4
        page parameter 1
        addItem 104 1
        page gemShopKeeper 1
        setGold 0
        set 701=1208
        # c1scene12_07
        set 11201=1
        set 11206=1
        mapJump 341 5
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        # c1scene12_08
        playMidi 102 0
    )"));
}

// The gold read when the scene began, in full-width digits, is the second
// piece of the hero's page and the third of the shopkeeper's.
TEST(Scenario12AllTheGold, BothPagesShowTheGoldInFullWidthDigits)
{
    struct Case {
        int gold;
        const char* shown;
    };
    const Case cases[] = {{3500, "３５００"}, {3000, "３０００"}, {12345, "１２３４５"}, {0, "０"}};
    for (const Case& k : cases) {
        SceneRig rig;
        answers("takeGetGold", {k.gold});
        RecordingResident::setDefault("takeGetGold", frametest::returns(0));
        rig.run(c1scene12_06);
        std::vector<std::string> pieces;
        for (const auto& call : RecordingResident::calls())
            if (call.name == "takeCharaTalkMess")
                pieces.push_back(call.strArgs.at(SREG_MESSAGE));
        ASSERT_GE(pieces.size(), 8u);
        EXPECT_EQ(pieces[1], k.shown) << k.gold;
        EXPECT_EQ(pieces[7], k.shown) << k.gold;
    }
}

TEST(Scenario12AllTheGold, LeavingTheShop)
{
    SceneRig rig;
    answers("takeIsAlone", {1});
    EXPECT_TRUE(traceBegins(rig.run(c1scene12_07), R"(
        set 11201=1
        mapJump 341 5
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone )" + kGroup));
}

TEST(Scenario12AllTheGold, ThePriceTalkAloneOrWithEachCompanionThenTheScenarioEnds)
{
    struct Case {
        int alone;
        int picked;
        std::string talk;  // after the opening page
    };
    const Case cases[] = {
        {1, 0, oneLinePages("hero")},
        {0, 21, "chrRnd " + kGroup + "\n" + oneLinePages("21 hero 21 hero")},
        {0, 23, "chrRnd " + kGroup + "\n" + oneLinePages("23 hero hero 23 hero")},
        {0, 24, "chrRnd " + kGroup + "\n" + oneLinePages("24 hero 24 hero")},
        {0, 25, "chrRnd " + kGroup + "\n" + oneLinePages("25 hero hero 25 hero")},
        {0, 26, "chrRnd " + kGroup + "\n" + oneLinePages("26 hero 26 hero 26 26 hero hero")},
        {0, 27, "chrRnd " + kGroup + "\n" + oneLinePages("27 hero hero 27 hero")},
        {0, 28, "chrRnd " + kGroup + "\n" + oneLinePages("28 hero 28 hero 28 hero hero")},
        {0, 29, "chrRnd " + kGroup + "\n" + oneLinePages("29 hero 29 hero 29 hero hero")},
        {0, 30, "chrRnd " + kGroup + "\n" + oneLinePages("30 hero 30 hero hero 30 hero")},
        {0, 31, "chrRnd " + kGroup + "\n" + oneLinePages("31 hero 31 hero hero 31 hero hero")},
        {0, 22, "chrRnd " + kGroup + "\n" + oneLinePages("hero")},
        {0, 0, "chrRnd " + kGroup + "\n" + oneLinePages("hero")},
        {2, 0, "chrRnd " + kGroup + "\n" + oneLinePages("hero")},  // only 1 means alone
    };
    for (const Case& k : cases) {
        SceneRig rig;
        answers("takeIsAlone", {k.alone});
        answers("takeChrRnd", {k.picked});
        EXPECT_TRUE(traceBegins(rig.run(c1scene12_08), "playMidi 102 0\n isAlone " + kGroup + "\n page hero 1\n" +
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
