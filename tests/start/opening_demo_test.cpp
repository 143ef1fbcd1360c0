// The opening demo on the virtual clock: each variant's steps, counts,
// accumulated moves and end positions; register 88; the readiness test;
// abort and quit; a slow machine.
#include <time.h>

#include "vr/VrSceneContext.h"
#include "opening_demo.h"
#include "platform/backend.h"
#include "platform/kernel.h"
#include "platform/user.h"
#include "start_fixture.h"
#include "vr/Diagnostic.h"
#include "vr/VrNimbra.h"

namespace starttest {
namespace {

// Real time, not the virtual clock.
double realSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

class OpeningDemo : public StartScenes {
protected:
    void SetUp() override { sceneContext = context(); }

    // Plays one showing with register 88 at `stored`; true when its time
    // passed on the virtual clock, not in real time: the real time it took
    // is under a quarter of the time it showed (a demo that waited in real
    // time would take all of it, however fast the machine).
    bool play(int stored)
    {
        sysReg(SYSREG_DEMO_VARIANT) = stored;
        const double start = realSeconds();
        const DWORD shownFrom = GetTickCount();
        playOpeningDemo(context());
        const double shown = (GetTickCount() - shownFrom) / 1000.0;
        return shown > 0 && realSeconds() - start < shown / 4;
    }

    // Demo-clock time of a call.
    int at(const StageCall& c) { return static_cast<int>(c.tick - log().clockStart()); }

    // The calls of one operation and first argument between two demo times.
    std::vector<StageCall> between(const std::string& op, int first, int from, int to)
    {
        std::vector<StageCall> out;
        for (const StageCall& c : log().of(op, first)) {
            if (at(c) >= from && at(c) < to) {
                out.push_back(c);
            }
        }
        return out;
    }

    int sumMoves(const std::vector<StageCall>& moves, int axis)
    {
        int sum = 0;
        for (const StageCall& c : moves) {
            sum += c.args[1 + axis];
        }
        return sum;
    }

    bool hasFile(const std::string& op, const std::string& file)
    {
        for (const StageCall& c : log().of(op)) {
            if (c.file == file) {
                return true;
            }
        }
        return false;
    }
};

// The widths a slide steps through: v grows by 8 r32 + 20.
std::vector<int> slideWidths()
{
    std::vector<int> out;
    for (int v = 0, r32 = 0; v <= 1920; ++r32) {
        v += 8 * r32 + 20;
        out.push_back(v);
    }
    return out;
}

TEST_F(OpeningDemo, FirstShowingPlaysVariantOneWholeAndStoresTwo)
{
    EXPECT_TRUE(play(0));
    EXPECT_EQ(sysReg(SYSREG_DEMO_VARIANT), 2);
    EXPECT_TRUE(hasFile("loadLayer", "dat\\opening\\OP05_01.MCG"));
    EXPECT_FALSE(hasFile("loadLayer", "dat\\opening\\OP08_01.MCG"));

    // Introduction: 215 frames, every piece 645 pixels higher.
    const auto rise = between("moveLayer", 11, 0, 15000);
    EXPECT_EQ(rise.size(), 215u);
    EXPECT_EQ(sumMoves(rise, 1), -645);

    // Card "05": phase 1 slides L8 160 to the right and L10 200 to the left.
    EXPECT_EQ(sumMoves(between("moveLayer", 8, 32700, 39000), 0), 160);
    EXPECT_EQ(sumMoves(between("moveLayer", 10, 32700, 39000), 0), -200);

    // The slide: 21 steps, the first two passed during the sprite run.
    std::vector<int> drawn;
    for (const StageCall& c : between("copyToLayer", 7, 39700, 41000)) {
        drawn.push_back(c.args[6]);
    }
    std::vector<int> widths = slideWidths();
    ASSERT_EQ(widths.size(), 21u);
    EXPECT_EQ(widths.back(), 2100);
    EXPECT_EQ(drawn, std::vector<int>(widths.begin() + 2, widths.end()));

    // Card "07"'s frame run after 100 ms sprite steps starts at frame 4.
    const auto frames = between("copyToLayer", 7, 54200, 57000);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front().args[4], 240 * 4);
    EXPECT_EQ(frames.front().args[2], 19);

    // Zoom A: 31 steps, L7 copies from step 11 on, the last one 2002 wide.
    const auto zoom = between("copyToLayer", 7, 68900, 71000);
    ASSERT_EQ(zoom.size(), 20u);
    EXPECT_EQ(zoom.back().args[6], 2002);
    EXPECT_EQ(zoom.back().args[7], 822);

    // The collage's first flash at frame 147, the third at frame 155.
    const auto flashes = between("loadPictureKeyed", 32, 82850, 98000);
    ASSERT_EQ(flashes.size(), 3u);
    EXPECT_EQ(at(flashes[0]), 82850 + 91 * 147);
    EXPECT_EQ(at(flashes[2]), 82850 + 91 * 155);
    EXPECT_EQ(flashes[0].file, "dat\\opening\\OP21_01.mcg");

    // The final scroll: 121 steps, 242 pixels down.
    const auto scroll = between("moveLayer", 5, 111850, 128000);
    EXPECT_EQ(scroll.size(), 121u);
    EXPECT_EQ(sumMoves(scroll, 1), 242);

    // The final fade and the end steps.
    EXPECT_EQ(between("setLayerBlend", 5, 127950, 131500).size(), 17u);
    EXPECT_TRUE(log().has("cdStop"));
    EXPECT_EQ(log().count("releaseTemp"), 2);
    EXPECT_EQ(*context()->intRegister(30), 141);
    EXPECT_EQ(*context()->intRegister(31), 0);
    EXPECT_EQ(*context()->intRegister(32), -1);
    EXPECT_EQ(*context()->intRegister(33), 0);
    EXPECT_EQ(*context()->intRegister(34), 18);
}

TEST_F(OpeningDemo, SecondVariantZoomsCrossFadesAndWideCollage)
{
    EXPECT_TRUE(play(2));
    EXPECT_EQ(sysReg(SYSREG_DEMO_VARIANT), 3);

    // Zoom B: 29 steps, L7 copies from step 10 on, the last one 1285 wide.
    const auto zoomB = between("copyToLayer", 7, 39700, 41600);
    ASSERT_EQ(zoomB.size(), 19u);
    EXPECT_EQ(zoomB.back().args[6], 1285);

    // Zoom C: 25 steps, the zoom copy from step 9 on.
    const auto zoomC = between("copyToLayer", 7, 54200, 55800);
    ASSERT_EQ(zoomC.size(), 16u);
    EXPECT_EQ(zoomC.back().args[7], 934);

    // Card "17"'s frame run after 60 ms sprite steps starts at frame 2.
    const auto frames = between("copyToLayer", 7, 68900, 72000);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front().args[4], 240 * 2);
    EXPECT_EQ(frames.front().args[2], 412);

    // The second card's picture stops at level 8 with 120 ms steps.
    const auto rise = between("setLayerBlend", 9, 53200, 54300);
    ASSERT_FALSE(rise.empty());
    EXPECT_EQ(rise.back().args[1], 8);

    // The wide collage moves left, 4 pixels a frame for 144 frames.
    EXPECT_EQ(sumMoves(between("moveLayer", 14, 82850, 98000), 0), -4 * 148);
    EXPECT_EQ(sumMoves(between("moveLayer", 13, 82850, 98000), 0), -2 * 148);

    // Eight fades of L10: 17 steps, then 16 each, all inside 1600 ms.
    auto fadeSteps = [&](int from) {
        int n = 0;
        for (const StageCall& c : between("setLayerBlend", 10, from, from + 1600)) {
            n += c.args[2] == 1 ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(fadeSteps(111850), 17);
    EXPECT_EQ(fadeSteps(113450), 16);
    EXPECT_EQ(fadeSteps(123050), 16);
    EXPECT_EQ(*context()->intRegister(30), 123050);
    EXPECT_EQ(*context()->intRegister(33), 1600);
}

TEST_F(OpeningDemo, ThirdVariantFollowsThePathAndPans)
{
    EXPECT_TRUE(play(3));
    EXPECT_EQ(sysReg(SYSREG_DEMO_VARIANT), 1);

    const auto path = between("placeLayer", 8, 39700, 42700);
    ASSERT_EQ(path.size(), 45u);
    EXPECT_EQ(path.front().args, (std::vector<int>{8, 147, 243}));
    EXPECT_EQ(path.back().args, (std::vector<int>{8, 407, -63}));

    // The tall set rises 3 pixels a frame over the background's 0 and 1 left.
    EXPECT_EQ(sumMoves(between("moveLayer", 14, 82850, 98000), 1), -3 * 148);
    EXPECT_EQ(sumMoves(between("moveLayer", 13, 82850, 98000), 0), -148);

    // The pan: 266 steps; the last placed point is one step before the end.
    const auto pan = between("placeLayer", 5, 112050, 128000);
    ASSERT_EQ(pan.size(), 266u);
    EXPECT_EQ(pan.back().args, (std::vector<int>{5, -131, -432}));
    EXPECT_EQ(*context()->intRegister(33), 3);
}

TEST_F(OpeningDemo, RegisterValuesAndTheVariantTheyPlay)
{
    struct Case {
        int stored;
        const char* cardFile;
        int after;
    };
    const Case cases[] = {
        {1, "dat\\opening\\OP05_01.MCG", 2},
        {2, "dat\\opening\\OP08_01.MCG", 3},
        {3, "dat\\opening\\OP15_01.MCG", 1},
        {7, "dat\\opening\\OP15_01.MCG", 1},   // outside 0-3: the third variant
        {-4, "dat\\opening\\OP15_01.MCG", 1},  // never counts down to a first showing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        log().calls.clear();
        play(c.stored);
        EXPECT_TRUE(hasFile("loadLayer", c.cardFile));
        EXPECT_EQ(sysReg(SYSREG_DEMO_VARIANT), c.after);
    }
    EXPECT_EQ(demoVariantRegister(context()), 1);
}

TEST_F(OpeningDemo, RegisterIsSavedAtOnce)
{
    play(1);
    VrScenario reread(nullptr);
    reread.start("", 10, 10, 89, 0);
    EXPECT_EQ(*reread.sysRegs.item(SYSREG_DEMO_VARIANT), 2);
}

TEST_F(OpeningDemo, CdReadinessGetsThreeTries)
{
    struct Case {
        std::deque<int> answers;
        int reads;
        bool shown;
    };
    const Case cases[] = {
        {{0, 0, 0, 5}, 4, false},
        {{0, 0, 0, 0}, 4, false},
        {{0, 0, 5}, 3, true},
        {{5}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reads);
        log().calls.clear();
        log().trackCounts = c.answers;
        rig.clear();
        play(0);
        EXPECT_EQ(log().count("cdReadTrackCount"), c.reads);
        EXPECT_EQ(log().has("cdPlay"), c.shown);
        EXPECT_EQ(log().has("moveLayer"), c.shown);
        // Shown or not: the variant advances, the layers clear, the title music starts.
        EXPECT_EQ(sysReg(SYSREG_DEMO_VARIANT), c.shown ? 2 : 1);
        EXPECT_EQ(log().of("clearLayer").size() >= 25u, true);
        EXPECT_TRUE(log().has("cdStop"));
        const auto calls = vrtest::RecordingResident::calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().name, "takePlayMidi");
        EXPECT_EQ(calls.back().intArgs.at(5), 1);
    }
}

TEST_F(OpeningDemo, AbortRunsTheEndSteps)
{
    // A key held from the collage's first drawn frame on.
    bool pressed = false;
    log().onCall = [&](const StageCall& c) {
        if (!pressed && c.op == "setLayerBlend" && c.args[0] == 13) {
            pressed = true;
            platform::headless::pressKey(VK_SPACE);
            Sleep(1500);  // past the step's window
        }
    };
    play(1);
    platform::headless::releaseKey(VK_SPACE);
    ASSERT_TRUE(pressed);
    EXPECT_FALSE(hasFile("loadLayer", "dat\\opening\\OP13_00.mcg"));
    EXPECT_TRUE(log().has("cdStop"));
    EXPECT_EQ(sysReg(SYSREG_DEMO_VARIANT), 2);
    EXPECT_EQ(log().of("clearLayer", 32).size(), 1u);
    EXPECT_EQ(vrtest::RecordingResident::calls().back().name, "takePlayMidi");
}

TEST_F(OpeningDemo, FirstShowingCannotBeCutShort)
{
    platform::headless::pressKey(VK_SPACE);
    play(0);
    platform::headless::releaseKey(VK_SPACE);
    EXPECT_TRUE(hasFile("loadLayer", "dat\\opening\\OP28_00.mcg"));
    EXPECT_EQ(sysReg(SYSREG_DEMO_VARIANT), 2);
}

TEST_F(OpeningDemo, QuitLeavesWithoutTheEndSteps)
{
    log().onCall = [&](const StageCall& c) {
        if (c.op == "moveLayer" && c.args[0] == 8) {
            context()->engine->quitEvent.set();
        }
    };
    sysReg(SYSREG_DEMO_VARIANT) = 1;
    rig.clear();
    EXPECT_THROW(playOpeningDemo(context()), ExitScenarioException);
    context()->engine->quitEvent.reset();
    EXPECT_FALSE(log().has("cdStop"));
    EXPECT_FALSE(log().has("releaseTemp"));
    EXPECT_TRUE(log().of("clearLayer", 28).empty());
    EXPECT_EQ(sysReg(SYSREG_DEMO_VARIANT), 1);
    for (const std::string& name : residentCalls()) {
        EXPECT_NE(name, "takePlayMidi");
    }
}

TEST_F(OpeningDemo, SlowMachineDropsFramesButKeepsTheMoves)
{
    log().drawCost = 150;
    play(1);
    const auto rise = between("moveLayer", 11, 0, 15200);
    EXPECT_LT(rise.size(), 215u);
    EXPECT_GT(rise.size(), 50u);
    EXPECT_EQ(sumMoves(rise, 1), -645);
    // The slide still reaches the full width.
    const auto slide = between("copyToLayer", 7, 39700, 42000);
    ASSERT_FALSE(slide.empty());
    EXPECT_EQ(slide.back().args[6], 2100);
    EXPECT_EQ(sumMoves(between("moveLayer", 5, 111850, 128000), 1), 242);
}

}  // namespace
}  // namespace starttest
