// The tables of cases every chapter's scene tests are written in: what a
// case's answers and registers do, what the trace shows, and the
// runs the kit adds on its own (2 for the alone tests, the no-branch ids).
#include <gtest/gtest.h>

#include <string>

#include "frame/kit.h"
#include "platform/text.h"
#include "recording_resident.h"
#include "scene_cases.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

using vrkit::cast;
using vrkit::Role;
using vrtest::caseMatches;
using vrtest::CaseForm;
using vrtest::SceneCase;

namespace {

const CaseForm kForm{3, {25, 0, -1}};

// A pick with two branches of its own and the hero's default, then a page
// worded by an alone test, a choice and a flag the first answer decides.
int pickScene(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    switch (vrkit::pick(c, {21, 23})) {
    case 21: vrkit::page(c, cast(21), {"任せて！"}); break;
    case 23: vrkit::page(c, cast(23), {"ふん。", "勝手にしろ。"}); break;
    default: vrkit::page(c, cast(Role::hero), {"……誰も答えない。"}); break;
    }
    vrkit::page(c, cast(Role::hero), {vrkit::worded(c, {21, 23}, "一人か。", "皆、行くぞ。")});
    if (vrkit::choose(c, {"進む", "戻る"}) == 1)
        *c->intRegister(12800) = 1;
    return *c->intRegister(12801);
}

// Like pickScene's default arm, but answer 25 has a page of its own: a
// branch the chapter's form says no pick has.
int strayBranchScene(VrScenario* c)
{
    if (vrkit::pick(c, {21, 23}) == 25)
        vrkit::page(c, cast(25), {"あら。"});
    return 0;
}

// An alone test that tells the kit's reading "any answer but 0" but acts
// on the answer compared with 1, as a scene would that reads it by hand.
int misreadScene(VrScenario* c)
{
    const bool alone = isAlone(c, {21, 23}) == 1;
    vrtest::RecordingResident::record("rig:read != 0", c, 0, 0, 0, 0);
    if (alone)
        playSE(c, 1, 0);
    return 0;
}

// An alone test that no kit helper reads.
int unreadScene(VrScenario* c)
{
    if (isAlone(c, {21}) == 0)
        playSE(c, 3, 0);
    return 0;
}

int orderedScene(VrScenario* c)
{
    vrkit::page(c, cast(Role::hero), {"一。"});
    vrkit::page(c, cast(21), {"二。"});
    vrkit::page(c, cast(Role::hero), {"三。"});
    return 0;
}

int battleScene(VrScenario* c)
{
    vrkit::battleFrame(c, {41});
    return 0;
}

} // namespace

TEST(SceneCases, AnswersRegistersAndTheDetailedTrace)
{
    const SceneCase cases[] = {
        {"character 23 answers, the party is with the hero, the first entry", "chrRnd 23; isAlone 0; messSelectStart 1",
         "12801=7", R"(
            chrRnd 21 23
            page 23 2
            isAlone 21 23 (== 1)
            page hero 1 (group) "皆、行くぞ。"
            choose 2 [4 4]
            set 12800=1
            return 7
        )"},
        {"the hero alone, the second entry", "chrRnd 21; isAlone 1; messSelectStart 2", "", R"(
            chrRnd 21 23
            page 21 1
            isAlone 21 23 (== 1)
            page hero 1 (alone) "一人か。"
            choose 2 [4 4]
        )"},
        {"nobody answers: the default arm for every no-branch id", "chrRnd noBranch", "", R"(
            chrRnd 21 23
            page hero 1
            isAlone 21 23 (== 1)
            page hero 1 (group) "皆、行くぞ。"
            choose 2 [4 4]
        )"},
        {"alternatives with one trace", "chrRnd 21; isAlone 0 | chrRnd 21; isAlone 2", "", R"(
            chrRnd 21 23
            page 21 1
            isAlone 21 23 (== 1)
            page hero 1 (group) "皆、行くぞ。"
            choose 2 [4 4]
        )"},
    };
    for (const SceneCase& k : cases)
        EXPECT_TRUE(caseMatches(pickScene, k, kForm)) << k.name;
}

TEST(SceneCases, WhatACaseMustNotPass)
{
    struct Row {
        const char* what;
        VrSceneFunction scene;
        SceneCase sceneCase;
        const char* saying;
    };
    const Row rows[] = {
        {"a page too many", pickScene, {"", "chrRnd 21", "", "chrRnd 21 23\npage 21 1\npage 21 1"}, "expected"},
        {"the wrong wording", pickScene, {"", "chrRnd 21; isAlone 1", "", R"(
            chrRnd 21 23
            page 21 1
            isAlone 21 23 (== 1)
            page hero 1 (group) "皆、行くぞ。"
            choose 2 [4 4]
        )"}, "expected \"page hero 1 (group) \"皆、行くぞ。\"\""},
        {"a branch for a no-branch id", strayBranchScene, {"", "chrRnd noBranch", "", "chrRnd 21 23"},
         "with 25 for noBranch"},
        {"a reading that the scene does not act on", misreadScene, {"", "isAlone 1", "", R"(
            isAlone 21 23 (!= 0)
            playSE 1 0
        )"}, "answering 2 to the alone tests"},
        {"an alone test no kit helper reads", unreadScene, {"", "isAlone 1", "", "isAlone 21"},
         "an alone test that no kit helper read"},
        {"pages out of order", orderedScene, {"", "", "", "page hero 1\npage hero 1\npage 21 1"}, "expected"},
        {"a case badly written", pickScene, {"", "chrRnd twenty", "", ""}, "not well written"},
        {"writes before any value", pickScene, {"", "chrRnd {650=2}", "", ""}, "not well written"},
        {"registers badly written", pickScene, {"", "", "12800", ""}, "not well written"},
    };
    for (const Row& row : rows) {
        const ::testing::AssertionResult r = caseMatches(row.scene, row.sceneCase, kForm);
        EXPECT_FALSE(r) << row.what;
        EXPECT_NE(std::string(r.message()).find(platform::cp932ToUtf8(row.saying)), std::string::npos) << row.what << ": " << r.message();
    }
}

TEST(SceneCases, ARunOfPagesInAnyOrder)
{
    EXPECT_TRUE(caseMatches(orderedScene, {"", "", "", "anyOrder 3: 21 1, hero 2"}, kForm));
    EXPECT_FALSE(caseMatches(orderedScene, {"", "", "", "anyOrder 3: 21 2, hero 1"}, kForm));
    // "talk" is the old notation's name and no entry of this one.
    EXPECT_FALSE(caseMatches(orderedScene, {"", "", "", "talk 3: 21 1, hero 2"}, kForm));
}

TEST(SceneCases, TheResidentsWritesBeforeItAnswers)
{
    // The battle lost: the module leaves REG_ABORT (650) at 2, and the frame
    // stops.
    EXPECT_TRUE(caseMatches(battleScene, {"lost", "battle 0 {650=2}", "", "closeEventView\nbattle 41"}, kForm));
    EXPECT_TRUE(caseMatches(battleScene, {"won", "", "", "closeEventView\nbattle 41\nviewBattleAfter\nopenEventView"},
                            kForm));
}
