// Chapter 3's map loop against the test main view, with the chapter's own
// scenario table: the last scene of scenario 37 ends chapter 3 and the loop
// names chapter 4's entrance.
#include <gtest/gtest.h>

#include <string>

#include "../frame/frame_test_support.h"
#include "../frame/map_view_fixture.h"
#include "chap03.h"
#include "vr/VrRegisterNumbers.h"

namespace {

class Chap03LoopTest : public frametest::MapLoopTest {
protected:
    void SetUp() override
    {
        MapLoopTest::SetUp();
        hero(0, 20, 20);
    }
    std::string runLoop()
    {
        startThread();
        mainChap03(context());
        return context()->nextFunctionName.text();
    }
};

} // namespace

// A map event that names scenario 37's story id 90 plays its last scene,
// which sets the chapter registers to 4: the loop leaves and names chapter
// 4's entrance in its library.
TEST_F(Chap03LoopTest, TheLastSceneOfScenario37HandsOverToChapter4)
{
    reg(REG_CHAPTER_TARGET) = 3;
    reg(REG_CHAPTER_REACHED) = 3;
    firstEvent(255, 3, -1);
    vrtest::RecordingResident::script("MapManager", frametest::writes({{REG_SCENARIO, 37}, {REG_SCENE_ID, 90}}));
    EXPECT_EQ(runLoop(), "Chap04Entrance");
    EXPECT_STREQ(context()->nextLibraryName.text(), "dll\\Chap04.dll");
    EXPECT_EQ(reg(REG_CHAPTER_TARGET), 4);
    EXPECT_EQ(reg(REG_CHAPTER_REACHED), 4);
    EXPECT_EQ(reg(REG_PROGRESS), 3799);
    EXPECT_EQ(callsOf("takeEndScenario").size(), 1u);
    EXPECT_EQ(callsOf("takeMapShow").size(), 1u);
}
