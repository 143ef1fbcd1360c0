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
};

const bool kRegistered = vrtest::registerChapterTests(kChapter);

} // namespace
