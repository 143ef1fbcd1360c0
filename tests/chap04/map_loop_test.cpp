// Chapter 4's map loop leaves for what the map manager leaves in the chapter
// target: chapter 5's entrance at 5, the staff roll's at 9; and the
// chapter's last scene in story play, after which the game system leaves
// the target at 5.
#include <gtest/gtest.h>

#include "chap04.h"
#include "chapter_tests.h"
#include "recording_resident.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

namespace {

class Chap04MapLoopOut : public vrtest::ChapterMapLoopTest {};

TEST_F(Chap04MapLoopOut, TheChapterTargetNamesChapter5OrTheStaffRoll)
{
    struct Case {
        LONG target;
        const char* function;
    };
    for (const Case& k : {Case{5, "Chap05Entrance"}, Case{9, "EndRollEntrance"}}) {
        SCOPED_TRACE(k.target);
        freshCase();
        reg(REG_CHAPTER_TARGET) = 4;
        vrtest::RecordingResident::script("MapManager", frametest::writes({{REG_CHAPTER_TARGET, k.target}}));
        EXPECT_EQ(runLoop(mainChap04), k.function);
        EXPECT_STREQ(context()->nextLibraryName.text(), "dll\\Chap05.dll");
        const auto managers = callsOf("MapManager");
        ASSERT_EQ(managers.size(), 1u);
        EXPECT_EQ(managers[0].intArgs.at(REG_MAP_MANAGER_MODE), 0);
    }
}

// Story play of scenario 52's last scene: a map event whose MapManager names
// scenario 52, scene id 160; the scene ends the scenario, the game system
// answers its endScenario by leaving the chapter target at 5, and the loop
// names chapter 5's entrance.
TEST_F(Chap04MapLoopOut, TheLastSceneInStoryPlayLeavesForChapter5)
{
    freshCase();
    firstEvent(255, 3, -1);
    vrtest::RecordingResident::script("MapManager", frametest::writes({{REG_SCENARIO, 52}, {REG_SCENE_ID, 160}}));
    vrtest::RecordingResident::script("takeEndScenario", frametest::writes({{REG_CHAPTER_TARGET, 5}}));
    EXPECT_EQ(runLoop(mainChap04), "Chap05Entrance");
    EXPECT_STREQ(context()->nextLibraryName.text(), "dll\\Chap05.dll");
    const auto ends = callsOf("takeEndScenario");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].intArgs.at(5), 5200);
    EXPECT_EQ(reg(REG_PROGRESS), 5299);
    EXPECT_EQ(reg(15201), 1);
    EXPECT_EQ(reg(REG_CHAPTER_TARGET), 5);
}

} // namespace
