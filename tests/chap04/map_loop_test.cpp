// Chapter 4's map loop leaves for what the map manager leaves in the chapter
// target: chapter 5's entrance at 5, the staff roll's at 9.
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

} // namespace
