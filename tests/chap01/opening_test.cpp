// The opening scene: its whole command trace (pictures, music, place steps
// and the 141 pages in order), the two registers it leaves, and that it
// plays whatever REG_ABORT holds and without a resident.
#include <gtest/gtest.h>

#include "chap01_cases.h"
#include "scene_trace.h"
#include "vr/VrRegisterNumbers.h"

namespace {

// Three rows for the same scene, each with a name, an empty second field, a register field and the
// expected trace, one command per line. The rows differ only in their register field, which adds
// 650=2 or 650=3 to the first row's 47=2, and each name gives the REG_ABORT value that row runs
// with. Their traces are identical, so any branch on REG_ABORT in the scene shows up as a
// mismatch. Because the whole trace is compared, any reordered, missing or extra command fails a
// row, and a change to the scene's script has to be made in all three rows.
const vrtest::SceneCase kC1scene81_01[] = {
    {"the whole script, REG_ABORT 0", "", "47=2", R"(
        mapJump 275 71
        openEventView
        playMidi 2 0
        page 【　メイド　】 1
        page 37 1
        page 【　メイド　】 1
        page 37 1
        page 【　メイド　】 1
        page 37 2
        mapJump 275 63
        drawBU 17 2 1 1
        page 37 1
        page 37 1
        page 37 1
        clearCG 1
        mapJump 275 64
        drawEV 10 1 1
        page 37 1
        page 37 1
        page 37 1
        page 37 1
        page 37 1
        page 37 1
        page 37 1
        page 37 1
        page 37 2
        drawEV 11 1 1
        stopMidi -1
        page 37 1
        page 37 1
        drawEV 20 1 1
        page hero 1
        page 37 1
        s275so001 65
        clearCG 1
        page hero 1
        playMidi 12 0
        drawEV 30 1 1
        page hero 1
        page 37 1
        page hero 2
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        s275so001 66
        clearCG 1
        mapJump 275 72
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        stopMidi -1
        page hero 1
        page 37 1
        page hero 1
        playMidi 3 0
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        drawBU 17 2 1 1
        page 37 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        drawBU 17 2 1 1
        page 37 1
        page hero 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        drawBU 17 3 1 1
        page 37 1
        page 37 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        drawBU 17 2 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        drawBU 17 3 1 1
        page 37 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        drawBU 17 2 1 1
        page 37 1
        page 37 1
        page hero 1
        drawBU 17 3 1 1
        page 37 1
        page hero 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        drawBU 17 2 1 1
        page 37 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        drawBU 17 3 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        clearCG 1
        page hero 1
        mapJump 275 67
        page hero 1
        stopMidi -1
        page 37 1
        page 37 1
        page 37 1
        set 301=1
        set 10099=1
        eyeCatch 0
        mapJump 275 70
    )"},
    {"the whole script all the same, REG_ABORT 2", "", "47=2 650=2", R"(
        mapJump 275 71
        openEventView
        playMidi 2 0
        page 【　メイド　】 1
        page 37 1
        page 【　メイド　】 1
        page 37 1
        page 【　メイド　】 1
        page 37 2
        mapJump 275 63
        drawBU 17 2 1 1
        page 37 1
        page 37 1
        page 37 1
        clearCG 1
        mapJump 275 64
        drawEV 10 1 1
        page 37 1
        page 37 1
        page 37 1
        page 37 1
        page 37 1
        page 37 1
        page 37 1
        page 37 1
        page 37 2
        drawEV 11 1 1
        stopMidi -1
        page 37 1
        page 37 1
        drawEV 20 1 1
        page hero 1
        page 37 1
        s275so001 65
        clearCG 1
        page hero 1
        playMidi 12 0
        drawEV 30 1 1
        page hero 1
        page 37 1
        page hero 2
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        s275so001 66
        clearCG 1
        mapJump 275 72
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        stopMidi -1
        page hero 1
        page 37 1
        page hero 1
        playMidi 3 0
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        drawBU 17 2 1 1
        page 37 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        drawBU 17 2 1 1
        page 37 1
        page hero 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        drawBU 17 3 1 1
        page 37 1
        page 37 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        drawBU 17 2 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        drawBU 17 3 1 1
        page 37 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        drawBU 17 2 1 1
        page 37 1
        page 37 1
        page hero 1
        drawBU 17 3 1 1
        page 37 1
        page hero 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        drawBU 17 2 1 1
        page 37 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        drawBU 17 3 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        clearCG 1
        page hero 1
        mapJump 275 67
        page hero 1
        stopMidi -1
        page 37 1
        page 37 1
        page 37 1
        set 301=1
        set 10099=1
        eyeCatch 0
        mapJump 275 70
    )"},
    {"the whole script all the same, REG_ABORT 3", "", "47=2 650=3", R"(
        mapJump 275 71
        openEventView
        playMidi 2 0
        page 【　メイド　】 1
        page 37 1
        page 【　メイド　】 1
        page 37 1
        page 【　メイド　】 1
        page 37 2
        mapJump 275 63
        drawBU 17 2 1 1
        page 37 1
        page 37 1
        page 37 1
        clearCG 1
        mapJump 275 64
        drawEV 10 1 1
        page 37 1
        page 37 1
        page 37 1
        page 37 1
        page 37 1
        page 37 1
        page 37 1
        page 37 1
        page 37 2
        drawEV 11 1 1
        stopMidi -1
        page 37 1
        page 37 1
        drawEV 20 1 1
        page hero 1
        page 37 1
        s275so001 65
        clearCG 1
        page hero 1
        playMidi 12 0
        drawEV 30 1 1
        page hero 1
        page 37 1
        page hero 2
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        s275so001 66
        clearCG 1
        mapJump 275 72
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        stopMidi -1
        page hero 1
        page 37 1
        page hero 1
        playMidi 3 0
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        drawBU 17 2 1 1
        page 37 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        drawBU 17 2 1 1
        page 37 1
        page hero 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        drawBU 17 3 1 1
        page 37 1
        page 37 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        drawBU 17 2 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        drawBU 17 3 1 1
        page 37 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        drawBU 17 2 1 1
        page 37 1
        page 37 1
        page hero 1
        drawBU 17 3 1 1
        page 37 1
        page hero 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        drawBU 17 2 1 1
        page 37 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        drawBU 17 3 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        clearCG 1
        page hero 1
        mapJump 275 67
        page hero 1
        stopMidi -1
        page 37 1
        page 37 1
        page 37 1
        set 301=1
        set 10099=1
        eyeCatch 0
        mapJump 275 70
    )"},
};

// expectCases runs c1scene81_01 once per row of the table, using chapter 1's form, and compares
// each recorded trace with that row's text.
TEST(Chap01Scenes, c1scene81_01) { vrtest::expectCases(c1scene81_01, kC1scene81_01, chap01test::kForm); }

// A case always runs against the recording resident; this one has none.
TEST(Chap01OpeningScenes, MarksTheOpeningPlayedWithoutAResident)
{
    // false builds the rig with no resident, so no call can be recorded. The scene's effect can be
    // checked only through the registers it writes.
    vrtest::SceneRig rig(false);
    // The scene has to play through to its end without a resident to reach the two set commands,
    // which come after its last page and its final stopMidi.
    c1scene81_01(rig.context());
    // Register 10099 and REG_CHAPTER_REACHED both read 1, the same value the trace's closing set
    // commands give to registers 10099 and 301.
    EXPECT_EQ(rig.reg(10099), 1);
    EXPECT_EQ(rig.reg(REG_CHAPTER_REACHED), 1);
}

} // namespace
