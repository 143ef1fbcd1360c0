// Chapter 3 as the chapter tests see it (chapter_tests.h): its launchers
// and scenario table, the hand-over from chapter 2 and to chapter 4, and
// the cases of story play and of the scene-test card.
#include "chap03.h"
#include "chapter_tests.h"
#include "scenes.h"

namespace {

const vrtest::ChapterUnderTest kChapter{
    .number = 3,
    .launcher = c3launcher,
    .sceneLaunch = SceneLaunchChap03,
    .mapLoop = mainChap03,
    .exports = {"Chap03", "Chap03Entrance", "SceneLaunchChap03", "mainChap03"},
    // Story play: the slot whose story id is the scene id, else the scene id
    // itself as the slot; register 302 is left as it is after scenario 37's
    // slot 11 too.
    .storyPlay = {
        {.scenario = 21, .sceneId = 10, .scene = c3scene21_01},
        {.scenario = 21, .sceneId = 110, .scene = c3scene21_12},  // no stage in story play, either part
        {.scenario = 21, .sceneId = 240, .scene = emptyScene},  // the last slot
        {.scenario = 21, .sceneId = 170, .scene = mapShowScene63_7_1_1_0},
        {.scenario = 24, .sceneId = 10, .scene = c3scene24_01},  // a story id before it is a slot number
        {.scenario = 24, .sceneId = 11, .scene = c3scene24_02},
        {.scenario = 24, .sceneId = 13, .scene = c3scene24_13},  // no story id: slot 13
        {.scenario = 24, .sceneId = 90, .scene = nullptr},  // neither a story id nor a slot
        {.scenario = 24, .sceneId = 340, .scene = c3scene24_38},
        {.scenario = 29, .sceneId = 50, .scene = c3scene29_05},
        {.scenario = 30, .sceneId = 140, .scene = mapShowAtScene81_0_0_65_58_0_0},
        {.scenario = 37, .sceneId = 90, .scene = c3scene37_11},
        {.scenario = 54, .sceneId = 20, .scene = c3scene54_02},
        {.scenario = 54, .sceneId = 3, .scene = emptyScene},  // no story id: slot 3
        {.scenario = 62, .sceneId = 40, .scene = c3scene62_04},
        {.scenario = 63, .sceneId = 30, .scene = c3scene63_03},  // no preset in story play
        {.scenario = 64, .sceneId = 11, .scene = c3scene64_02},
        {.scenario = 64, .sceneId = 30, .scene = mapJumpScene038_240},
        {.scenario = 69, .sceneId = 354, .scene = c3scene69_50},  // story ids out of slot order
        {.scenario = 69, .sceneId = 355, .scene = c3scene69_51},
        {.scenario = 69, .sceneId = 360, .scene = emptyScene},  // slot 48
        {.scenario = 69, .sceneId = 50, .scene = emptyScene},  // slot 5, not slot 50
        {.scenario = 69, .sceneId = 240, .scene = mapShowScene9_0_1_15_0},
        {.scenario = 69, .sceneId = 57, .scene = nullptr},
    },
    // Scene test: the stage (scenario 21's by the part of the story the slot
    // belongs to: 22 before slot 11, 26 from it; the side and affection
    // scenarios none), the slot's title card, its preset, its placement, the
    // card closed, the slot's scene, and after the last slot in mode 2 the
    // test menu again; scenario 37's slot 11 clears register 302 after its
    // scene.
    .sceneTestCards = {
        {.scenario = 21, .slot = 1, .mode = 1, .stage = 22, .title = "シナリオ２１Ａ「女整体師」　シーン１",
         .card = {"testMapShow 62 1 1 -1 218 227 0"}, .scene = c3scene21_01},
        {.scenario = 21, .slot = 10, .mode = 1, .stage = 22, .title = "シナリオ２１Ａ「女整体師」　シーン１０",
         .card = {"testMapShow 79 0 1 -1 65 52 0"}, .scene = c3scene21_10},
        {.scenario = 21, .slot = 11, .mode = 2, .stage = 26, .title = "シナリオ２１Ｂ「女整体師」　シーン１１", .scene = emptyScene},
        {.scenario = 21, .slot = 24, .mode = 1, .stage = 26, .title = "シナリオ２１Ｂ「女整体師」　シーン２４",
         .card = {"testMapShow 63 7 2 -1 52 29 1"}, .scene = c3scene21_24},
        {.scenario = 21, .slot = 27, .mode = 2, .stage = 26, .title = "シナリオ２１Ｂ「女整体師」　シーン２７",
         .scene = emptyScene, .afterScene = {"set 4=1"}},
        {.scenario = 21, .slot = 0, .mode = 2, .stage = 22},
        {.scenario = 21, .slot = 28, .mode = 2, .stage = 26},
        {.scenario = 24, .slot = 31, .mode = 1, .stage = 22, .title = "シナリオ２４「名画カムバック」　シーン３１",
         .card = {"testMapShow 62 1 1 -1 0 0 0"}, .scene = emptyScene},
        {.scenario = 24, .slot = 39, .mode = 2, .stage = 22},
        {.scenario = 29, .slot = 4, .mode = 2, .stage = 22, .title = "シナリオ２９「空飛ぶ発明家」　シーン４", .scene = emptyScene},
        {.scenario = 29, .slot = 5, .mode = 2, .stage = 22, .title = "シナリオ２９「空飛ぶ発明家」　シーン５",
         .card = {"testMapShow 83 0 1 -1 48 49 0"}, .scene = c3scene29_05, .afterScene = {"set 4=1"}},
        {.scenario = 34, .slot = 23, .mode = 1, .stage = 28, .title = "シナリオ３４「静かな湖畔のタコ騒動」　シーン２３",
         .card = {"testMapShow 103 0 2 -1 0 0 0"}, .scene = c3scene34_23},
        {.scenario = 37, .slot = 10, .mode = 1, .stage = 30, .title = "シナリオ３７「湖の塔」　シーン１０", .scene = c3scene37_10},
        {.scenario = 37, .slot = 11, .mode = 2, .stage = 30, .title = "シナリオ３７「湖の塔」　シーン１１",
         .card = {"testMapShow 105 0 1 -1 176 111 1"}, .scene = c3scene37_11, .afterScene = {"set 302=0"}},
        {.scenario = 37, .slot = 12, .mode = 2, .stage = 30, .title = "シナリオ３７「湖の塔」　シーン１２",
         .scene = emptyScene, .afterScene = {"set 4=1"}},
        {.scenario = 54, .slot = 4, .mode = 1, .stage = -1, .title = "シナリオ外０１「濡れウサギ」　シーン４",
         .card = {"testMapShow 78 0 4 -1 30 51 2"}, .scene = c3scene54_04},
        {.scenario = 62, .slot = 5, .mode = 2, .stage = -1, .title = "シナリオ外０９「真夜中の調べ」　シーン５",
         .scene = emptyScene, .afterScene = {"set 4=1"}},
        {.scenario = 63, .slot = 3, .mode = 1, .stage = -1, .title = "シナリオ外１０「星の見える間に」　シーン３",
         .card = {"set 268=2", "testMapShow 79 0 3 -1 29 58 0"}, .scene = c3scene63_03, .sceneState = {{REG_MAP_SHOW_MODE, 2}}},
        {.scenario = 64, .slot = 6, .mode = 2, .stage = -1, .title = "シナリオ外１１「シャワーでサッパリしよう」　　シーン６",
         .card = {"testMapShow 78 0 1 -1 75 48 0"}, .scene = c3scene64_06, .afterScene = {"set 4=1"}},
        {.scenario = 66, .slot = 7, .mode = 1, .stage = -1, .title = "シナリオ外１３「再会」　シーン７",
         .card = {"testMapShow 59 2 20 -1 -1 -1 1"}, .scene = c3scene66_07},
        {.scenario = 69, .slot = 23, .mode = 1, .stage = -1, .title = "好感度シナリオ２「幽霊デート」　シーン２３",
         .card = {"testMapShow 80 0 3 -1 -1 -1 0"}, .scene = c3scene69_23},
        {.scenario = 69, .slot = 56, .mode = 2, .stage = -1, .title = "好感度シナリオ２「幽霊デート」　シーン５６",
         .scene = mapShowScene9_0_1_15_0, .afterScene = {"set 4=1"}},
        {.scenario = 69, .slot = 0, .mode = 2, .stage = -1},
    },
    // Scenario 37's slot 11 ends chapter 3: its last scene sets the chapter
    // registers to 4, so the walk leaves the loop there, with the scene-test
    // mode still on; slot 12 is not played.
    .walkHandOvers = {{.scenario = 37, .slotsPlayed = 11, .menuAsked = false, .chapter = 4, .deckView = 0}},
    // Story id 90 of scenario 37 plays its last scene, which sets the
    // chapter registers to 4.
    .mapLoopHandOvers = {
        {.scenario = 37, .sceneId = 90, .chapter = 4, .reached = 4, .progress = 3799, .endScenarios = 1, .mapShows = 1},
    },
    .fromPrevious = vrtest::FromPrevious{.scenario = 24, .slot = 2, .title = "シナリオ２４「名画カムバック」　シーン２"},
};

const bool kRegistered = vrtest::registerChapterTests(kChapter);

} // namespace
