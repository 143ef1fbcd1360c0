// mapJump and endingJump: the enable register, the views register, the
// keep-views flag, the place names and the ending codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/commands.h"
#include "frame_test_support.h"
#include "scene_trace.h"
#include "vr/VrScenario.h"

using vrtest::RecordingResident;
using vrtest::SceneRig;

// With the enable register at 0, neither mapJump nor endingJump reaches any resident command, even
// with views open, and register 5 keeps the 44 it was given.
TEST(MapJump, DoesNothingWhileRegister99IsZero)
{
    SceneRig rig;
    rig.reg(REG_MAP_JUMP_ENABLED) = 0;
    rig.reg(REG_OPEN_VIEWS) = 3;
    rig.reg(5) = 44;
    mapJump(rig.context(), 7, 3, 0);
    endingJump(rig.context(), 1, 3, 0);
    EXPECT_TRUE(RecordingResident::calls().empty());
    EXPECT_EQ(rig.reg(5), 44);
}

TEST(MapJump, ClosesAndReopensTheViewsOfRegister47AroundThePlace)
{
    // One run of mapJump: the views register and the keep-views argument, and the resident calls
    // expected in order.
    struct Case {
        int openViews;
        int keepViews;
        std::vector<std::string> order;
    };
    // The views register acts as bits: 1 frames the talk view, 2 the event view, 3 both, closing
    // the event view first and reopening it last, while 4 frames neither; any nonzero keep flag, 1
    // or -1, also drops takeClearCG.
    const std::vector<Case> table = {
        {3, 0, {"takeClearCG", "takeCloseEventView", "takeCloseTalkView", "s007so001", "takeOpenTalkView",
                "takeOpenEventView"}},
        {1, 0, {"takeClearCG", "takeCloseTalkView", "s007so001", "takeOpenTalkView"}},
        {2, 0, {"takeClearCG", "takeCloseEventView", "s007so001", "takeOpenEventView"}},
        {0, 0, {"takeClearCG", "s007so001"}},
        {4, 0, {"takeClearCG", "s007so001"}},
        {3, 1, {"s007so001"}},
        {3, -1, {"s007so001"}},
    };
    for (const Case& k : table) {
        SCOPED_TRACE(testing::Message() << "views " << k.openViews << " keep " << k.keepViews);
        SceneRig rig;
        rig.reg(REG_OPEN_VIEWS) = k.openViews;
        rig.reg(5) = 44;
        mapJump(rig.context(), 7, 3, k.keepViews);
        EXPECT_EQ(frametest::names(), k.order);
        const auto calls = RecordingResident::calls();
        // takeClearCG finds register 5 as the previous command left it.
        if (k.keepViews == 0) {
            EXPECT_EQ(calls[0].intArgs.at(5), 44);
        }
        for (const auto& call : calls) {
            if (call.name == "s007so001") {
                // The place command reads register 5 as mapJump's third argument, here 3.
                EXPECT_EQ(call.intArgs.at(5), 3);
            }
        }
    }
}

TEST(MapJump, BuildsThePlaceName)
{
    // The place is written in at least three digits between "s" and "so001": 5 gives s005so001, 42
    // gives s042so001, and 1000 keeps all four digits as s1000so001.
    const std::vector<std::pair<int, std::string>> table = {
        {0, "s000so001"},  {5, "s005so001"},   {9, "s009so001"},   {10, "s010so001"}, {42, "s042so001"},
        {99, "s099so001"}, {100, "s100so001"}, {123, "s123so001"}, {275, "s275so001"}, {1000, "s1000so001"},
    };
    for (const auto& [place, name] : table) {
        SceneRig rig;
        // Keep flag 1 leaves the place command as the only recorded call.
        mapJump(rig.context(), place, 1, 1);
        EXPECT_EQ(frametest::names(), std::vector<std::string>{name});
    }
}

TEST(EndingJump, CallsTheEndingOfItsCodeInTheSameFrame)
{
    // The codes are not contiguous: 2 and 10 to 16 have no ending, as the next test checks.
    const std::vector<std::pair<int, std::string>> table = {
        {0, "sed_ket01"}, {1, "sed_rin01"}, {3, "sed_lyk01"}, {4, "sed_shr01"}, {5, "sed_spc01"},
        {6, "sed_pop01"}, {7, "sed_eri01"}, {8, "sed_rio01"}, {9, "sed_jan01"}, {17, "sed_ell01"},
    };
    for (const auto& [who, name] : table) {
        SceneRig rig;
        rig.reg(REG_OPEN_VIEWS) = 2;
        endingJump(rig.context(), who, 4, 0);
        const std::vector<std::string> expected = {"takeClearCG", "takeCloseEventView", name, "takeOpenEventView"};
        EXPECT_EQ(frametest::names(), expected);
        // The ending is call 2, after the clear and the close, and sees the third argument 4 in
        // register 5.
        EXPECT_EQ(RecordingResident::calls()[2].intArgs.at(5), 4);
    }
}

TEST(EndingJump, AnUnknownCodeCallsNoEndingButStillFramesTheViews)
{
    for (int who : {2, 10, 16, -1, 18, 100}) {
        SCOPED_TRACE(who);
        SceneRig rig;
        rig.reg(REG_OPEN_VIEWS) = 1;
        endingJump(rig.context(), who, 1, 0);
        const std::vector<std::string> expected = {"takeClearCG", "takeCloseTalkView", "takeOpenTalkView"};
        EXPECT_EQ(frametest::names(), expected);
        // Register 5 still takes the third argument 1 although no ending runs between the close
        // and the reopen.
        EXPECT_EQ(rig.reg(5), 1);
    }
}
