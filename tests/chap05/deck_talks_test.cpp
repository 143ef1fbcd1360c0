// The nine deck talks, each run as the deck night hands it over (the deck
// view open, characters 37 and the hero on deck): pages, pictures, music
// and deck steps in order, each step played to its end on the layer view's
// frame thread, every picture change with the frames stopped; the story
// flags that word or lengthen parts of the talks at 1, at 2 and at 0.
// The frame thread runs here, so the suite is not one of the ...Scenes
// suites the ThreadSanitizer pass leaves out.
#include <gtest/gtest.h>

#include "chap05_cases.h"
#include "deck_stage.h"
#include "deck_talk_traces.h"

namespace {

using namespace chap05test;

// Binds one talk to the `int(VrScenario*)` shape that expectCases takes, so each test hands over a
// single function per talk and gets back whatever deckTalkOnStage returns for it.
template <DeckTalk talk>
int onStage(VrScenario* c)
{
    return deckTalkOnStage(c, talk);
}

// Nothing at all with REG_ABORT set, in every talk.
const vrtest::SceneCase kAborted[] = {{"REG_ABORT set", "", "650=1", ""}};

// Each talk test runs twice with the same form. The first run covers its flag cases and the second
// covers kAborted, where register 650 at 1 must leave an empty trace.
TEST(Chap05DeckTalks, c5scene60_26a)
{
    // A single case with no registers set: this talk's trace depends on no flag.
    const vrtest::SceneCase cases[] = {{"every run", "", "", kTalk26a.c_str()}};
    vrtest::expectCases(onStage<c5scene60_26a>, cases, kForm);
    vrtest::expectCases(onStage<c5scene60_26a>, kAborted, kForm);
}

TEST(Chap05DeckTalks, c5scene60_26b)
{
    const vrtest::SceneCase cases[] = {{"every run", "", "", kTalk26b.c_str()}};
    vrtest::expectCases(onStage<c5scene60_26b>, cases, kForm);
    vrtest::expectCases(onStage<c5scene60_26b>, kAborted, kForm);
}

// The told wording is the shared opening, then two (if) hero pages, a picture and a music change,
// and one (if) page of character 24, then the shared close.
const std::string kTalk26cToldHer = kTalk26cOpening + R"(
    page hero 1 (if) "忘れるわけないだろ。"
    page hero 1 (if) "今でも同じ気持ちだ。"
    drawEV 1030 1 1
    playMidi 14 0
    page 24 1 (if) "……うれしい。"
)" + kTalk26cClose;

TEST(Chap05DeckTalks, c5scene60_26c)
{
    // Register 10356 at 1 and at 2 give the same told trace, and only 0 gives kTalk26c. The flag
    // therefore counts when it is non-zero, not only when it equals 1.
    const vrtest::SceneCase cases[] = {
        {"she was told in chapter 3", "", "10356=1", kTalk26cToldHer.c_str()},
        {"any value but 0 counts as told", "", "10356=2", kTalk26cToldHer.c_str()},
        {"she was not told", "", "", kTalk26c.c_str()},
    };
    vrtest::expectCases(onStage<c5scene60_26c>, cases, kForm);
    vrtest::expectCases(onStage<c5scene60_26c>, kAborted, kForm);
}

// With 10506 and 11501 both set, two picture changes surround a five-page run plus one page of 25
// after the opening. The part after kTalk26dAfter becomes a three-page run instead of a single
// page.
const std::string kTalk26dLonger = kTalk26dOpening + R"(
    drawBU 5 3 1 1
    anyOrder 5: 25 2, hero 3
    drawBU 5 1 1 1
    page 25 1
)" + kTalk26dMiddle + "page 25 3\n" + kTalk26dAfter + "anyOrder 3: 25 2, hero 1\n" + kTalk26dClose;
// With 11501 alone, the opening is followed by a plain four-page run. The page 25 3 after the
// middle is the same as in the longer trace, so that page comes from the route flag.
const std::string kTalk26dRouteOnly =
    kTalk26dOpening + "anyOrder 4: 25 2, hero 2\n" + kTalk26dMiddle + "page 25 3\n" + kTalk26dAfter +
    "page 25 1\n" + kTalk26dClose;

TEST(Chap05DeckTalks, c5scene60_26d)
{
    // Unlike 26c, a 2 in either register gives the plain trace, so both of these flags count only
    // at exactly 1.
    const vrtest::SceneCase cases[] = {
        {"both flags: the longer parts and the three-line page", "", "10506=1 11501=1", kTalk26dLonger.c_str()},
        {"the route flag alone", "", "11501=1", kTalk26dRouteOnly.c_str()},
        {"flags of 2 count as not set", "", "10506=2 11501=2", kTalk26d.c_str()},
        {"neither", "", "", kTalk26d.c_str()},
    };
    vrtest::expectCases(onStage<c5scene60_26d>, cases, kForm);
    vrtest::expectCases(onStage<c5scene60_26d>, kAborted, kForm);
}

// The flag adds exactly one page of character 26 between the opening and the close.
const std::string kTalk26eExtra = kTalk26eOpening + "page 26 1\n" + kTalk26eClose;

TEST(Chap05DeckTalks, c5scene60_26e)
{
    // Both 1 and 2 add the page, so 10430 counts at any non-zero value.
    const vrtest::SceneCase cases[] = {
        {"register 10430 at 1 adds a page", "", "10430=1", kTalk26eExtra.c_str()},
        {"at 2 too", "", "10430=2", kTalk26eExtra.c_str()},
        {"at 0 none", "", "", kTalk26e.c_str()},
    };
    vrtest::expectCases(onStage<c5scene60_26e>, cases, kForm);
    vrtest::expectCases(onStage<c5scene60_26e>, kAborted, kForm);
}

TEST(Chap05DeckTalks, c5scene60_26f)
{
    const vrtest::SceneCase cases[] = {{"every run", "", "", kTalk26f.c_str()}};
    vrtest::expectCases(onStage<c5scene60_26f>, cases, kForm);
    vrtest::expectCases(onStage<c5scene60_26f>, kAborted, kForm);
}

// The two side-story pages are shared by both flagged traces; only the run placed after
// kTalk26gMiddle tells those traces apart.
const std::string kTalk26gSideStory = R"(
    page hero 2 (if) "あの村のことを思い出すな。" "懐かしい。"
    page 28 1 (if) "あの時は大変だったね。"
)";
// With 10911 also set, the closing exchange shrinks to four pages (28 2, hero 2), compared with
// eight in the side-story-only trace.
const std::string kTalk26gMetEarly =
    kTalk26gOpening + kTalk26gSideStory + kTalk26gMiddle + "anyOrder 4: 28 2, hero 2\n" + kTalk26gClose;
const std::string kTalk26gSideStoryOnly =
    kTalk26gOpening + kTalk26gSideStory + kTalk26gMiddle + "anyOrder 8: 28 5, hero 3\n" + kTalk26gClose;

TEST(Chap05DeckTalks, c5scene60_26g)
{
    // The second case sets both registers to 2 and gets the side story without the shorter
    // exchange. This shows that 10920 counts at any non-zero value, while 10911 counts only at 1.
    const vrtest::SceneCase cases[] = {
        {"both flags: the side story's words and the shorter exchange", "", "10920=1 10911=1",
         kTalk26gMetEarly.c_str()},
        {"10920 at 2 words the pages too; 10911 at 2 is not set", "", "10920=2 10911=2",
         kTalk26gSideStoryOnly.c_str()},
        {"neither", "", "", kTalk26g.c_str()},
    };
    vrtest::expectCases(onStage<c5scene60_26g>, cases, kForm);
    vrtest::expectCases(onStage<c5scene60_26g>, kAborted, kForm);
}

// The promise part is three runs with two picture changes between them, 18 pages in all, set
// between the opening and the close.
const std::string kTalk26hPromise = kTalk26hOpening + R"(
    anyOrder 9: hero 3, 29 6
    drawBU 9 2 1 1
    anyOrder 4: 29 2, hero 2
    drawBU 9 1 1 1
    anyOrder 6: 29 5, hero 1
)" + kTalk26hClose;

TEST(Chap05DeckTalks, c5scene60_26h)
{
    // A 2 in 10501 gives the same trace as no flag, so this flag counts only at 1.
    const vrtest::SceneCase cases[] = {
        {"the old promise adds its part", "", "10501=1", kTalk26hPromise.c_str()},
        {"a 2 is not set", "", "10501=2", kTalk26h.c_str()},
        {"without it", "", "", kTalk26h.c_str()},
    };
    vrtest::expectCases(onStage<c5scene60_26h>, cases, kForm);
    vrtest::expectCases(onStage<c5scene60_26h>, kAborted, kForm);
}

TEST(Chap05DeckTalks, c5scene60_26i)
{
    const vrtest::SceneCase cases[] = {{"every run, without a deck step", "", "", kTalk26i.c_str()}};
    vrtest::expectCases(onStage<c5scene60_26i>, cases, kForm);
    vrtest::expectCases(onStage<c5scene60_26i>, kAborted, kForm);
}

} // namespace
