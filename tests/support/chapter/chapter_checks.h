// The checks the chapter tests run (chapter_tests.h), one function a test:
// tables.cpp, walks.cpp and hand_overs.cpp.
#pragma once

#include <string>

#include "chapter_tests.h"

namespace vrtest {

// tables.cpp
std::string launcherTablesDump(const ChapterUnderTest& chapter);
void expectEveryScenarioNumber(const ChapterUnderTest& chapter);
void expectStoryPlay(const ChapterUnderTest& chapter);
void expectSceneTestCards(const ChapterUnderTest& chapter);

// walks.cpp
void expectAbortSweep(const ChapterUnderTest& chapter);
void expectNoResidentSweep(const ChapterUnderTest& chapter);
void expectSceneTestWalks(const ChapterUnderTest& chapter);
void expectSceneTestWalkHandsOver(const ChapterUnderTest& chapter, const WalkHandOver& walk);

// hand_overs.cpp
void expectSceneLoopHandOverFromMapLoop(const ChapterUnderTest& chapter);
void expectSceneLoopHandOverInSceneTest(const ChapterUnderTest& chapter);

// The map loop's hand-overs, one case after another on one test main view.
class MapLoopHandOverTest : public ChapterMapLoopTest {
public:
    explicit MapLoopHandOverTest(const ChapterUnderTest& chapter) : chapter_(chapter) {}
    void TestBody() override;

private:
    const ChapterUnderTest& chapter_;
};

} // namespace vrtest
