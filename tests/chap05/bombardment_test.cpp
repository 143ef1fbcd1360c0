// The bombardment cut-in on a headless "layerView" and the virtual clock:
// the table's groups and holds, each sound effect at its time, the
// brightness of layers 20 and 21 at the sequence's times (sampled every
// 5 ms by a thread of the clock), and the window hidden at the end.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bombardment.h"
#include "chapter_tests.h"
#include "layer_stage.h"
#include "platform/kernel.h"
#include "recording_resident.h"
#include "vr/VrLayerViewHandle.h"
#include "vr/VrScenario.h"

namespace {

using chap05test::LayerStage;
using vrtest::RecordingResident;
using vrtest::ResidentAnswer;

TEST(BombardmentTable, FiftyFiveRowsInFiftyFourGroupsHoldAboutTwentyTwoAndAHalfSeconds)
{
    LayerStage stage;
    BombardmentCutIn cut;
    VrLayerViewHandle view("layerView");
    cut.setUp(view);
    ASSERT_EQ(cut.rowCount, 55);
    int groups = 0, hold = 0;
    for (int i = 0; i < cut.rowCount; ++i)
        if (cut.rows[i][BombardmentCutIn::DURATION] != 0) {
            ++groups;
            hold += cut.rows[i][BombardmentCutIn::DURATION];
        }
    EXPECT_EQ(groups, 54);
    EXPECT_EQ(hold, 22490);
    // The gun's cells, column by column; setRow takes the duration first.
    const int* row8 = cut.rows[8];
    EXPECT_EQ(row8[BombardmentCutIn::SOURCE_X], 100);
    EXPECT_EQ(row8[BombardmentCutIn::SOURCE_Y], 0);
    EXPECT_EQ(cut.rows[7][BombardmentCutIn::SOURCE_Y], 320);
    EXPECT_EQ(cut.rows[9][BombardmentCutIn::SOUND], 123);
    EXPECT_EQ(cut.rows[9][BombardmentCutIn::DURATION], 100);
    cut.setRow(100, 20, 0, 0, 0, 0, 0, 1, 1, 0, 5, 5, 0);  // outside the table: ignored
    cut.setRow(-1, 20, 0, 0, 0, 0, 0, 1, 1, 0, 5, 5, 0);
    EXPECT_EQ(cut.rows[99][BombardmentCutIn::DURATION], 0);
    EXPECT_EQ(stage.layer(20).key, -2);
    EXPECT_EQ(stage.layer(21).key, 18);
    EXPECT_EQ(stage.layer(22).key, 144);
    EXPECT_EQ(stage.layer(21).image.pixel(5, 5), 18);
    EXPECT_TRUE(stage.layer(22).shown);
}

// Every field of the 55 rows against fixtures/bombardment_rows.txt, which
// gives them in the order of its header line.
TEST(BombardmentTable, EveryRowAsTheFixtureGivesIt)
{
    LayerStage stage;
    BombardmentCutIn cut;
    VrLayerViewHandle view("layerView");
    cut.setUp(view);
    using F = BombardmentCutIn;
    const F::Field order[] = {F::LAYER,    F::SPRITE, F::DEST_X, F::DEST_Y,   F::SOURCE_X, F::SOURCE_Y,
                              F::WIDTH,    F::HEIGHT, F::KEYED,  F::DURATION, F::SOUND,    F::EFFECT};
    const char* const names[] = {"layer",  "sprite", "destX", "destY",    "sourceX", "sourceY",
                                 "width",  "height", "keyed", "duration", "sound",   "effect"};
    std::ifstream fixture(vrtest::chapterFixtures() + "/bombardment_rows.txt");
    ASSERT_TRUE(fixture.is_open());
    int rows = 0;
    for (std::string line; std::getline(fixture, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        int row = -1;
        fields >> row;
        ASSERT_EQ(row, rows) << line;
        for (int i = 0; i < 12; ++i) {
            int value = 0;
            ASSERT_TRUE(fields >> value) << line;
            EXPECT_EQ(cut.rows[row][order[i]], value) << "row " << row << " " << names[i];
        }
        ++rows;
    }
    EXPECT_EQ(rows, 55);
    EXPECT_EQ(cut.rowCount, rows);
}

struct Sample {
    DWORD tick;
    int b20, b21;
};

struct Probe {
    VrLayerViewport* view;
    std::atomic<bool> stop{false};
    std::vector<Sample> samples;
    HANDLE thread = nullptr;

    // The sampling thread stopped and waited for; when the probe goes, if
    // the test has not done it (a play that threw).
    void finish()
    {
        stop = true;
        if (thread != nullptr) {
            WaitForSingleObject(thread, INFINITE);
            CloseHandle(thread);
            thread = nullptr;
        }
    }
    ~Probe() { finish(); }
};

DWORD probeMain(LPVOID argument)
{
    auto* p = static_cast<Probe*>(argument);
    while (!p->stop) {
        p->view->viewLock.enter();
        p->samples.push_back({GetTickCount(), p->view->layers[20].brightness, p->view->layers[21].brightness});
        p->view->viewLock.leave();
        Sleep(5);
    }
    return 0;
}

TEST(Bombardment, SoundsAndBrightnessAtTheirTimesThenTheWindowHides)
{
    // Written by the resident's answer until the stage's rig forgets it.
    std::vector<std::pair<int, DWORD>> sounds;
    LayerStage stage;
    ResidentAnswer se;
    se.action = [&sounds](VrScenario& c) { sounds.push_back({static_cast<int>(*c.intRegs.item(5)), GetTickCount()}); };
    RecordingResident::setDefault("takePlaySE", se);

    Probe probe;
    probe.view = &stage.view();
    probe.thread = CreateThread(nullptr, 0, &probeMain, &probe, 0, nullptr);
    BombardmentCutIn cut;
    cut.play(stage.context());
    const DWORD end = GetTickCount();
    probe.finish();

    // Each group's sound at the group's start, counted from the first.
    ASSERT_EQ(sounds.size(), 9u);
    const DWORD t0 = sounds[0].second;
    const std::vector<std::pair<int, DWORD>> expected = {
        {122, 0},    {84, 6000},   {84, 6315},   {84, 6630},   {84, 6945},
        {123, 7890}, {80, 10790},  {74, 14490},  {115, 16490}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sounds[i].first, expected[i].first) << i;
        EXPECT_EQ(sounds[i].second - t0, expected[i].second) << i;
    }

    auto at = [&](DWORD ms) {
        Sample last{0, -1, -1};
        for (const Sample& s : probe.samples)
            if (s.tick - t0 <= ms)
                last = s;
        return last;
    };
    EXPECT_LT(at(7).b20, 20);     // black at once, then fading in over 250 ms
    EXPECT_EQ(at(300).b20, 100);
    EXPECT_EQ(at(14500).b21, 200);  // the effect layer white with sound 74
    EXPECT_GE(at(16495).b20, 198);  // the background white with sound 115 ...
    const int half = at(17490).b20;
    EXPECT_GT(half, 130);           // ... back to normal over about two seconds
    EXPECT_LT(half, 170);
    EXPECT_EQ(at(18480).b20, 100);
    EXPECT_EQ(at(20495).b20 > 0 && at(20495).b20 < 100, true);  // fading to black from 20490
    EXPECT_EQ(at(20800).b20, 0);
    // 22.49 s in all, then the window is hidden and 20 and 22 are free.
    EXPECT_EQ(end - t0, 22490u);
    EXPECT_EQ(GetWindowLongA(stage.view().handle, GWL_STYLE) & WS_VISIBLE, 0);
    EXPECT_FALSE(stage.used(20));
    EXPECT_FALSE(stage.used(22));
    EXPECT_TRUE(stage.used(21));
}

} // namespace
