// The title scenes: next-scene pairs, registers, resident calls and the
// steps on the stage; the title menu's selection table.
#include "vr/VrSceneContext.h"
#include "platform/kernel.h"
#include "platform/user.h"
#include "start_fixture.h"
#include "title_scenes.h"

namespace starttest {
namespace {

using vrtest::RecordingResident;
using vrtest::ResidentAnswer;

// Menu selection codes: high byte 3, low byte the button number 1 to 4, matching the second and
// third addCell arguments checked in MenuBuildsFourButtonsOnThePanel. The "ignored first" case
// shows that codes with extra high bits, a low byte of 0 or 5, another high byte, or -3 pick
// nothing.
constexpr int kNewGame = 3 * 256 + 1;
constexpr int kLoad = 3 * 256 + 2;
constexpr int kConfig = 3 * 256 + 3;
constexpr int kExit = 3 * 256 + 4;

class TitleScenes : public StartScenes {
protected:
    void SetUp() override
    {
        // Set here so scenes called directly have the context; StartNamesTheEntrance and
        // GoTitleLeadsBackToTheEntrance null it again to check that those scenes store it
        // themselves.
        sceneContext = context();
        // The attract sequence's demo finds no CD: set-up and end steps only.
        for (int i = 0; i < 40; ++i) {
            // Forty zero answers are more than the eight cdReadTrackCount calls
            // RightClickAndTimeOutPlayTheDemo expects.
            log().trackCounts.push_back(0);
        }
    }

    void menu(const std::vector<int>& selections)
    {
        // Each waitSelection takes the next queued code; MenuSelections checks that the number of
        // waitSelection calls equals the number of queued codes.
        log().selections.assign(selections.begin(), selections.end());
        rig.clear();
        ASSERT_EQ(sceneOpenMenu(context()), 0);
    }

    int countResident(const std::string& name)
    {
        // Counts only exact name matches.
        int n = 0;
        for (const std::string& call : residentCalls()) {
            n += call == name ? 1 : 0;
        }
        return n;
    }
};

TEST_F(TitleScenes, StartNamesTheEntrance)
{
    // Nulled so the check below proves sceneStart itself stores the context.
    sceneContext = nullptr;
    EXPECT_EQ(sceneStart(context()), 0);
    EXPECT_EQ(sceneContext, context());
    EXPECT_EQ(nextFunction(), "sc_entrance");
    EXPECT_EQ(nextLibrary(), "dll\\start.dll");
}

TEST_F(TitleScenes, EntrancePlaysTheDemoOnlyOnTheFirstRun)
{
    // Register 0 plays the demo, 2 skips it; the calls are cleared each pass, so the checks after
    // the loop see only the stored == 2 run.
    for (int stored : {0, 2}) {
        SCOPED_TRACE(stored);
        log().calls.clear();
        sysReg(SYSREG_DEMO_VARIANT) = stored;
        const DWORD start = GetTickCount();
        ASSERT_EQ(sceneEntrance(context()), 0);
        EXPECT_EQ(log().has("cdReadTrackCount"), stored == 0);
        EXPECT_EQ(nextFunction(), "openMenu");
        EXPECT_EQ(rig.reg(REG_CHAPTER_TARGET), 1);
        EXPECT_EQ(rig.reg(52), -1);
        EXPECT_FALSE(rig.text(SREG_DEFAULT_TEXT).empty());
        // Logo fade in, 2 s, fade out; title fade in, 10 s without a click,
        // the curtain back in 100 ms steps: at least 16.2 s.
        EXPECT_GE(GetTickCount() - start, 16000u);
    }
    // Only create calls whose first argument is 2, as the expected arguments show; exactly one,
    // the title picture.
    const auto creates = log().of("create", 2);
    ASSERT_EQ(creates.size(), 1u);
    EXPECT_EQ(creates[0].file, "dat\\title.MCG");
    EXPECT_EQ(creates[0].args, (std::vector<int>{2, -2, 0, 0, 0, 0, 0, 0, -2, -1}));
    // The curtain: 16 levels in, 16 out, twice.
    EXPECT_EQ(log().of("setLayerBlend", 4).size(), 64u);
    // The first showMainView hides the main view.
    EXPECT_EQ(log().of("showMainView").front().args[0], SW_HIDE);
}

TEST_F(TitleScenes, MenuBuildsFourButtonsOnThePanel)
{
    menu({kExit});
    const auto cells = log().of("addCell");
    ASSERT_EQ(cells.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // Button i sits at offset 34 * i, so the fourth (i = 3) gets {3, 4, 0, 102, 0}.
        EXPECT_EQ(cells[i].args, (std::vector<int>{3, i + 1, 0, 34 * i, 0}));
    }
    const auto pictures = log().of("setButtonPictures");
    ASSERT_EQ(pictures.size(), 4u);
    // The second button's three pictures, in the order D, A, N.
    EXPECT_EQ(pictures[1].file, "dat\\menu\\openB02_D.mcg dat\\menu\\openB02_A.mcg dat\\menu\\openB02_N.mcg");
    EXPECT_EQ(log().of("waitSelection").front().args, (std::vector<int>{60000, 0, 1}));
    EXPECT_EQ(countResident("GameInitialize"), 1);
    const auto frame = log().of("mainViewDrawPicture");
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].args, (std::vector<int>{0, 0, 144, 144, 112}));
}

TEST_F(TitleScenes, MenuSelections)
{
    struct Case {
        const char* name;
        std::vector<int> selections;
        int loadResult;     // takeOpenLoadMenu's answer (when chosen)
        int chapterTarget;  // REG_CHAPTER_TARGET the load leaves
        const char* next;
        const char* library;
        int stage;          // REG_STAGE afterwards
    };
    // A load that leaves a chapter target of 3 or 5 names that chapter's entrance. A load result
    // of 99, or a target of 9, names "SceneTest" in start.dll instead. Exit clears both names and
    // leaves REG_STAGE at 0.
    const Case cases[] = {
        {"new game", {kNewGame}, 0, 1, "Chap01Opening", "dll\\Chap01.dll", 7},
        {"load chapter 3", {kLoad}, 5, 3, "Chap03Entrance", "dll\\Chap03.dll", 7},
        {"load chapter 5", {kLoad}, 5, 5, "Chap05Entrance", "dll\\Chap05.dll", 7},
        {"load scene test", {kLoad}, 99, 2, "SceneTest", "dll\\start.dll", 7},
        {"load bad chapter", {kLoad}, 5, 9, "SceneTest", "dll\\start.dll", 7},
        {"exit", {kExit}, 0, 1, "", "", 0},
        {"ignored first", {0x10000 + kNewGame, 0x20000 + kLoad, 3 * 256, 3 * 256 + 5, 2 * 256, -3, kExit}, 0, 1, "",
         "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log().calls.clear();
        // The rig is shared by every case, so both registers are put back before each one.
        rig.reg(REG_STAGE) = 0;
        rig.reg(REG_CHAPTER_TARGET) = 1;
        ResidentAnswer load;
        load.result = c.loadResult;
        load.intWrites = {{REG_CHAPTER_TARGET, c.chapterTarget}};
        RecordingResident::script("takeOpenLoadMenu", load);
        // A non-empty scene is set first, so the empty names that exit expects prove the menu
        // wrote them.
        context()->setNextScene("marker", "marker");
        menu(c.selections);
        EXPECT_EQ(nextFunction(), c.next);
        EXPECT_EQ(nextLibrary(), c.library);
        EXPECT_EQ(rig.reg(REG_STAGE), c.stage);
        EXPECT_EQ(log().count("waitSelection"), static_cast<int>(c.selections.size()));
        EXPECT_FALSE(log().has("cdReadTrackCount"));
        // Clears the scripted load answer before the next case scripts its own.
        RecordingResident::reset();
    }
}

TEST_F(TitleScenes, LoadBranchOpensTheStatusView)
{
    ResidentAnswer load;
    load.result = 0;
    RecordingResident::script("takeOpenLoadMenu", load);
    rig.reg(REG_CHAPTER_TARGET) = 1;
    menu({kLoad});
    const std::vector<std::string> expected = {"GameInitialize", "takeOpenLoadMenu", "createStatusView",
                                               "updateStatusViewAll"};
    std::vector<std::string> calls;
    for (const std::string& name : residentCalls()) {
        // takePlayMidi calls are dropped so the order of the other resident calls can be compared
        // exactly.
        if (name != "takePlayMidi") {
            calls.push_back(name);
        }
    }
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(log().of("mainViewFadePalette").at(0).args, (std::vector<int>{1, 0, 7}));
    EXPECT_EQ(log().count("removeCell"), 4);
    EXPECT_EQ(nextFunction(), "Chap01Entrance");  // a missing export reads as a loaded game
}

TEST_F(TitleScenes, CancelledLoadPutsTheButtonsBack)
{
    ResidentAnswer cancel;
    cancel.result = -1;
    RecordingResident::script("takeOpenLoadMenu", cancel);
    // The cancel puts the four buttons back (eight addCell calls in all), then config is chosen
    // and exit ends the menu.
    menu({kLoad, kConfig, kExit});
    EXPECT_EQ(log().count("removeCell"), 4);
    EXPECT_EQ(log().count("addCell"), 8);
    EXPECT_EQ(countResident("OPEN_CONFIG"), 1);
    EXPECT_EQ(countResident("createStatusView"), 0);
    EXPECT_EQ(nextFunction(), "");
}

TEST_F(TitleScenes, RightClickAndTimeOutPlayTheDemo)
{
    // -1 and -2 each play the demo before the menu is asked again; exit then ends it.
    menu({-1, -2, kExit});
    EXPECT_EQ(log().count("cdReadTrackCount"), 8);  // two showings, four tries each
    EXPECT_EQ(log().of("hideLayer", 3).size(), 3u);  // twice for the demo, once on exit
    // Without a CD each showing still advances the register: 0, 1, 2.
    EXPECT_EQ(sysReg(SYSREG_DEMO_VARIANT), 2);
}

TEST_F(TitleScenes, NewGameAndExitSteps)
{
    menu({kNewGame});
    EXPECT_EQ(log().of("showMainView").back().args[0], SW_SHOWNORMAL);
    EXPECT_EQ(log().of("showWindow").back().file, "layerView");
    EXPECT_EQ(countResident("takeStopMidi"), 1);

    // Cleared so the exit checks below see only the second menu run.
    log().calls.clear();
    const DWORD start = GetTickCount();
    menu({kExit});
    // Exit shows the logo for at least 3 s of clock time.
    EXPECT_GE(GetTickCount() - start, 3000u);
    const auto logo = log().of("create", 2);
    ASSERT_EQ(logo.size(), 1u);
    EXPECT_EQ(logo[0].file, "dat\\VR.MCG");
    EXPECT_EQ(log().of("mainViewStopUpdateThread").at(0).args[0], 1);
    EXPECT_EQ(nextFunction(), "");
}

TEST_F(TitleScenes, GoTitleLeadsBackToTheEntrance)
{
    sceneContext = nullptr;
    ASSERT_EQ(sceneGoTitle(context()), 0);
    EXPECT_EQ(sceneContext, context());
    EXPECT_EQ(residentCalls(), std::vector<std::string>{"destroyStatusView"});
    EXPECT_EQ(log().of("mainViewSetCycleKind").at(0).args[0], 0);
    const auto black = log().of("mainViewDrawPicture");
    ASSERT_EQ(black.size(), 1u);
    EXPECT_EQ(black[0].file, "dat\\BLACK.mcg");
    EXPECT_EQ(black[0].args, (std::vector<int>{0, 0, 0, 0, 255}));
    EXPECT_EQ(nextFunction(), "sc_entrance");
}

TEST_F(TitleScenes, GameOverBackToTheMenu)
{
    // REG_ABORT 2 re-initialises the game and returns to the menu.
    rig.reg(REG_ABORT) = 2;
    ASSERT_EQ(sceneGameOver(context()), 0);
    EXPECT_EQ(residentCalls(), std::vector<std::string>{"GameInitialize"});
    const auto frame = log().of("create", 0);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].file, "dat\\mainframe.mcg");
    EXPECT_EQ(frame[0].args[1], 1);
    EXPECT_EQ(nextFunction(), "openMenu");
}

TEST_F(TitleScenes, GameOverAfterALostBattleEndsTheGame)
{
    // REG_ABORT 3 ends with no resident call, no picture and empty scene names, overwriting the
    // marker.
    rig.reg(REG_ABORT) = 3;
    context()->setNextScene("marker", "marker");
    ASSERT_EQ(sceneGameOver(context()), 0);
    EXPECT_TRUE(residentCalls().empty());
    EXPECT_TRUE(log().of("create").empty());
    EXPECT_EQ(nextFunction(), "");
}

TEST_F(TitleScenes, GameExitShowsTheMakerLogoAndEnds)
{
    context()->setNextScene("marker", "marker");
    const DWORD start = GetTickCount();
    ASSERT_EQ(sceneGameExit(context()), 0);
    EXPECT_GE(GetTickCount() - start, 3000u);
    const auto logo = log().of("create", 4);
    ASSERT_EQ(logo.size(), 1u);
    EXPECT_EQ(logo[0].args, (std::vector<int>{4, 49, 0, 0, 0, 0, 0, 0, -2, -1}));
    // The fourteenth setLayer argument on layer 4 is -1.
    EXPECT_EQ(log().of("setLayer", 4).at(0).args[13], -1);
    EXPECT_EQ(nextFunction(), "");
}

TEST_F(TitleScenes, SceneTestEntersChapterOne)
{
    // Scene test sets both map registers to 78 and the entries to 0 and 3 before naming chapter 1.
    ASSERT_EQ(sceneSceneTest(context()), 0);
    EXPECT_EQ(rig.reg(REG_MAP_REQUEST), 78);
    EXPECT_EQ(rig.reg(REG_MAP_ID), 78);
    EXPECT_EQ(rig.reg(REG_MAP_ENTRY_A), 0);
    EXPECT_EQ(rig.reg(REG_MAP_ENTRY_B), 3);
    EXPECT_EQ(nextFunction(), "Chap01Entrance");
    EXPECT_EQ(nextLibrary(), "dll\\Chap01.dll");
}

}  // namespace
}  // namespace starttest
