// Chapter 2 as the chapter tests see it (chapter_tests.h): its launchers
// and scenario table, the hand-over from chapter 1 and to chapter 3, and
// the cases of story play and of the scene-test card.
#include "chap02.h"
#include "chapter_tests.h"
#include "scenes.h"

namespace {

const vrtest::ChapterUnderTest kChapter{
    .number = 2,
    .launcher = c2launcher,
    .sceneLaunch = SceneLaunchChap02,
    .mapLoop = mainChap02,
    .exports = {"Chap02", "Chap02Entrance", "SceneLaunchChap02", "mainChap02"},
    // Story play: the slot whose story id is the scene id, else the scene id
    // itself as the slot.
    .storyPlay = {
        {.scenario = 10, .sceneId = 10, .scene = c2scene10_01},
        {.scenario = 10, .sceneId = 110, .scene = c2scene10_10},
        {.scenario = 10, .sceneId = 80, .scene = nullptr},  // neither a story id nor a slot
        {.scenario = 10, .sceneId = 3, .scene = destinationScene11600},  // no story id: slot 3
        {.scenario = 10, .sceneId = 180, .scene = c2scene10_17},  // the last slot
        {.scenario = 16, .sceneId = 5, .scene = c2scene16_01},  // a story id before it is a slot number
        {.scenario = 16, .sceneId = 30, .scene = destinationScene12200},
        {.scenario = 19, .sceneId = 92, .scene = c2scene19_11},
        {.scenario = 22, .sceneId = 110, .scene = nullptr},  // slots 11 and 12 run nothing
        {.scenario = 22, .sceneId = 120, .scene = nullptr},
        {.scenario = 22, .sceneId = 220, .scene = mapJumpScene261_16},
        {.scenario = 57, .sceneId = 3, .scene = emptyScene},  // no story id: slot 3
        {.scenario = 57, .sceneId = 50, .scene = c2scene57_05},
        {.scenario = 68, .sceneId = 120, .scene = c2scene68_12},
    },
    // Scene test: the slot's title card, its preset, its placement, the card
    // closed, the slot's scene, and after the last slot in mode 2 the test
    // menu again (scenario 23 also clears register 302); past the last slot
    // register 4 stays 2.
    .sceneTestCards = {
        {.scenario = 10, .slot = 1, .mode = 1, .stage = 20, .title = "シナリオ１０「福引きの首飾り」　シーン１",
         .card = {"testMapShow 78 0 1 -1 65 52 0"}, .scene = c2scene10_01},
        {.scenario = 10, .slot = 18, .mode = 2, .stage = 20},
        {.scenario = 10, .slot = 0, .mode = 2, .stage = 20},
        {.scenario = 15, .slot = 11, .mode = 1, .stage = 14, .title = "シナリオ１５「黒い箱の誘い」　シーン１１",
         .card = {"set 300=6", "testMapShow 116 1 0 -1 47 80 3"}, .scene = c2scene15_11, .sceneState = {{REG_WORK_VALUE, 6}}},
        {.scenario = 22, .slot = 11, .mode = 1, .stage = 19, .title = "シナリオ２２「瓜二つの盗賊」　シーン１１"},
        {.scenario = 22, .slot = 15, .mode = 1, .stage = 19, .title = "シナリオ２２「瓜二つの盗賊」　シーン１５",
         .card = {"testMapShow 75 2 2 -1 -1 -1 0"}, .scene = c2scene22_15},
        {.scenario = 23, .slot = 20, .mode = 2, .stage = 21, .title = "シナリオ２３「封印された書」　シーン２０",
         .card = {"testMapShow 62 10 19 -1 65 62 1"}, .scene = c2scene23_20, .afterScene = {"set 4=1", "set 302=0"}},
        {.scenario = 10, .slot = 17, .mode = 2, .stage = 20, .title = "シナリオ１０「福引きの首飾り」　シーン１７",
         .scene = c2scene10_17, .afterScene = {"set 4=1"}},
        {.scenario = 57, .slot = 7, .mode = 2, .stage = -1, .title = "シナリオ外０４「茸の晩餐」　シーン７",
         .card = {"testMapShow 78 0 1 -1 65 52 0"}, .scene = c2scene57_07, .afterScene = {"set 4=1"}},
        {.scenario = 59, .slot = 1, .mode = 1, .stage = -1, .title = "シナリオ外０６「毒蛇と解毒薬」　シーン１", .scene = emptyScene},
        {.scenario = 61, .slot = 7, .mode = 1, .stage = -1, .title = "シナリオ外０８「光の精霊と夜番」　シーン７",
         .card = {"testMapShow 125 0 5 -1 0 0 0"}, .scene = emptyScene},
        {.scenario = 65, .slot = 3, .mode = 1, .stage = -1, .title = "シナリオ外１２「雷の夜」　シーン３",
         .card = {"testMapShow 79 0 10 -1 22 45 2"}, .scene = c2scene65_03},
        {.scenario = 68, .slot = 12, .mode = 1, .stage = -1, .title = "好感度シナリオ１「祭りの贈り物」　シーン１２",
         .card = {"testMapShow 78 0 1 -1 65 52 0"}, .scene = c2scene68_12},
    },
    // Scenario 23's last slot ends chapter 2: the menu is asked once as after
    // any last slot, and the loop then leaves for chapter 3.
    .walkHandOvers = {{.scenario = 23, .slotsPlayed = 20, .menuAsked = true, .chapter = 3, .deckView = 0}},
    // Story id 170 of scenario 23 plays the reward scene, which sets the
    // chapter registers to 3.
    .mapLoopHandOvers = {
        {.scenario = 23, .sceneId = 170, .chapter = 3, .reached = 3, .progress = 2399, .endScenarios = 1, .mapShows = 1},
    },
    .fromPrevious = vrtest::FromPrevious{.scenario = 10, .slot = 2, .title = "シナリオ１０「福引きの首飾り」　シーン２"},
};

const bool kRegistered = vrtest::registerChapterTests(kChapter);

} // namespace
