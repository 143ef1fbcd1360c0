// Chapter 1 as the chapter tests see it (chapter_tests.h): its launchers
// and scenario table, the scenes that hand it over to chapter 2, and the
// cases of story play and of the scene-test card.
#include "chap01.h"
#include "chapter_tests.h"
#include "scenes.h"

namespace {

const vrtest::ChapterUnderTest kChapter{
    .number = 1,
    .launcher = c1launcher,
    .sceneLaunch = SceneLaunchChap01,
    .mapLoop = mainChap01,
    .exports = {"Chap01Entrance", "Chap01", "SceneLaunchChap01", "Chap01Opening", "mainChap01"},
    // The opening plays whatever REG_ABORT holds; the callers of the others
    // test the register just before running them, and their own tests show
    // what they play.
    .noAbortTest = {c1scene81_01, c1scene12_18, c1scene12_19, c1scene14_05},
    // The opening scene alone, whatever the scene id.
    .aloneEntries = {{.scenario = 81, .scene = c1scene81_01}},
    // Story play runs the slot whose story id is the scene id, else the
    // scene id itself as a slot number, else nothing.
    .storyPlay = {
        {.scenario = 4, .sceneId = 11, .scene = c1scene04_02},
        {.scenario = 4, .sceneId = 41, .scene = c1scene04_06},
        {.scenario = 4, .sceneId = 90, .scene = c1scene04_11},
        {.scenario = 6, .sceneId = 81, .scene = c1scene06_09},
        {.scenario = 7, .sceneId = 21, .scene = c1scene07_03},
        {.scenario = 9, .sceneId = 55, .scene = c1scene09_06},
        {.scenario = 9, .sceneId = 115, .scene = c1scene09_13},
        {.scenario = 12, .sceneId = 15, .scene = c1scene12_02},
        {.scenario = 12, .sceneId = 101, .scene = c1scene12_12},
        {.scenario = 12, .sceneId = 171, .scene = c1scene12_20},
        {.scenario = 5, .sceneId = 10, .scene = emptyScene},
        {.scenario = 5, .sceneId = 140, .scene = c1scene05_14},
        {.scenario = 14, .sceneId = 50, .scene = c1scene14_05},
        // No slot has the story id: the id is the slot, or there is none.
        {.scenario = 4, .sceneId = 2, .scene = c1scene04_02},
        {.scenario = 4, .sceneId = 110, .scene = nullptr},
        {.scenario = 5, .sceneId = 3, .scene = emptyScene},
        {.scenario = 5, .sceneId = 2, .scene = c1scene05_02},
        {.scenario = 5, .sceneId = 105, .scene = nullptr},
        {.scenario = 12, .sceneId = 0, .scene = nullptr},
    },
    .sceneTestCards = {
        {.scenario = 5, .slot = 14, .mode = 1, .stage = 10, .title = "シナリオ０５「命の樹の実」　シーン１４",
         .card = {"testMapShow 62 8 20 -1 79 44 3"}, .scene = c1scene05_14},
        {.scenario = 5, .slot = 10, .mode = 1, .stage = 10, .title = "シナリオ０５「命の樹の実」　シーン１０",
         .card = {"testMapShow 78 1 0 -1 74 75 0"}, .scene = c1scene05_10},
        {.scenario = 5, .slot = 4, .mode = 1, .stage = 10, .title = "シナリオ０５「命の樹の実」　シーン４",
         .scene = destinationScene11000},
        // A slot without a title card places nothing either.
        {.scenario = 1, .slot = 3, .mode = 1, .stage = 8, .scene = emptyScene},
        {.scenario = 1, .slot = 4, .mode = 1, .stage = 8, .title = "シナリオ０１「旅立ちの朝」　シーン４",
         .card = {"testMapShow 157 1 0 1 0 0 2"}, .scene = destinationScene21400},
        {.scenario = 12, .slot = 2, .mode = 1, .stage = 12, .title = "シナリオ１２「vez」　シーン１．５",
         .scene = c1scene12_02},
        {.scenario = 12, .slot = 3, .mode = 1, .stage = 12, .title = "シナリオ１２「vez」　シーン２", .scene = emptyScene},
        // The test menu (mode 1): the last slot writes no change.
        {.scenario = 12, .slot = 25, .mode = 1, .stage = 12, .title = "シナリオ１２「vez」　シーン２４",
         .card = {"testMapShow 58 2 1 -1 60 61 0"}, .scene = c1scene12_25},
        {.scenario = 3, .slot = 7, .mode = 1, .stage = 8, .title = "シナリオ０３「洞窟の奥へ」シーン７",
         .card = {"testMapShow 69 6 20 -1 40 87 3"}, .scene = c1scene03_07},
        {.scenario = 4, .slot = 1, .mode = 1, .stage = 8, .title = "シナリオ０４「対決！ウサ耳VSネコ耳！」　シーン１",
         .card = {"testMapShow 23 1 0 -1 146 199 1"}, .scene = c1scene04_01},
        {.scenario = 9, .slot = 27, .mode = 1, .stage = 12, .title = "シナリオ０９「vuvizede」　シーン２７",
         .card = {"testMapShow 76 9 1 -1 -1 -1 0"}, .scene = c1scene09_27},
        {.scenario = 14, .slot = 0, .mode = 1, .stage = 13},
        {.scenario = 14, .slot = 6, .mode = 1, .stage = 13},
        // The last slot ends a mode-2 run; scenario 14's also clears the deck
        // view.
        {.scenario = 14, .slot = 5, .mode = 2, .stage = 13, .title = "シナリオ１４「zevadozi」　シーン５",
         .card = {"testMapShow 76 6 2 -1 65 66 3"}, .scene = c1scene14_05, .afterScene = {"set 4=1", "set 302=0"}},
        {.scenario = 13, .slot = 2, .mode = 2, .stage = 13, .title = "シナリオ１３「決戦前夜」　シーン２",
         .card = {"testMapShow 58 1 1 -1 155 200 1"}, .scene = c1scene13_02, .afterScene = {"set 4=1"}},
    },
    // With the resident's default answers scenario 12's bid ends in the
    // chain through scenario 13's meeting to chapter 2; 13 and 14 play on to
    // it from their first slot.
    .walkHandOvers = {
        {.scenario = 12, .slotsPlayed = 5, .menuAsked = false, .chapter = 2, .deckView = 3},
        {.scenario = 13, .slotsPlayed = 1, .menuAsked = false, .chapter = 2, .deckView = 3},
        {.scenario = 14, .slotsPlayed = 1, .menuAsked = false, .chapter = 2, .deckView = 3},
    },
    // Scenario 13's battle scene plays on through the last scene of
    // scenario 14, as does any slot of 14 (the map shown by scenes 2 and 4 of
    // 14 on the way, and by the last); a battle lost on the way is game over,
    // after the battle scene's progress mark.
    .mapLoopHandOvers = {
        {.scenario = 13, .sceneId = 20, .chapter = 2, .reached = 2, .progress = 1499, .endScenarios = 2, .mapShows = 3},
        {.scenario = 14, .sceneId = 10, .chapter = 2, .reached = 2, .progress = 1499, .endScenarios = 1, .mapShows = 3},
        {.scenario = 14, .sceneId = 50, .chapter = 2, .reached = 2, .progress = 1499, .endScenarios = 1, .mapShows = 1},
        {.scenario = 13, .sceneId = 20, .lostBattle = 2, .chapter = 6, .reached = 1, .progress = 1300, .endScenarios = 0,
         .mapShows = 0},
    },
};

const bool kRegistered = vrtest::registerChapterTests(kChapter);

} // namespace
