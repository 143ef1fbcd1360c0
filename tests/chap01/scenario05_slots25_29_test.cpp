// Scenario 5, slots 25 to 29: the tavern talk and its chain into the
// doctor's house, every way of dealing with the doctor, and the close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene_test_kit.h"
#include "scene_trace.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using chap01test::answers;
using chap01test::Branch;
using chap01test::checkPicks;
using chap01test::fill;
using chap01test::one;
using chap01test::onePageEach;
using chap01test::PickTable;
using chap01test::tablesBetween;
using chap01test::withDefault;
using vrtest::RecordingResident;
using vrtest::SceneRig;
using vrtest::traceMatches;

namespace {

const std::string kHenchmanUnseen = "【　男の声　】";
const std::string kHenchman = "【　医者の手下　】";
const std::string kListV = "21 23 24 26 27 28 29 30 31";
const std::string kListW = "21 23 26 27 28 29 30 31";
const std::vector<int> kIdsV{21, 23, 24, 26, 27, 28, 29, 30, 31};

// ---- slot 27 ----

const std::string kDoctor = R"(
    playMidi 10 0
    talk 14: doctor 8, )" + kHenchmanUnseen + R"( 6
    isAlone )" + kListV + R"(
    {overhear}
    talk 1: hero 1
    {joke}
    talk 2: doctor 2
    playMidi 9 0
    mapJump 404 4
    set 10539=1
    talk 1: hero 1
    mapJump 404 8
    talk 1: )" + kHenchman + R"( 1
    isAlone )" + kListV + R"(
    talk 1: doctor 1
    mapJump 404 5
    chrRnd )" + kListV + R"(
    {demand}
    talk 4: doctor 2, )" + kHenchman + R"( 2
    mapJump 404 6
    talk 1: )" + kHenchman + R"( 1
    mapJump 404 7
    talk 1: )" + kHenchman + R"( 1
    chrRnd )" + kListV + R"(
    {gives}
    talk 1: doctor 1
    mapJump 404 9
    talk 2: doctor 2
    {aine}
    talk 2: doctor 2
    choose 3
    {choice}
    set 701=526
    mapJump 404 25
)";

const std::string kForgive = R"(
    playMidi 3 0
    isAlone )" + kListV + R"(
    {forgive}
    talk 1: hero 1
    set 10538=1
    addLove 21 1
    addLove 24 1
    addHurt 27 1
    addHurt 29 1
)";

const std::string kPunish = R"(
    playMidi 10 0
    talk 3: hero 2, doctor 1
    {in29}
    mapJump 404 1
    talk 4: doctor 2, comment 1, hero 1
    chrRnd )" + kListV + R"(
    {beating}
    talk 2: hero 1, parameter 1
    playMidi 108 0
    isAlone )" + kListV + R"(
    talk 1: hero 1
    talk 2: doctor 1, )" + kHenchman + R"( 1
    set 10524=1
    set 10538=1
    addLove 29 1
    addHurt 21 1
    addHurt 23 1
    addHurt 24 1
    addHurt 26 1
    addHurt 28 1
)";

const std::string kFruitFirst = R"(
    isAlone )" + kListV + R"(
    talk 1: hero 1
    talk 2: hero 1, doctor 1
    chrRnd )" + kListV + R"(
    {faints}
    playMidi 108 0
    talk 1: hero 1
    chrRnd )" + kListW + R"(
    {after}
    isAlone )" + kListV + R"(
    talk 1: hero 1
    set 10524=1
    set 10538=1
    addLove 21 1
    addLove 23 1
    addLove 24 1
    addLove 26 1
    addLove 27 1
    addLove 28 1
)";

const std::map<std::string, std::string> kDoctorDefaults{
    {"overhear", "chrRnd " + kListW + "\n"},
    {"joke", ""},
    {"demand", one("hero")},
    {"gives", one("hero")},
    {"aine", one("hero")},
    {"choice", ""},
    {"forgive", "chrRnd " + kListV + "\n"},
    {"in29", ""},
    {"beating", one("hero")},
    {"faints", one("hero")},
    {"after", one("hero")},
};

TEST(Scenario05Slot27, EveryChoiceResult)
{
    const std::pair<int, std::string> cases[] = {{1, kForgive}, {2, kPunish}, {3, kFruitFirst},
                                                 {0, ""},       {4, ""},      {-1, ""}};
    for (const auto& [result, path] : cases) {
        SCOPED_TRACE(result);
        SceneRig rig;
        answers("takeMessSelectStart", {result});
        EXPECT_TRUE(traceMatches(rig.run(c1scene05_27), fill(kDoctor, {{"choice", path}}, kDoctorDefaults)));
    }
}

TEST(Scenario05Slot27, EachChoiceTextIsTwentyFullWidthCharacters)
{
    SceneRig rig;
    rig.run(c1scene05_27);
    EXPECT_EQ(rig.reg(REG_CHOICE_COUNT), 3);
    for (int n : {22, 23, 24}) {
        const std::string text = rig.text(n);
        EXPECT_EQ(text.size(), 40u) << n;
        EXPECT_EQ(text.substr(text.size() - 2), "　") << n;
    }
}

TEST(Scenario05Slot27, EveryBranchOfThePicksBeforeTheChoice)
{
    std::vector<Branch> overhear;
    for (const Branch& b : withDefault(onePageEach({21, 23, 26, 27, 28, 29, 30, 31}), "", {24}))
        overhear.push_back({b.id, "chrRnd " + kListW + "\n" + b.trace});
    std::vector<Branch> demand = onePageEach({23, 26, 27, 28, 29, 30, 31});
    demand.push_back({21, "talk 2: 21 2"});
    demand.push_back({24, "talk 4: 24 2, hero 2"});
    std::vector<Branch> gives = onePageEach({21, 23, 26, 27, 30, 31});
    gives.push_back({24, "talk 3: 24 1, " + kHenchman + " 1, hero 1"});
    gives.push_back({28, "talk 3: 28 2, " + kHenchman + " 1"});
    gives.push_back({29, "talk 5: 29 2, soundEffect 1, " + kHenchman + " 2"});
    checkPicks(c1scene05_27, kDoctor, kDoctorDefaults,
               {{"overhear", 0, overhear},
                {"demand", 1, withDefault(demand, one("hero"))},
                {"gives", 2, withDefault(gives, one("hero"))}});
}

TEST(Scenario05Slot27, AloneNobodyIsOverheardAndTheDemandIsTheFirstPick)
{
    SceneRig rig;
    answers("takeIsAlone", {1});
    chap01test::pickAt(0, 21);
    EXPECT_TRUE(traceMatches(rig.run(c1scene05_27),
                             fill(kDoctor, {{"overhear", ""}, {"demand", "talk 2: 21 2"}}, kDoctorDefaults)));
}

TEST(Scenario05Slot27, TheJokeIsRememberedByTheFirstWitnessStillInTheParty)
{
    struct Case {
        std::vector<std::pair<int, int>> regs;
        std::string talk;
    };
    const Case cases[] = {
        {{{10563, 1}, {10023, 1}}, ""},  // 10537 not set: nothing
        {{{10537, 2}, {10563, 1}, {10023, 1}}, ""},
        {{{10537, 1}}, one("hero")},
        {{{10537, 1}, {10563, 1}, {10023, 1}, {10564, 1}, {10024, 1}}, "talk 2: 23 1, hero 1"},
        {{{10537, 1}, {10563, 1}, {10564, 1}, {10024, 1}}, "talk 2: 24 1, hero 1"},
        {{{10537, 1}, {10563, 1}, {10023, 2}}, one("hero")},
        {{{10537, 1}, {10565, 1}, {10025, 1}}, one("hero")},
        {{{10537, 1}, {10566, 1}, {10026, 1}}, "talk 2: 26 1, hero 1"},
        {{{10537, 1}, {10567, 1}, {10027, 1}}, "talk 2: 27 1, hero 1"},
        {{{10537, 1}, {10568, 1}, {10028, 1}}, "talk 2: 28 1, hero 1"},
        {{{10537, 1}, {10569, 1}, {10029, 1}, {10570, 1}, {10030, 1}}, "talk 2: 29 1, hero 1"},
        {{{10537, 1}, {10570, 1}, {10030, 1}}, "talk 3: 30 2, hero 1"},
        {{{10537, 1}, {10571, 1}, {10031, 1}}, "talk 3: 31 2, hero 1"},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        std::string what;
        for (auto [n, v] : k.regs) {
            rig.reg(n) = v;
            what += std::to_string(n) + "=" + std::to_string(v) + " ";
        }
        SCOPED_TRACE(what);
        EXPECT_TRUE(traceMatches(rig.run(c1scene05_27), fill(kDoctor, {{"joke", k.talk}}, kDoctorDefaults)));
    }
}

TEST(Scenario05Slot27, CharacterTwentyOnePleadsOnlyWhenInTheParty)
{
    for (const auto& [in21, pages] : {std::pair<int, std::string>{1, "talk 2: 21 2"}, {0, one("hero")}, {2, one("hero")}}) {
        SceneRig rig;
        rig.reg(10021) = in21;
        EXPECT_TRUE(traceMatches(rig.run(c1scene05_27), fill(kDoctor, {{"aine", pages}}, kDoctorDefaults)));
    }
}

TEST(Scenario05Slot27, ForgivingTheDoctorAloneOrWithEachCompanion)
{
    SceneRig alone;
    answers("takeMessSelectStart", {1});
    answers("takeIsAlone", {0, 0, 1});
    EXPECT_TRUE(traceMatches(alone.run(c1scene05_27),
                             fill(kDoctor, {{"choice", kForgive}, {"forgive", "talk 3: hero 2, doctor 1"}}, kDoctorDefaults)));

    std::vector<Branch> forgive = onePageEach({21, 23, 24, 26, 27, 28, 30, 31});
    forgive.push_back({29, "talk 4: 29 3, hero 1"});
    for (Branch& b : forgive)
        b.trace = "chrRnd " + kListV + "\n" + b.trace;
    for (const Branch& b : withDefault({}, "chrRnd " + kListV + "\n"))
        forgive.push_back(b);
    checkPicks(c1scene05_27, kDoctor, kDoctorDefaults, {{"forgive", 3, forgive}}, {{"choice", kForgive}},
               [](SceneRig&) { answers("takeMessSelectStart", {1}); });
}

TEST(Scenario05Slot27, PunishingTheDoctor)
{
    std::vector<Branch> beating;
    for (int id : {23, 24, 26, 28})
        beating.push_back({id, "talk 3: " + std::to_string(id) + " 1, hero 1, doctor 1"});
    for (int id : {27, 29})
        beating.push_back({id, "talk 2: " + std::to_string(id) + " 1, doctor 1"});
    beating.push_back({21, "talk 4: 21 1, hero 2, doctor 1"});
    beating.push_back({30, "talk 4: 30 2, hero 1, doctor 1"});
    beating.push_back({31, "talk 6: 31 3, hero 2, doctor 1"});
    checkPicks(c1scene05_27, kDoctor, kDoctorDefaults, {{"beating", 2, withDefault(beating, one("hero"))}},
               {{"choice", kPunish}, {"overhear", ""}}, [](SceneRig&) {
                   answers("takeIsAlone", {1});  // nobody overheard: the beating is the third pick
                   answers("takeMessSelectStart", {2});
               });
    for (const auto& [in29, pages] : {std::pair<int, std::string>{1, "talk 2: 29 2"}, {2, ""}}) {
        SceneRig rig;
        rig.reg(10029) = in29;
        answers("takeMessSelectStart", {2});
        EXPECT_TRUE(traceMatches(rig.run(c1scene05_27),
                                 fill(kDoctor, {{"choice", kPunish}, {"in29", pages}}, kDoctorDefaults)));
    }
}

TEST(Scenario05Slot27, TakingTheFruitFirst)
{
    std::vector<Branch> after;
    for (int id : {21, 23, 26, 27, 28, 30, 31})
        after.push_back({id, "talk 2: " + std::to_string(id) + " 1, hero 1"});
    after.push_back({29, "talk 3: 29 2, hero 1"});
    auto third = [](SceneRig&) { answers("takeMessSelectStart", {3}); };
    checkPicks(c1scene05_27, kDoctor, kDoctorDefaults,
               {{"faints", 3, withDefault(onePageEach(kIdsV), one("hero"))},
                {"after", 4, withDefault(after, one("hero"), {24})}},
               {{"choice", kFruitFirst}}, third);
}

// ---- slots 25 and 26 ----

const std::string kTavern = R"(
    set 262=0
    playMidi 5 0
    talk 2: hero 1, tavernMaster 1
    chrRnd 23 26 27 28 29 30 31
    {q1}
    talk 2: tavernMaster 1, hero 1
    isAlone 21 23 24 25 26 27 28 29 30 31
    talk 1: tavernMaster 1
    talk 3: hero 2, tavernMaster 1
    chrRnd 23 27 28 30 31
    {t1}
    talk 4: tavernMaster 2, hero 2
    chrRnd 23 27 28 30 31
    {t2}
    mapJump 38 1
    playMidi 2 0
    talk 2: 25 1, hero 1
    mapJump 38 2
    chrRnd 23 24 27 28 30 31
    {u}
    talk 3: 25 2, hero 1
    chrRnd 23 26 27 28 29 30 31
    {q2}
    talk 10: 25 6, hero 4
    mapJump 38 3
    playMidi 10 0
    talk 3: hero 2, tavernMaster 1
    chrRnd 23 24 26 27 28 29 30 31
    {p}
    talk 1: hero 1
    set 701=524
    set 10504=1
    set 10523=1
    mapJump 38 262
)";
const std::map<std::string, std::string> kTavernDefaults{
    {"q1", one("hero")}, {"t1", one("tavernMaster")}, {"t2", one("tavernMaster")}, {"u", one("tavernMaster")},
    {"q2", "talk 2: hero 1, tavernMaster 1"}, {"p", one("tavernMaster")},
};

// The chain: slot 25's trace, then slot 26's jump, then slot 27 untouched.
std::string tavernChain()
{
    return kTavern + fill(kDoctor, {}, kDoctorDefaults);
}

// Slot 21 left the scenario state at 1; slot 25 sets it back.
void stateLeftBySlot21(SceneRig& rig) { rig.reg(REG_SCENARIO_STATE) = 1; }

std::vector<PickTable> tavernPicks()
{
    std::vector<Branch> p = onePageEach({23, 26, 27, 28, 29, 30, 31});
    p.push_back({24, "talk 2: 24 1, hero 1"});
    return {{"q1", 0, withDefault(onePageEach({23, 26, 27, 28, 29, 30, 31}), one("hero"), {21, 24})},
            {"t1", 1, withDefault(onePageEach({23, 27, 28, 30, 31}), one("tavernMaster"), {21, 24, 26, 29})},
            {"t2", 2, withDefault(onePageEach({23, 27, 28, 30, 31}), one("tavernMaster"), {26})},
            {"u", 3, withDefault(onePageEach({23, 24, 27, 28, 30, 31}), one("tavernMaster"), {21, 26, 29})},
            {"q2", 4, withDefault(onePageEach({23, 26, 27, 28, 29, 30, 31}), "talk 2: hero 1, tavernMaster 1", {24})},
            {"p", 5, withDefault(p, one("tavernMaster"), {21})}};
}

TEST(Scenario05Slot25, EveryBranchOfItsFirstThreePicksThenTheDoctorsHouse)
{
    checkPicks(c1scene05_25, tavernChain(), kTavernDefaults, tablesBetween(tavernPicks(), 0, 3),
               {}, stateLeftBySlot21);
}

TEST(Scenario05Slot25, EveryBranchOfItsLastThreePicksThenTheDoctorsHouse)
{
    checkPicks(c1scene05_25, tavernChain(), kTavernDefaults, tablesBetween(tavernPicks(), 3, 6),
               {}, stateLeftBySlot21);
}

TEST(Scenario05Slot26, JumpsToTheDoctorsHouseAndPlaysSlot27)
{
    SceneRig rig;
    EXPECT_TRUE(traceMatches(rig.run(c1scene05_26), "mapJump 38 262\n" + fill(kDoctor, {}, kDoctorDefaults)));
}

TEST(Scenario05Slots25To27, AnAbortDuringSlot25StopsTheScenesItRuns)
{
    SceneRig rig;
    rig.reg(REG_SCENARIO_STATE) = 1;
    // The abort arrives with slot 25's last pick; the slot itself goes on.
    for (int i = 0; i < 5; ++i)
        answers("takeChrRnd", {0});
    RecordingResident::script("takeChrRnd", frametest::writes({{REG_ABORT, 1}}));
    const std::string tavern = fill(kTavern, {}, kTavernDefaults);
    EXPECT_TRUE(traceMatches(rig.run(c1scene05_25), tavern.substr(0, tavern.find("mapJump 38 262"))));
}

// ---- slot 29 ----

const std::string kClose = R"(
    playMidi 108 0
    talk 2: tavernMaster 1, hero 1
    chrRnd )" + kListV + R"(
    {first}
    isAlone 21 23 24 25 26 27 28 29 30 31
    talk 1: hero 1
    talk 1: tavernMaster 1
    mapJump 38 4
    talk 1: 【　少女　】 1
    mapJump 38 78
    talk 1: hero 1
    mapJump 38 6
    playMidi 3 0
    drawBU 5 1 1 1
    talk 2: 25 2
    chrRnd )" + kListV + R"(
    {second}
    talk 10: 【　リーナ　】 2, 25 5, tavernMaster 3
    clearCG 1
    mapJump 38 7
    set 10501=1
    clearDestination
    endScenario 500
    set 701=599
    mapShow 78 0 1 10 0 0 0 2
)";

TEST(Scenario05Slot29, EveryBranchOfItsPicks)
{
    checkPicks(c1scene05_29, kClose, {{"first", one("tavernMaster")}, {"second", one("hero")}},
               {{"first", 0, withDefault(onePageEach(kIdsV), one("tavernMaster"))},
                {"second", 1, withDefault(onePageEach(kIdsV), one("hero"))}});
}

TEST(Scenario05Slot29, TheHerosPageHasFourWordingsByAloneAndTheBeatenDoctor)
{
    auto line = [](int alone, int beaten) {
        SceneRig rig;
        rig.reg(10524) = beaten;
        answers("takeIsAlone", {alone});
        rig.run(c1scene05_29);
        return chap01test::firstLineAfter("takeIsAlone");
    };
    const std::string texts[] = {line(1, 0), line(1, 1), line(0, 0), line(0, 1)};
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            EXPECT_NE(texts[i], texts[j]) << i << " " << j;
    EXPECT_EQ(line(2, 0), texts[2]);  // only 1 is alone
    EXPECT_EQ(line(1, 2), texts[0]);  // only 1 is the second form
}

} // namespace
