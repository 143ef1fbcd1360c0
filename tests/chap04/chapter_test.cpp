// Chapter 4 as the chapter tests see it (chapter_tests.h): its launchers and
// scenario table, the hand-over from chapter 3, and the cases of story play
// and of the scene-test card. No written scene of the chapter hands over to
// chapter 5 yet: map_loop_test.cpp leaves through the map manager instead.
#include "chap04.h"
#include "chapter_tests.h"
#include "scenes.h"

namespace {

const vrtest::ChapterUnderTest kChapter{
    .number = 4,
    .launcher = c4launcher,
    .sceneLaunch = SceneLaunchChap04,
    .mapLoop = mainChap04,
    .exports = {"Chap04", "Chap04Entrance", "SceneLaunchChap04", "mainChap04"},
    // Story play: the slot whose story id is the scene id, else the scene id
    // itself as the slot; ids in a table's range that belong to no slot run
    // nothing.
    .storyPlay = {
        {.scenario = 39, .sceneId = 45, .scene = c4scene39_05},  // an inserted id shifts the rest
        {.scenario = 39, .sceneId = 40, .scene = emptyScene},  // slot 4
        {.scenario = 39, .sceneId = 41, .scene = nullptr},
        {.scenario = 44, .sceneId = 21, .scene = destinationScene11000},  // no story id: slot 21
        {.scenario = 44, .sceneId = 10, .scene = c4scene44_01},  // a story id before it is a slot number
        {.scenario = 41, .sceneId = 51, .scene = c4scene41_06},
        {.scenario = 41, .sceneId = 54, .scene = c4scene41_09},
        {.scenario = 41, .sceneId = 55, .scene = nullptr},
        {.scenario = 42, .sceneId = 170, .scene = nullptr},
        {.scenario = 42, .sceneId = 180, .scene = nullptr},
        {.scenario = 45, .sceneId = 110, .scene = nullptr},
        {.scenario = 45, .sceneId = 210, .scene = nullptr},
        {.scenario = 49, .sceneId = 120, .scene = nullptr},
        {.scenario = 49, .sceneId = 220, .scene = nullptr},
        {.scenario = 52, .sceneId = 140, .scene = nullptr},
        {.scenario = 52, .sceneId = 160, .scene = c4scene52_17},  // the last slot: register 4 untouched
        {.scenario = 67, .sceneId = 30, .scene = nullptr},
        {.scenario = 67, .sceneId = 40, .scene = nullptr},
        {.scenario = 67, .sceneId = 20, .scene = c4scene67_02},
        {.scenario = 70, .sceneId = 2, .scene = emptyScene},  // slot 2
        {.scenario = 70, .sceneId = 50, .scene = emptyScene},  // slot 5
        {.scenario = 70, .sceneId = 320, .scene = emptyScene},  // slot 34
        {.scenario = 70, .sceneId = 235, .scene = c4scene70_24},
        {.scenario = 70, .sceneId = 340, .scene = emptyScene},  // the last slot
        {.scenario = 58, .sceneId = 80, .scene = c4scene58_08},  // no preset in story play
    },
    // Scene test: the stage (the main scenarios'; the side and affection
    // scenarios none), the slot's title card, its presets before its
    // placement, the card closed, the slot's scene, and after the last slot
    // in mode 2 the test menu again.
    .sceneTestCards = {
        {.scenario = 39, .slot = 5, .mode = 1, .stage = 34, .title = "シナリオ３９「闇の牙」　シーン５",
         .card = {"set 300=41", "testMapShow 65 2 5 -1 74 73 3"}, .scene = c4scene39_05, .sceneState = {{300, 41}}},
        {.scenario = 39, .slot = 17, .mode = 2, .stage = 34, .title = "シナリオ３９「闇の牙」　シーン１７",
         .card = {"testMapShow 65 2 5 -1 74 73 3"}, .scene = c4scene39_17, .afterScene = {"set 4=1"}},
        {.scenario = 42, .slot = 9, .mode = 1, .stage = 34, .title = "シナリオ４２「妖剣と聖剣」　シーン９",
         .card = {"testMapShow 54 2 25 -1 28 17 0"}, .scene = emptyScene},
        {.scenario = 42, .slot = 11, .mode = 2, .stage = 34, .title = "シナリオ４２「妖剣と聖剣」　シーン１１", .scene = emptyScene},
        {.scenario = 46, .slot = 19, .mode = 1, .stage = 33, .title = "シナリオ４６「意地悪ばーさん　龍の牙の章」シーン１９",
         .card = {"set 50=43", "testMapShow 151 0 3 -1 210 179 3"}, .scene = c4scene46_19, .sceneState = {{50, 43}}},
        {.scenario = 52, .slot = 13, .mode = 1, .stage = 32, .title = "シナリオ５２「偽者現る！？」　シーン１３",
         .card = {"set 268=6", "testMapShow 76 4 3 -1 69 56 3"}, .scene = c4scene52_13, .sceneState = {{268, 6}}},
        {.scenario = 58, .slot = 8, .mode = 2, .stage = -1, .title = "シナリオ外０５「月夜の約束」　シーン８",
         .card = {"set 268=2", "testMapShow 79 0 3 -1 29 58 0"}, .scene = c4scene58_08, .sceneState = {{268, 2}},
         .afterScene = {"set 4=1"}},
        {.scenario = 60, .slot = 4, .mode = 1, .stage = -1, .title = "シナリオ外０７「風邪に効くニンジン」　シーン４",
         .card = {"set 268=2", "testMapShow 78 0 3 -1 29 58 0"}, .scene = c4scene60_04, .sceneState = {{268, 2}}},
        {.scenario = 38, .slot = 5, .mode = 2, .stage = 31},  // N + 1
        {.scenario = 38, .slot = 0, .mode = 2, .stage = 31},
        {.scenario = 38, .slot = -1, .mode = 2, .stage = 31},
        {.scenario = 70, .slot = 3, .mode = 2, .stage = -1, .scene = c4scene70_03},  // a scene, no title
        {.scenario = 70, .slot = 14, .mode = 2, .stage = -1, .scene = emptyScene},
        {.scenario = 70, .slot = 15, .mode = 1, .stage = -1, .title = "好感度シナリオ３「幽霊デート」　シーン１５",
         .card = {"testMapShow 62 8 20 -1 79 44 3"}, .scene = c4scene70_15},
        {.scenario = 70, .slot = 35, .mode = 1, .stage = -1, .title = "好感度シナリオ３「幽霊デート」　シーン３４",
         .card = {"testMapShow 19 1 0 -1 148 165 3"}, .scene = c4scene70_35},
        {.scenario = 70, .slot = 36, .mode = 2, .stage = -1, .title = "好感度シナリオ３「幽霊デート」　シーン３５",
         .scene = emptyScene, .afterScene = {"set 4=1"}},
        {.scenario = 70, .slot = 37, .mode = 2, .stage = -1},
    },
    .fromPrevious = vrtest::FromPrevious{.scenario = 70, .slot = 1, .title = "好感度シナリオ３「幽霊デート」　シーン１"},
};

const bool kRegistered = vrtest::registerChapterTests(kChapter);

} // namespace
