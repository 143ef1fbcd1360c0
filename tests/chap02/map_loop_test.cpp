// Chapter 2's map loop against the test main view, with the chapter's own
// scenario table: the last scene of scenario 23 ends chapter 2 and the loop
// names chapter 3's entrance.
#include <gtest/gtest.h>

#include <string>

#include "../frame/frame_test_support.h"
#include "../frame/map_view_fixture.h"
#include "chap02.h"
#include "vr/VrRegisterNumbers.h"

namespace {

class Chap02LoopTest : public frametest::MapLoopTest {
protected:
    void SetUp() override
    {
        MapLoopTest::SetUp();
        hero(0, 20, 20);
    }
    std::string runLoop()
    {
        startThread();
        mainChap02(context());
        return context()->nextFunctionName.text();
    }
};

} // namespace

// A map event that names scenario 23's story id 170 plays the reward scene,
// which sets the chapter registers to 3: the loop leaves and names chapter
// 3's entrance in its library.
TEST_F(Chap02LoopTest, TheLastSceneOfScenario23HandsOverToChapter3)
{
    reg(REG_CHAPTER_TARGET) = 2;
    reg(REG_CHAPTER_REACHED) = 2;
    firstEvent(255, 3, -1);
    vrtest::RecordingResident::script("MapManager", frametest::writes({{REG_SCENARIO, 23}, {REG_SCENE_ID, 170}}));
    EXPECT_EQ(runLoop(), "Chap03Entrance");
    EXPECT_STREQ(context()->nextLibraryName.text(), "dll\\Chap03.dll");
    EXPECT_EQ(reg(REG_CHAPTER_TARGET), 3);
    EXPECT_EQ(reg(REG_CHAPTER_REACHED), 3);
    EXPECT_EQ(reg(REG_PROGRESS), 2399);
    EXPECT_EQ(callsOf("takeEndScenario").size(), 1u);
    EXPECT_EQ(callsOf("takeMapShow").size(), 1u);
}
