// The staff roll on the virtual clock, against a recording roll stage: the
// phases' pictures and levels, the roll's movement, the last step with the
// CD present, absent and ending early, a step more than 10 s late, the
// keyword line, the closing order, the reset, and the quit event during the
// roll and at the closing click.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "chap05_cases.h"
#include "frame/cast.h"
#include <algorithm>
#include "platform/kernel.h"
#include "platform/vclock.h"
#include "roll_stage_scope.h"
#include "staff_roll_stage.h"
#include "staff_roll_steps.h"
#include "vr/Diagnostic.h"
#include "vr/VrNimbra.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

namespace {

// What the test sets up and what the stage saw. Step numbers count the
// drawn steps: on the virtual clock every step is drawn.
struct Recorder {
    // The CD's play thread lives up to (not including) this step; 0: no CD.
    int cdEndStep = 100000;
    int quitAtStep = 0;             // the quit event set while drawing this step
    int lateAtStep = 0;             // the clock jumps 11 s while drawing this step
    bool quitAtClick = false;       // set at the first click wait
    bool view = true;
    std::deque<int> selections;     // the click wait's answers, then 0
    HANDLE quit = nullptr;

    int drawn = 0;
    int trackReads = 0;
    std::vector<std::string> loads;          // "step layer file"
    std::map<int, std::map<int, int>> blends;  // step -> layer -> level
    std::map<int, std::pair<int, int>> placed;  // layer -> step, x
    std::vector<int> moves;  // each drawn move of the roll
    int rollMoved = 0;
    int lastMoveStep = 0;
    std::vector<std::string> closing;  // every call after the last drawn step
    std::string keyword;
    bool inClosing = false;

    int step() const { return drawn + 1; }
    void note(const std::string& call)
    {
        if (inClosing)
            closing.push_back(call);
    }
};
Recorder* gRecorder = nullptr;

class RecordingRollStage final : public RollStage {
public:
    explicit RecordingRollStage(Recorder& r) : r_(r) {}
    void showView(int command) override { r_.note("showView " + std::to_string(command)); }
    void showStatus(int) override {}
    void showMainView(int) override {}
    void mainViewSetCycleKind(int) override {}
    void mainViewDrawPicture(const char*, int, int, int, int, int) override {}
    bool viewExists() override { return r_.view; }
    void clearLayer(int layer, int) override { r_.note("clearLayer " + std::to_string(layer)); }
    void setLayer(int, int, int, int, int, int, int, int, int, int, int, int, int, int, int, int, int) override {}
    void loadLayer(int, const char*, int, int, int, int, int, int) override {}
    void showLayer(int layer, int, int value) override
    {
        r_.note("showLayer " + std::to_string(layer) + " " + std::to_string(value));
    }
    void create(int layer, const char* file, int, int, int, int, int, int, int, int, int) override
    {
        if (r_.inClosing)
            r_.note(std::string("create ") + std::to_string(layer) + " " + file);
        else
            r_.loads.push_back(std::to_string(r_.step()) + " " + std::to_string(layer) + " " + file);
    }
    void placeLayer(int layer, int x, int) override { r_.placed[layer] = {r_.step(), x}; }
    void moveLayer(int layer, int, int dy) override
    {
        if (layer == 7) {
            r_.moves.push_back(dy);
            r_.rollMoved += dy;
            r_.lastMoveStep = r_.step();
        }
    }
    void setLayerBlend(int layer, int level, int) override
    {
        if (r_.inClosing)
            r_.note("blend " + std::to_string(layer) + " " + std::to_string(level));
        else
            r_.blends[r_.step()][layer] = level;
    }
    void beginUpdate() override {}
    void endUpdate(int) override {}
    void redrawArea(int, int, int, int, int) override
    {
        if (r_.quitAtStep == r_.step())
            SetEvent(r_.quit);
        if (r_.lateAtStep == r_.step())
            platform::advanceClock(11000);
        ++r_.drawn;
    }
    // As the viewport's wait: the quit event ends it.
    int waitSelection(int timeout, int, int clearFlag) override
    {
        r_.note("waitSelection " + std::to_string(timeout) + " " + std::to_string(clearFlag));
        if (r_.quitAtClick)
            SetEvent(r_.quit);
        if (WaitForSingleObject(r_.quit, 0) == WAIT_OBJECT_0)
            throw ExitScenarioException();
        if (r_.selections.empty())
            return 0;
        const int answer = r_.selections.front();
        r_.selections.pop_front();
        return answer;
    }
    bool setUpKeywordArea() override { return true; }
    void attachKeywordArea(int) override {}
    void captureKeywordBackground() override {}
    void printKeyword(const char* text) override
    {
        r_.keyword = text;
        r_.note("printKeyword");
    }
    void releaseKeywordArea() override { r_.note("releaseKeywordArea"); }
    int cdReadTrackCount() override
    {
        ++r_.trackReads;
        return r_.cdEndStep > 0 ? 1 : 0;
    }
    int cdPlay(int track, int) override { return track == 3 && r_.cdEndStep > 0 ? 1 : 0; }
    void cdStop() override
    {
        r_.inClosing = true;
        r_.note("cdStop");
    }
    int cdPlaying() override { return r_.step() < r_.cdEndStep ? 1 : 0; }
    void playMusicFile(const char* file, int) override { r_.note(std::string("playMusicFile ") + file); }
    void stopWaveChannel(int channel) override { r_.note("stopWaveChannel " + std::to_string(channel)); }

private:
    Recorder& r_;
};

std::unique_ptr<RollStage> recordingStage(VrScenario*) { return std::make_unique<RecordingRollStage>(*gRecorder); }

class StaffRoll : public ::testing::Test {
protected:
    void SetUp() override
    {
        gRecorder = &rec;
        rec.quit = rig.engine()->quitEvent.handle;
    }
    void TearDown() override { gRecorder = nullptr; }
    void roll(int ending)
    {
        rig.reg(REG_ENDING) = ending;
        endRoll(rig.context());
    }
    int lastStep() const { return rec.drawn; }

    vrtest::SceneRig rig;
    Recorder rec;
    chap05test::RollStageFactoryScope factory{recordingStage};
};

// The hero's label without its frame "【　" ... "　】".
std::string heroName()
{
    const std::string label = vrkit::hero();
    return label.substr(4, label.size() - 8);
}

TEST_F(StaffRoll, CompanionEndingWithTheCdPlayingToTheEnd)
{
    roll(5);
    EXPECT_EQ(lastStep(), 4301);
    // The 21 pictures by turns on layers 5 and 6, then the ending's two:
    // "step layer file".
    const std::vector<std::string> loads = {
        "380 5 DAT\\ENDROLL\\ED001.MCG",  "540 6 DAT\\ENDROLL\\ED002.MCG",  "700 5 DAT\\ENDROLL\\ED003.MCG",
        "860 6 DAT\\ENDROLL\\ED004.MCG",  "1020 5 DAT\\ENDROLL\\ED005.MCG", "1180 6 DAT\\ENDROLL\\ED006.MCG",
        "1340 5 DAT\\ENDROLL\\ED007.MCG", "1500 6 DAT\\ENDROLL\\ED008.MCG", "1660 5 DAT\\ENDROLL\\ED009.MCG",
        "1820 6 DAT\\ENDROLL\\ED011.MCG", "1980 5 DAT\\ENDROLL\\ED012.MCG", "2140 6 DAT\\ENDROLL\\ED013.MCG",
        "2300 5 DAT\\ENDROLL\\ED014.MCG", "2460 6 DAT\\ENDROLL\\ED015.MCG", "2620 5 DAT\\ENDROLL\\ED016.MCG",
        "2780 6 DAT\\ENDROLL\\ED017.MCG", "2940 5 DAT\\ENDROLL\\ED018.MCG", "3100 6 DAT\\ENDROLL\\ED019.MCG",
        "3260 5 DAT\\ENDROLL\\ED021.MCG", "3420 6 DAT\\ENDROLL\\ED022.MCG", "3580 5 DAT\\ENDROLL\\ED023.MCG",
        "3790 5 DAT\\ENDROLL\\ED150.MCG", "3910 6 DAT\\ENDROLL\\ED151.MCG",
    };
    EXPECT_EQ(rec.loads, loads);
    // The roll's own fade-in, the pictures' fades and the centring.
    EXPECT_EQ(rec.blends[1].at(7), 0);
    EXPECT_EQ(rec.blends[32].at(7), 16);
    EXPECT_EQ(rec.blends[380].at(5), 0);
    EXPECT_EQ(rec.blends[411].at(5), 16);
    EXPECT_EQ(rec.blends[650].at(5), 15);  // ED001 fades out from 650
    EXPECT_EQ(rec.blends.count(649) ? rec.blends[649].count(5) : 0u, 0u);
    EXPECT_EQ(rec.placed[6], (std::pair<int, int>{3661, 145}));
    EXPECT_EQ(rec.placed[5], (std::pair<int, int>{3711, 145}));
    EXPECT_EQ(rec.blends[3960].at(5), 0);  // the first ending picture cut at once
    EXPECT_EQ(rec.blends[4060].count(8), 1u);
    EXPECT_EQ(rec.blends[4060].at(8), 1);  // the logo rises by two a step
    EXPECT_EQ(rec.blends[4075].at(8), 16);
    // The roll moves 4252 pixels by step 4250 and stands still after.
    EXPECT_EQ(rec.rollMoved, -4252);
    EXPECT_EQ(rec.lastMoveStep, 4250);
    EXPECT_EQ(rec.keyword, std::string("「") + vrkit::castName(26) + "のキーワード：TOKURA」");
}

TEST_F(StaffRoll, HeroEndingsGoStraightToTheLogo)
{
    for (int ending : {0, 12, -1}) {
        Recorder fresh;
        fresh.quit = rec.quit;
        rec = fresh;
        roll(ending);
        EXPECT_EQ(lastStep(), 4301) << ending;
        EXPECT_EQ(rec.loads.size(), 21u) << ending;
        EXPECT_EQ(rec.blends[3790].at(8), 1) << ending;  // phase 26 at 3790
        EXPECT_EQ(rec.blends[3910].count(6), 0u) << ending;  // 24: nothing of its own
        EXPECT_EQ(rec.blends[3805].at(8), 16) << ending;  // full after 16 drawn steps
        EXPECT_EQ(rec.blends[4060].count(8), 0u) << ending;  // the logo stays full
        EXPECT_EQ(rec.keyword, "「" + heroName() + "のキーワード：MORWENKA」") << ending;
    }
}

TEST_F(StaffRoll, WithoutTheCdTheRollEndsAtTheFirstLogoStep)
{
    rec.cdEndStep = 0;
    roll(5);
    EXPECT_EQ(rec.trackReads, 4);
    EXPECT_EQ(lastStep(), 4060);

    Recorder fresh;
    fresh.quit = rec.quit;
    fresh.cdEndStep = 0;
    rec = fresh;
    roll(0);
    EXPECT_EQ(lastStep(), 3790);
}

TEST_F(StaffRoll, TheCdEndingEarlyEndsTheRollInPhase26)
{
    rec.cdEndStep = 4100;
    roll(2);
    EXPECT_EQ(lastStep(), 4100);
    EXPECT_EQ(rec.trackReads, 1);
}

TEST_F(StaffRoll, ClosingOrderAndTheReset)
{
    rec.selections = {0x20000 + 13, -2, 0x10000 + 4, -1, 0};
    rig.context()->nextFunctionName = VrString("somewhere");
    roll(1);
    std::vector<std::string> expected = {"cdStop", "blend 8 16", "playMusicFile MID\\VM2J_01.MID"};
    // The logo through 17 levels down, with no waits between.
    for (int level = 16; level >= 0; --level)
        expected.push_back("blend 8 " + std::to_string(level));
    for (const char* call : {"create 8 DAT\\ENDROLL\\ENDPASS.MCG", "showLayer 9 0", "printKeyword"})
        expected.push_back(call);
    // The closing picture and its line up through 17 levels together ...
    for (int level = 0; level <= 16; ++level) {
        expected.push_back("blend 8 " + std::to_string(level));
        expected.push_back("blend 9 " + std::to_string(level));
    }
    // ... one wait on the cleared queue, then (after a key, a time-out, a
    // disabled control and a right click) on what it holds ...
    expected.push_back("waitSelection -1 1");
    for (int again = 0; again < 4; ++again)
        expected.push_back("waitSelection -1 0");
    // ... and down through 17 levels.
    for (int level = 16; level >= 0; --level) {
        expected.push_back("blend 8 " + std::to_string(level));
        expected.push_back("blend 9 " + std::to_string(level));
    }
    for (const char* call : {"stopWaveChannel 1", "releaseKeywordArea", "showView 0", "clearLayer 4", "clearLayer 5",
                             "clearLayer 6", "clearLayer 7", "clearLayer 8", "clearLayer 9"})
        expected.push_back(call);
    EXPECT_EQ(rec.closing, expected);
    EXPECT_STREQ(rig.context()->nextFunctionName.text() ? rig.context()->nextFunctionName.text() : "", "");
}

TEST_F(StaffRoll, MusicOffLeavesTheClosingSilent)
{
    *rig.context()->sysRegs.item(SYSREG_ROLL_MUSIC_OFF) = 1;
    rec.cdEndStep = 0;
    roll(0);
    for (const std::string& call : rec.closing)
        EXPECT_EQ(call.rfind("playMusicFile", 0), std::string::npos);
}

TEST_F(StaffRoll, TheQuitEventDuringTheRollEndsIt)
{
    rec.quitAtStep = 1100;
    EXPECT_THROW(roll(3), ExitScenarioException);
    EXPECT_EQ(lastStep(), 1100);
    EXPECT_TRUE(rec.closing.empty());
}

TEST_F(StaffRoll, TheQuitEventAtTheClosingClickEndsIt)
{
    rec.cdEndStep = 0;
    rec.quitAtClick = true;
    EXPECT_THROW(roll(0), ExitScenarioException);
    EXPECT_EQ(std::count(rec.closing.begin(), rec.closing.end(), "waitSelection -1 1"), 1);
    EXPECT_EQ(rec.closing.back(), "waitSelection -1 1");
}

// The clock jumps 11 s while step 370 is drawn: steps 371 to 384 come more
// than 10 s late and are not drawn, but their level changes and step 380's
// picture are made; step 385 scrolls by the whole backlog, and the rest of
// the roll keeps its absolute schedule.
TEST_F(StaffRoll, AStepMoreThanTenSecondsLateLosesOnlyItsDrawing)
{
    rec.lateAtStep = 370;
    roll(5);
    constexpr int kLate = 14;
    EXPECT_EQ(lastStep(), 4301 - kLate);
    ASSERT_EQ(rec.moves.size(), static_cast<std::size_t>(4250 - kLate));
    EXPECT_EQ(rec.moves[369], -1);
    EXPECT_EQ(rec.moves[370], -(kLate + 1));  // the 371st drawn step is step 385
    EXPECT_EQ(rec.moves[371], -1);
    EXPECT_EQ(rec.rollMoved, -4252);
    ASSERT_EQ(rec.loads.size(), 23u);
    EXPECT_EQ(rec.loads[0], "371 5 DAT\\ENDROLL\\ED001.MCG");  // made in step 380, undrawn
    EXPECT_EQ(rec.blends[371].at(5), 3);  // six rises by step 385: level 6 / 2
}

TEST(StaffRollSchedule, KeywordLinesAndEndingPictures)
{
    EXPECT_EQ(staffroll::keywordLine(9), std::string("「") + vrkit::castName(37) + "のキーワード：LANTERN-BY-COPPER」");
    EXPECT_EQ(staffroll::keywordLine(1), std::string("「") + vrkit::castName(21) + "のキーワード：STONE-AT-DUSK」");
    EXPECT_EQ(staffroll::keywordLine(10), staffroll::keywordLine(0));
    EXPECT_STREQ(staffroll::endingPicture(9, true), "DAT\\ENDROLL\\ED191.MCG");
    EXPECT_EQ(staffroll::endingPicture(0, false), nullptr);
    EXPECT_EQ(staffroll::rollPicture(21).fadeOutStep, 3630);
    for (int k = 2; k <= 20; ++k)
        EXPECT_EQ(staffroll::rollPicture(k).fadeOutStep, staffroll::rollPicture(k).firstStep + 110) << k;
}

} // namespace

TEST(StaffRollEntrance, NamesTheRollInThisLibrary)
{
    vrtest::SceneRig rig;
    EndRollEntrance(rig.context());
    EXPECT_STREQ(rig.context()->nextFunctionName.text(), "endRoll");
    EXPECT_STREQ(rig.context()->nextLibraryName.text(), "dll\\Chap05.dll");
}
