// Chapter 5 as the chapter tests see it (chapter_tests.h): the final
// scenario's launcher; the ending launchers 71 to 80 have their own cases
// (launchers_test.cpp), as have story play and the scene-test card.
#include "chap05.h"
#include "chapter_tests.h"
#include "scenes.h"

namespace {

const vrtest::ChapterUnderTest kChapter{
    .number = 5,
    .launcher = [](int scenario) { return scenario == 60 ? &c5launcher60() : nullptr; },
    .sceneLaunch = SceneLaunchChap05,
    .exports = {"Chap05", "Chap05Entrance", "SceneLaunchChap05", "mainChap05", "EndRollEntrance", "endRoll"},
    .ownEntries = {71, 72, 73, 74, 75, 76, 77, 78, 79, 80},
    // Slot 55 runs the night on deck, the farewell (slots 57 and 58) and the
    // final scene, which sets the chapter target to 9: the walk leaves
    // there, in mode 2, for the scene-test menu (the scene-test loop has no
    // staff-roll exit); slots 59 and 60 are walked on their own
    // (scene_test_walk_test.cpp).
    .walkHandOvers = {{.scenario = 60, .slotsPlayed = 55, .menuAsked = false, .chapter = 9, .deckView = 3, .reached = 5}},
};

const bool kRegistered = vrtest::registerChapterTests(kChapter);

} // namespace
