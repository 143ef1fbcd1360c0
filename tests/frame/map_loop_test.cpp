// The map loop of chapters 1 to 4 against the test main view and its update
// thread, each test run for every chapter number: the facing turn of a
// touch, dropped touches, the map-music rules of map events, map requests
// left by MapManager while a map is entered and after an event, lost
// battles, right clicks and the ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/chapter_frame.h"
#include "frame_test_support.h"
#include "map_view_fixture.h"
#include "vr/Diagnostic.h"
#include "vr/VrRegisterNumbers.h"

using vrtest::RecordingResident;
using vrtest::ResidentAnswer;

namespace {

using frametest::doing;
using frametest::writes;
using Names = std::vector<std::string>;

class ChapterLoopTest : public frametest::MapLoopTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        MapLoopTest::SetUp();
        VrMapSprite& hero = this->hero(0, 20, 20);
        hero.setPattern(3, 0);
    }
    int chapter() const { return GetParam(); }
    // A chapter other than this one.
    int otherChapter() const { return chapter() % 4 + 1; }
    std::string runLoop()
    {
        startThread();
        vrframe::chapterMapLoop(context(), chapter());
        return context()->nextFunctionName.text();
    }
    // The entry a map loop names for chapter n: its own chapter's plain
    // entry, another's entrance.
    std::string entryOf(int n) const
    {
        return "Chap0" + std::to_string(n) + (n == chapter() ? "" : "Entrance");
    }
};

std::string chapterName(const testing::TestParamInfo<int>& info) { return "Chapter" + std::to_string(info.param); }

} // namespace

INSTANTIATE_TEST_SUITE_P(Chapters1To4, ChapterLoopTest, testing::Values(1, 2, 3, 4), chapterName);

TEST_P(ChapterLoopTest, EnteredWithoutARequestEntersMapMinusOneInModeZero)
{
    LONG mapSeen = 0;
    RecordingResident::script("MapManager", doing([&](VrScenario& c) { mapSeen = *c.intRegs.item(REG_MAP_ID); },
                                                  {{REG_CHAPTER_TARGET, 7}}));
    for (int word = 1; word <= 3; ++word)
        context()->userWords[word] = 10 * word;
    EXPECT_EQ(runLoop(), "GoTitle");
    const auto managers = callsOf("MapManager");
    ASSERT_EQ(managers.size(), 1u);
    EXPECT_EQ(managers[0].intArgs.at(REG_MAP_MANAGER_MODE), 0);
    EXPECT_EQ(managers[0].intArgs.at(REG_MAP_REQUEST), -1);
    EXPECT_EQ(mapSeen, -1);
    EXPECT_EQ(reg(211), 10);
    EXPECT_EQ(reg(212), 20);
    EXPECT_EQ(reg(213), 30);
    EXPECT_EQ(reg(REG_MAP_REQUEST_PAIR), -1);
}

TEST_P(ChapterLoopTest, EnteredInSceneTestCallsNothingAndNamesItsPlainEntry)
{
    reg(REG_SCENE_TEST_MODE) = 1;
    EXPECT_EQ(runLoop(), entryOf(chapter()));
    EXPECT_STREQ(context()->nextLibraryName.text(), vrframe::chapterLibrary(chapter()));
    EXPECT_EQ(reg(REG_CHAPTER_TARGET), chapter());
    EXPECT_TRUE(frametest::names().empty());
}

// The touched hero turns second: the companion gets its own pattern back,
// the hero keeps the turn, and MapManager reads the companion first.
TEST_P(ChapterLoopTest, ATouchOfTheHeroTurnsTheCompanionFirstAndHandsItOverFirst)
{
    addSprite(25, 22, 20).setPattern(1, 0);
    firstEvent(VrInputEvent::kTouch, 0, 25);
    notePatternsAndEnd(25, 0);
    EXPECT_EQ(runLoop(), "GoTitle");
    EXPECT_EQ(frametest::names(), (Names{"MapManager", "takeStandPlayer", "MapManager"}));
    const auto handed = callsOf("MapManager")[1];
    EXPECT_EQ(handed.intArgs.at(REG_MAP_MANAGER_MODE), 2);
    EXPECT_EQ(handed.intArgs.at(REG_INPUT_KIND), VrInputEvent::kTouch);
    EXPECT_EQ(handed.intArgs.at(REG_INPUT_A), 25);
    EXPECT_EQ(handed.intArgs.at(REG_INPUT_B), 0);
    EXPECT_EQ(patternFirst, 1);    // the companion turned first
    EXPECT_EQ(patternSecond, 31);  // the hero keeps the turn
}

// Every other event (a touch by another sprite, whatever its number, or a
// map code) turns and hands over its two sprites as they came.
TEST_P(ChapterLoopTest, AnyOtherEventTurnsAndHandsOverItsSpritesAsTheyCame)
{
    struct Case {
        LONG kind, a, b;
        LONG firstPattern;  // a's own pattern, which it has back after the turn
    };
    // The hero stands with pattern 3, sprite 25 with 1, sprite 35 with 2.
    addSprite(25, 22, 20);
    addSprite(35, 20, 22);
    for (const Case& k : {Case{VrInputEvent::kTouch, 35, 0, 2}, Case{VrInputEvent::kTouch, 25, 0, 1},
                          Case{VrInputEvent::kTouch, 35, 25, 2}, Case{40, 0, 25, 3}, Case{40, 35, 0, 2}}) {
        SCOPED_TRACE(testing::Message() << "kind " << k.kind << " a " << k.a << " b " << k.b);
        freshCase();
        view->sprite(0)->setPattern(3, 0);
        view->sprite(25)->setPattern(1, 0);
        view->sprite(35)->setPattern(2, 0);
        firstEvent(k.kind, k.a, k.b);
        notePatternsAndEnd(k.a, k.b);
        EXPECT_EQ(runLoop(), "GoTitle");
        EXPECT_EQ(frametest::names(), (Names{"MapManager", "takeStandPlayer", "MapManager"}));
        const auto handed = callsOf("MapManager")[1];
        EXPECT_EQ(handed.intArgs.at(REG_MAP_MANAGER_MODE), 2);
        EXPECT_EQ(handed.intArgs.at(REG_INPUT_KIND), k.kind);
        EXPECT_EQ(handed.intArgs.at(REG_INPUT_A), k.a);
        EXPECT_EQ(handed.intArgs.at(REG_INPUT_B), k.b);
        EXPECT_EQ(patternFirst, k.firstPattern);
        EXPECT_EQ(patternSecond, 31);
    }
}

// A sprite outside 20 to 29 running into the hero: the player stands,
// nothing turns, MapManager hears nothing, the input is finished.
TEST_P(ChapterLoopTest, ATouchOfTheHeroOutsideTwentyToTwentyNineIsDropped)
{
    addSprite(19, 22, 20).setPattern(1, 0);
    addSprite(30, 20, 22).setPattern(1, 0);
    addSprite(35, 18, 20).setPattern(1, 0);
    for (LONG other : {19, 30, 35}) {
        SCOPED_TRACE(other);
        freshCase();
        firstEvent(VrInputEvent::kTouch, 0, other);
        RecordingResident::script("takeStandPlayer", writes({{REG_CHAPTER_TARGET, 7}}));
        EXPECT_EQ(runLoop(), "GoTitle");
        EXPECT_EQ(frametest::names(), (Names{"MapManager", "takeStandPlayer"}));
        VrHeld held(view->lock);
        EXPECT_EQ(view->sprite(0)->currentPattern, 3);
        EXPECT_EQ(view->sprite(other)->currentPattern, 1);
        EXPECT_EQ(view->inputTaken, 0);
    }
}

// A map event: the map music first when REG_MAP_MUSIC_RESTORE is 1; the
// scene MapManager names while the chapter goes on; the map music again
// unless a battle was lost or REG_SKIP_MUSIC_RESTORE is set, scene or none.
TEST_P(ChapterLoopTest, AMapEventRestoresTheMapMusicByItsRegisters)
{
    struct Case {
        const char* what;
        LONG restoreFirst;   // REG_MAP_MUSIC_RESTORE
        LONG scenario, sceneId, target, abort;  // what MapManager leaves
        Names expected;
        const char* next;  // null: the other chapter's entrance
    };
    const Case cases[] = {
        {"no scene", 0, -1, -1, 7, 0, {"MapManager", "MapManager", "takePlayMidi"}, "GoTitle"},
        {"no scene id", 0, 80, -1, 7, 0, {"MapManager", "MapManager", "takePlayMidi"}, "GoTitle"},
        {"no scenario", 0, -1, 10, 7, 0, {"MapManager", "MapManager", "takePlayMidi"}, "GoTitle"},
        {"restore first", 1, -1, -1, 7, 0, {"MapManager", "takePlayMidi", "MapManager", "takePlayMidi"}, "GoTitle"},
        {"restore first only with 1", 2, -1, -1, 7, 0, {"MapManager", "MapManager", "takePlayMidi"}, "GoTitle"},
        {"restore first and a scene", 1, 80, 10, 0, 0,
         {"MapManager", "takePlayMidi", "MapManager", "launchScenario", "takePlayMidi"}, nullptr},
        {"another chapter: no scene", 0, 80, 10, -1, 0, {"MapManager", "MapManager", "takePlayMidi"}, nullptr},
        // No scene, no defeat test: the loop goes on to where MapManager sent it.
        {"abort 2 without a scene", 0, -1, -1, 7, 2, {"MapManager", "MapManager"}, "GoTitle"},
        {"abort 3 without a scene", 1, -1, -1, 7, 3, {"MapManager", "takePlayMidi", "MapManager"}, "GoTitle"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        freshCase();
        reg(REG_MAP_MUSIC_RESTORE) = k.restoreFirst;
        firstEvent(255, 3, -1);
        // target 0: the chapter goes on and the scene ends it; -1: MapManager
        // sends the loop to another chapter.
        const LONG target = k.target == 0 ? chapter() : k.target == -1 ? otherChapter() : k.target;
        RecordingResident::script("MapManager", writes({{REG_SCENARIO, k.scenario},
                                                        {REG_SCENE_ID, k.sceneId},
                                                        {REG_CHAPTER_TARGET, target},
                                                        {REG_ABORT, k.abort}}));
        if (k.target == 0)
            RecordingResident::script("launchScenario", writes({{REG_CHAPTER_TARGET, otherChapter()}}));
        EXPECT_EQ(runLoop(), k.next != nullptr ? k.next : entryOf(otherChapter()));
        EXPECT_EQ(frametest::names(), k.expected);
        EXPECT_EQ(callsOf("MapManager")[1].intArgs.at(REG_MAP_MANAGER_MODE), 1);
        for (const auto& midi : callsOf("takePlayMidi")) {
            EXPECT_EQ(midi.intArgs.at(5), -2);
            EXPECT_EQ(midi.intArgs.at(6), 0);
        }
        for (const auto& launch : callsOf("launchScenario")) {
            EXPECT_EQ(launch.a, 80);
            EXPECT_EQ(launch.b, 10);
            EXPECT_EQ(reg(REG_SCENE_ID), -1);
        }
    }
}

// REG_SKIP_MUSIC_RESTORE skips one restore and is cleared by that map
// event, so the next map event restores again.
TEST_P(ChapterLoopTest, SkipMusicRestoreSkipsOneMapEventOnly)
{
    reg(REG_SKIP_MUSIC_RESTORE) = 1;
    firstEvent(255, 3, -1);
    // The first map event's MapManager posts the second a second later:
    // the update thread has seen the first taken by then, and an event of
    // the same kind close behind would be dropped.
    RecordingResident::script("MapManager", doing([this](VrScenario&) {
        Sleep(1000);
        view->postInput(255, 4, -1);
    }));
    LONG skipAtSecond = -1;
    RecordingResident::script("MapManager", doing([&](VrScenario& c) { skipAtSecond = *c.intRegs.item(REG_SKIP_MUSIC_RESTORE); },
                                                  {{REG_CHAPTER_TARGET, 7}}));
    EXPECT_EQ(runLoop(), "GoTitle");
    EXPECT_EQ(frametest::names(), (Names{"MapManager", "MapManager", "MapManager", "takePlayMidi"}));
    EXPECT_EQ(skipAtSecond, 0);
    EXPECT_EQ(reg(REG_SKIP_MUSIC_RESTORE), 0);
}

// A scene after a map event that loses a battle is game over, without the
// map music; so is a touch after which MapManager reports a lost battle,
// which runs no scene.
TEST_P(ChapterLoopTest, ALostBattleIsGameOverWithoutMusicOrScene)
{
    struct Case {
        LONG kind;
        bool inScene;  // lost in the scene, else MapManager reports it
        LONG abort;
        Names expected;
    };
    const Case cases[] = {
        {255, true, 2, {"MapManager", "MapManager", "launchScenario"}},
        {255, true, 3, {"MapManager", "MapManager", "launchScenario"}},
        {40, true, 2, {"MapManager", "takeStandPlayer", "MapManager", "launchScenario"}},
        {40, false, 2, {"MapManager", "takeStandPlayer", "MapManager"}},
        {40, false, 3, {"MapManager", "takeStandPlayer", "MapManager"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << k.kind << (k.inScene ? " in the scene" : " in MapManager")
                                        << " abort " << k.abort);
        freshCase();
        firstEvent(k.kind, 0, -1);
        std::vector<std::pair<int, LONG>> managerWrites = {{REG_SCENARIO, 80}, {REG_SCENE_ID, 10}};
        if (!k.inScene)
            managerWrites.push_back({REG_ABORT, k.abort});
        RecordingResident::script("MapManager", writes(managerWrites));
        if (k.inScene)
            RecordingResident::script("launchScenario", writes({{REG_ABORT, k.abort}}));
        EXPECT_EQ(runLoop(), "GameOver");
        EXPECT_STREQ(context()->nextLibraryName.text(), "dll\\start.dll");
        EXPECT_EQ(frametest::names(), k.expected);
        EXPECT_EQ(reg(REG_CHAPTER_TARGET), 6);
        EXPECT_EQ(reg(REG_MAP_REQUEST), 0);
        EXPECT_EQ(view->stopUpdate, 1);
    }
}

// MapManager entering a map may leave a request behind: a next map of a
// kind goes to its command at once, a map number is dropped; then both
// request registers are -1 and the loop waits for events.
TEST_P(ChapterLoopTest, ARequestLeftWhileEnteringAMapIsServedOrDropped)
{
    struct Case {
        LONG request;
        const char* command;  // null: none
    };
    for (const Case& k : {Case{1000, "takeSetNextAreaMap"}, Case{1001, "takeSetNextTownMap"},
                          Case{1002, "takeSetNextDungeonMap"}, Case{12, nullptr}, Case{1005, nullptr}}) {
        SCOPED_TRACE(k.request);
        freshCase();
        RecordingResident::script("MapManager", doing([this](VrScenario&) { view->postInput(40, 0, -1); },
                                                      {{REG_MAP_REQUEST, k.request}, {REG_MAP_REQUEST_PAIR, 5}}));
        LONG pairAtEvent = 0;
        RecordingResident::script("MapManager",
                                  doing([&](VrScenario& c) { pairAtEvent = *c.intRegs.item(REG_MAP_REQUEST_PAIR); },
                                        {{REG_CHAPTER_TARGET, 7}}));
        EXPECT_EQ(runLoop(), "GoTitle");
        Names expected = {"MapManager", "takeStandPlayer", "MapManager"};
        if (k.command != nullptr)
            expected.insert(expected.begin() + 1, k.command);
        EXPECT_EQ(frametest::names(), expected);
        const auto handed = callsOf("MapManager")[1];
        EXPECT_EQ(handed.intArgs.at(REG_MAP_MANAGER_MODE), 2);
        EXPECT_EQ(handed.intArgs.at(REG_MAP_REQUEST), -1);
        EXPECT_EQ(pairAtEvent, -1);
        EXPECT_EQ(view->stopUpdate, 0);
    }
}

// A request made while an event is handled stops the update thread; a
// next map of a kind is served at once while the chapter goes on, a map
// number is entered by MapManager in mode 0.
TEST_P(ChapterLoopTest, ARequestMadeByAnEventStopsTheUpdateAndIsServed)
{
    struct Case {
        LONG request;
        bool otherChapter;  // the event also leaves the chapter
        Names expected;
    };
    const Case cases[] = {
        {1001, false, {"MapManager", "takeStandPlayer", "MapManager", "takeSetNextTownMap"}},
        {1000, true, {"MapManager", "takeStandPlayer", "MapManager"}},
        {12, false, {"MapManager", "takeStandPlayer", "MapManager", "MapManager"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.request);
        freshCase();
        firstEvent(40, 0, -1);
        std::vector<std::pair<int, LONG>> eventWrites = {{REG_MAP_REQUEST, k.request}};
        if (k.otherChapter)
            eventWrites.push_back({REG_CHAPTER_TARGET, otherChapter()});
        RecordingResident::script("MapManager", writes(eventWrites));
        RecordingResident::script("takeSetNextTownMap", writes({{REG_CHAPTER_TARGET, 8}}));
        LONG entered = 0;
        RecordingResident::script("MapManager", doing([&](VrScenario& c) { entered = *c.intRegs.item(REG_MAP_ID); },
                                                      {{REG_CHAPTER_TARGET, 8}}));
        const std::string next = runLoop();
        EXPECT_EQ(next, k.otherChapter ? entryOf(otherChapter()) : "GameExit");
        EXPECT_EQ(frametest::names(), k.expected);
        EXPECT_EQ(view->stopUpdate, 1);
        EXPECT_EQ(reg(REG_MAP_REQUEST), k.otherChapter ? k.request : -1);
        if (k.request == 12) {
            EXPECT_EQ(callsOf("MapManager")[2].intArgs.at(REG_MAP_MANAGER_MODE), 0);
            EXPECT_EQ(entered, 12);
        }
    }
}

// Only chapter 1 counts a battle lost from the right-click menu, and only
// with 2; otherwise the loop goes on (here into the scene test, which
// names the chapter's plain entry).
TEST_P(ChapterLoopTest, ARightClickIsGameOverOnlyInChapter1WithAbortTwo)
{
    for (LONG abort : {2, 3}) {
        SCOPED_TRACE(abort);
        freshCase();
        firstEvent(VrInputEvent::kRightClick, -1, -1);
        RecordingResident::script("rightClick", writes({{REG_ABORT, abort}, {REG_SCENE_TEST_MODE, 1}}));
        const bool lost = chapter() == 1 && abort == 2;
        EXPECT_EQ(runLoop(), lost ? "GameOver" : entryOf(chapter()));
        EXPECT_EQ(frametest::names(), (Names{"MapManager", "rightClick"}));
        EXPECT_EQ(reg(REG_CHAPTER_TARGET), lost ? 6 : chapter());
    }
}

TEST_P(ChapterLoopTest, TheChapterTargetNamesTheNextScene)
{
    struct Case {
        LONG target;
        const char* function;  // null: that chapter's entry
        const char* library;   // null: that chapter's library
    };
    for (const Case& k : {Case{1, nullptr, nullptr}, Case{2, nullptr, nullptr}, Case{3, nullptr, nullptr},
                          Case{4, nullptr, nullptr}, Case{5, "Chap05Entrance", "dll\\Chap05.dll"},
                          Case{6, "GameOver", "dll\\start.dll"}, Case{7, "GoTitle", "dll\\start.dll"},
                          Case{8, "GameExit", "dll\\start.dll"}, Case{9, "EndRollEntrance", "dll\\Chap05.dll"},
                          Case{0, "SceneTest", "dll\\start.dll"}, Case{10, "SceneTest", "dll\\start.dll"}}) {
        SCOPED_TRACE(k.target);
        freshCase();
        if (k.target == chapter())  // the chapter is left through the scene test
            RecordingResident::script("MapManager", writes({{REG_SCENE_TEST_MODE, 1}}));
        else
            RecordingResident::script("MapManager", writes({{REG_CHAPTER_TARGET, k.target}}));
        EXPECT_EQ(runLoop(), k.function != nullptr ? k.function : entryOf(k.target));
        EXPECT_STREQ(context()->nextLibraryName.text(),
                     k.library != nullptr ? k.library : vrframe::chapterLibrary(k.target));
        EXPECT_EQ(frametest::names(), Names{"MapManager"});
    }
}

TEST_P(ChapterLoopTest, TheQuitEventLeavesWithoutNamingAScene)
{
    ResidentAnswer quit = frametest::returns(0);
    quit.setQuitEvent = true;
    RecordingResident::script("MapManager", quit);
    context()->nextFunctionName.clear();
    startThread();
    EXPECT_THROW(vrframe::chapterMapLoop(context(), chapter()), ExitScenarioException);
    EXPECT_STREQ(context()->nextFunctionName.text(), "");
    rig->engine()->quitEvent.reset();
}
