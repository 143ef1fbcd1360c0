// The opening scene: its whole command trace (pictures, music, place steps
// and the 141 pages in order), the two registers it leaves, and that it
// plays whatever REG_ABORT holds and without a resident.
#include <gtest/gtest.h>

#include "scene_test_kit.h"
#include "scene_trace.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

using chap01test::pagesInOrder;
using vrtest::SceneRig;
using vrtest::traceMatches;

namespace {

// The maid speaks under a label of her own.
const std::string kMaid = "【　メイド　】";

std::string openingTrace()
{
    // The eighteen bust-up beats: Claire's mood, then the pages that follow.
    struct Beat {
        int mood;
        const char* speakers;
    };
    const Beat beats[] = {
        {1, "37 h 37 h 37x2 h 37 h"},
        {2, "37 h"},
        {1, "37 hx2 37 h 37 h 37 h 37 h 37 h 37 h 37 h"},
        {2, "37 hx2"},
        {1, "37 h 37 hx2"},
        {3, "37x2 h"},
        {1, "37x2 h 37"},
        {2, "37 hx2 37 h"},
        {1, "37 h 37 h"},
        {3, "37 h"},
        {1, "37 h 37 h"},
        {2, "37x2 h"},
        {3, "37 hx2"},
        {1, "37 h 37 hx2 37 h 37 hx2 37 hx2 37 h 37 hx2"},
        {2, "37 hx3"},
        {1, "37 hx2 37 h"},
        {3, "37 h 37 hx2"},
        {1, "37"},
    };
    std::string beatLines;
    for (const Beat& b : beats)
        beatLines += "drawBU 17 " + std::to_string(b.mood) + " 1 1\n" + pagesInOrder(b.speakers);

    return "mapJump 275 71\nopenEventView\nplayMidi 2 0\n" +
           pagesInOrder(kMaid + " 37 " + kMaid + " 37 " + kMaid + " 37") +
           "mapJump 275 63\ndrawBU 17 2 1 1\n" + pagesInOrder("37x3") +
           "clearCG 1\nmapJump 275 64\ndrawEV 10 1 1\n" + pagesInOrder("37x9") +
           "drawEV 11 1 1\nstopMidi -1\n" + pagesInOrder("37x2") +
           "drawEV 20 1 1\n" + pagesInOrder("h 37") +
           // keepViews 1: the place export alone, no picture clearing
           "s275so001 65\nclearCG 1\n" + pagesInOrder("h") +
           "playMidi 12 0\ndrawEV 30 1 1\n" + pagesInOrder("h 37 h 37 h 37 h") +
           "s275so001 66\nclearCG 1\nmapJump 275 72\n" + pagesInOrder("h 37 h 37 h 37") +
           "stopMidi -1\n" + pagesInOrder("h 37 h") +
           "playMidi 3 0\n" + beatLines +
           "clearCG 1\n" + pagesInOrder("h") +
           "mapJump 275 67\n" + pagesInOrder("h") +
           "stopMidi -1\n" + pagesInOrder("37x3") +
           // both marks are down before the eye-catch (writes between two
           // calls show in register order)
           "set 301=1\nset 10099=1\neyeCatch 0\nmapJump 275 70\n";
}

} // namespace

TEST(Chap01Opening, PlaysItsWholeScriptWhateverTheAbortCodeHolds)
{
    for (int abortCode : {0, 2, 3}) {
        SCOPED_TRACE(abortCode);
        SceneRig rig;
        rig.reg(REG_OPEN_VIEWS) = 2;  // the jumps close and reopen the event view
        rig.reg(REG_ABORT) = abortCode;
        EXPECT_TRUE(traceMatches(rig.run(c1scene81_01), openingTrace()));
        EXPECT_EQ(rig.reg(10099), 1);
        EXPECT_EQ(rig.reg(REG_CHAPTER_REACHED), 1);
        EXPECT_EQ(rig.reg(REG_ABORT), abortCode);
    }
}

TEST(Chap01Opening, MarksTheOpeningPlayedWithoutAResident)
{
    SceneRig rig(false);
    c1scene81_01(rig.context());
    EXPECT_EQ(rig.reg(10099), 1);
    EXPECT_EQ(rig.reg(REG_CHAPTER_REACHED), 1);
}
