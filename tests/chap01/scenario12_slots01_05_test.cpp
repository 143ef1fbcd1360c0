// Scenario 12, slots 1 to 5: the news, the talk about money, the shop and
// the bidding that picks one of the four endings.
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

// The first commands of each ending's first scene.
const std::string kAllGold = "playMidi 109 0\n getGold\n";                                                  // c1scene12_06
const std::string kGaveUpFirst =
    "playMidi 109 0\n" + oneLinePages("gemShopKeeper hero gemShopKeeper hero gemShopKeeper") + "chrRnd " + kGroup + "\n"; // c1scene12_09
const std::string kGaveUpLater = "playMidi 109 0\n page gemShopKeeper 1\n page hero 3\n mapJump 341 6\n"; // c1scene12_17
const std::string kTooLittle = "playMidi 109 0\n" + oneLinePages("hero gemShopKeeper hero") + "mapJump 341 6\n"; // c1scene12_25
const std::string kNoEnding;

// The shop up to the first read of the gold, with the picks' pages between.
std::string shopUntilBidding(const std::string& pick1Pages, const std::string& pick2Pages)
{
    return "playMidi 109 0\n" + oneLinePages("gemShopKeeper hero gemShopKeeper hero gemShopKeeper") +
           "mapJump 341 1\n"
           "talk 7: gemShopKeeper 7\n"
           "chrRnd " + kGroup + "\n" + pick1Pages +
           "mapJump 341 2\n"
           "page gemShopKeeper 1\n"
           "chrRnd " + kGroup + "\n" + pick2Pages +
           oneLinePages("hero gemShopKeeper hero") +
           "mapJump 341 3\n" +
           oneLinePages("rivalCustomer hero rivalCustomer hero gemShopKeeper gemShopKeeper") +
           "mapJump 341 4\n"
           "page hero 1\n"
           "set 701=1202\n"
           "getGold\n";
}

// The hero's offer and the rival's higher bid between two bids.
const std::string kRaised = oneLinePages("hero rivalCustomer hero") + "getGold\n";

} // namespace

TEST(Scenario12News, StartsTheScenarioAndSetsTheDestination)
{
    SceneRig rig;
    EXPECT_TRUE(traceMatches(rig.run(c1scene12_01), "playMidi 108 0\n" +
                                                        oneLinePages("tavernMaster hero tavernMaster hero tavernMaster hero "
                                                              "tavernMaster hero tavernMaster hero tavernMaster hero") +
                                                        R"(
        set 11200=1
        startScenario 1200
        set 701=1200
        setDestination 10600
    )"));
}

TEST(Scenario12Money, EachAnswerHasItsTalkAndTheFlagIsSetWhatever)
{
    struct Case {
        int result;
        std::string talk;
    };
    const Case cases[] = {
        {1, oneLinePages("hero hero tavernMaster")},
        {2, oneLinePages("hero tavernMaster hero tavernMaster hero tavernMaster hero tavernMaster hero")},
        {0, ""},
        {3, ""},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        answers("takeMessSelectStart", {k.result});
        EXPECT_TRUE(traceMatches(rig.run(c1scene12_02), std::string("page tavernMaster 1\n choose 2\n") + k.talk +
                                                            "\n set 11292=1"))
            << "result " << k.result;
    }
}

TEST(Scenario12Money, BothEntriesAreFourteenFullWidthCharactersTheSecondEndingInAUserCharacter)
{
    SceneRig rig;
    rig.run(c1scene12_02);
    EXPECT_EQ(rig.text(22).size(), 28u);
    const std::string second = rig.text(23);
    ASSERT_EQ(second.size(), 28u);
    const unsigned char lead = static_cast<unsigned char>(second[26]);
    EXPECT_TRUE(lead >= 0xF0 && lead <= 0xF9) << std::hex << int(lead);
}

TEST(Scenario12Shop, EachPickHasItsPages)
{
    struct Case {
        int pick1, pick2;
        const char* pages1;
        const char* pages2;
    };
    const Case cases[] = {
        {21, 23, "page 21 1\n", "page 23 1\n"},
        {31, 30, "page 31 1\n", "page 30 1\n"},
        {26, 24, "page 26 1\n page hero 1\n", "page 24 1\n page hero 1\n"},
        {27, 31, "page 27 1\n page hero 1\n", "page 31 1\n page hero 1\n"},
        {22, 0, "page hero 1\n", "page hero 1\n"},
        {0, 32, "page hero 1\n", "page hero 1\n"},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        answers("takeChrRnd", {k.pick1});
        answers("takeChrRnd", {k.pick2});
        EXPECT_TRUE(traceBegins(rig.run(c1scene12_05), shopUntilBidding(k.pages1, k.pages2) + kTooLittle))
            << k.pick1 << " " << k.pick2;
    }
}

// Every bound of the three bids with its neighbours: the menus offered, the
// path through them and the ending that runs. The gold is read anew at each
// bid (golds past the list repeat the last).
TEST(Scenario12Shop, TheBidsBoundsAndTheEndingEachPathRuns)
{
    struct Case {
        std::vector<int> golds;
        std::vector<int> choices;
        std::string bids;  // after the first getGold
        const std::string& ending;
    };
    const Case cases[] = {
        // bid 1: three entries from 3000, two from 2501, none at 2500
        {{3001}, {1}, "choose 3\n", kGaveUpFirst},
        {{3000}, {3}, "choose 3\n", kAllGold},
        {{2999}, {1}, "choose 2\n", kGaveUpFirst},
        {{2999}, {2}, "choose 2\n", kAllGold},
        {{2501}, {2}, "choose 2\n", kAllGold},
        {{2500}, {}, "", kTooLittle},
        {{0}, {}, "", kTooLittle},
        // bid 2: three entries from 4000, two from 3501, none at 3500
        {{3000}, {2}, "choose 3\n" + kRaised, kTooLittle},
        {{3500}, {2}, "choose 3\n" + kRaised, kTooLittle},
        {{3501}, {2, 1}, "choose 3\n" + kRaised + "choose 2\n", kGaveUpLater},
        {{3999}, {2, 2}, "choose 3\n" + kRaised + "choose 2\n", kAllGold},
        {{4000}, {2, 1}, "choose 3\n" + kRaised + "choose 3\n", kGaveUpLater},
        {{4001}, {2, 3}, "choose 3\n" + kRaised + "choose 3\n", kAllGold},
        // bid 3: two entries from 5000, none at 4999
        {{4000}, {2, 2}, "choose 3\n" + kRaised + "choose 3\n" + kRaised, kTooLittle},
        {{4999}, {2, 2}, "choose 3\n" + kRaised + "choose 3\n" + kRaised, kTooLittle},
        {{5000}, {2, 2, 1}, "choose 3\n" + kRaised + "choose 3\n" + kRaised + "choose 2\n", kGaveUpLater},
        {{5001}, {2, 2, 2}, "choose 3\n" + kRaised + "choose 3\n" + kRaised + "choose 2\n", kAllGold},
        // the gold read at each bid decides that bid
        {{3000, 4000, 4999}, {2, 2}, "choose 3\n" + kRaised + "choose 3\n" + kRaised, kTooLittle},
        {{2999, 5000}, {2}, "choose 2\n", kAllGold},
        // a result the menu did not offer runs no ending
        {{3000}, {0}, "choose 3\n", kNoEnding},
        {{2501}, {3}, "choose 2\n", kNoEnding},
        {{4000}, {2, 4}, "choose 3\n" + kRaised + "choose 3\n", kNoEnding},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        for (int gold : k.golds)
            answers("takeGetGold", {gold});
        RecordingResident::setDefault("takeGetGold", frametest::returns(k.golds.back()));
        for (int choice : k.choices)
            answers("takeMessSelectStart", {choice});
        const std::string expected = shopUntilBidding("page hero 1\n", "page hero 1\n") + k.bids + k.ending;
        const auto trace = rig.run(c1scene12_05, 4);  // the winning bid's pages come in four pieces
        std::string label = "golds";
        for (int gold : k.golds)
            label += " " + std::to_string(gold);
        label += " choices";
        for (int choice : k.choices)
            label += " " + std::to_string(choice);
        if (&k.ending == &kNoEnding)
            EXPECT_TRUE(traceMatches(trace, expected)) << label;
        else
            EXPECT_TRUE(traceBegins(trace, expected)) << label;
    }
}

TEST(Scenario12Shop, TheBidMenusHoldFourteenFullWidthCharactersAnEntry)
{
    SceneRig rig;
    RecordingResident::setDefault("takeGetGold", frametest::returns(5000));
    answers("takeMessSelectStart", {2});
    answers("takeMessSelectStart", {2});
    answers("takeMessSelectStart", {0});
    rig.run(c1scene12_05);
    std::vector<std::size_t> sizes;
    for (const auto& call : RecordingResident::calls())
        if (call.name == "takeMessSelectStart")
            for (int n = 1; n <= call.intArgs.at(REG_CHOICE_COUNT); ++n)
                sizes.push_back(call.strArgs.at(21 + n).size());
    EXPECT_EQ(sizes, std::vector<std::size_t>(8, 28u));
}
