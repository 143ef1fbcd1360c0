// The endings' message-window routines on a headless "layerView": which
// layers hideMessageWindow takes away for each REG_MESSAGE_WINDOW value,
// where resetSmallMessageWindow puts the small window, and where both sit
// in every ending's closing (after the step kept before the last picture,
// and after the step kept behind it).
#include <gtest/gtest.h>

#include <vector>

#include "chap05_cases.h"
#include "endings.h"
#include "frame/kit.h"
#include "layer_stage.h"

using vrtest::RecordingResident;
using vrtest::ResidentAnswer;

namespace {

// Layers 11 to 15 set up as the event view leaves them: the large window
// (11 to 13) and the small one (14, 15) shown on screen.
void showWindows(chap05test::LayerStage& stage)
{
    for (int layer = 11; layer <= 15; ++layer) {
        stage.view().setLayer(layer, 460, 110, 0, 0, 460, 110, 90, 360, 460, 110, 0, 0, -2, 16, -1, 0);
        stage.view().showLayer(layer, 255, 16);
    }
}

std::vector<int> shownOf(chap05test::LayerStage& stage)
{
    std::vector<int> shown;
    for (int layer = 11; layer <= 15; ++layer)
        if (stage.layer(layer).shown != 0)
            shown.push_back(layer);
    return shown;
}

} // namespace

TEST(Chap05EndingWindows, HideMessageWindowTakesTheWindowTheRegisterNames)
{
    struct Case {
        LONG window;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {1, {14, 15}},
        {2, {11, 12, 13}},
        {0, {11, 12, 13, 14, 15}},
        {3, {11, 12, 13, 14, 15}},
        {-1, {11, 12, 13, 14, 15}},
    };
    for (const Case& k : cases) {
        chap05test::LayerStage stage;
        showWindows(stage);
        stage.rig.reg(REG_MESSAGE_WINDOW) = k.window;
        hideMessageWindow(stage.context());
        EXPECT_EQ(shownOf(stage), k.shown) << k.window;
        EXPECT_EQ(stage.rig.reg(REG_MESSAGE_WINDOW), 0) << k.window;
        EXPECT_EQ(stage.view().drawCount, 0) << "the grouped update is closed";
    }
}

TEST(Chap05EndingWindows, WithoutALayerViewTheRegisterStillGoesToZero)
{
    vrtest::SceneRig rig;
    rig.reg(REG_MESSAGE_WINDOW) = 1;
    hideMessageWindow(rig.context());
    resetSmallMessageWindow(rig.context());
    EXPECT_EQ(rig.reg(REG_MESSAGE_WINDOW), 0);
}

TEST(Chap05EndingWindows, ResetSmallMessageWindowRestsItRightOfTheView)
{
    chap05test::LayerStage stage;
    showWindows(stage);
    stage.rig.reg(REG_MESSAGE_WINDOW) = 2;
    hideMessageWindow(stage.context());
    resetSmallMessageWindow(stage.context());
    for (int layer : {14, 15}) {
        EXPECT_EQ(stage.layer(layer).rect.left, 644) << layer;
        EXPECT_EQ(stage.layer(layer).rect.top, 368) << layer;
        EXPECT_EQ(stage.layer(layer).rect.right - stage.layer(layer).rect.left, 460) << "its size kept";
        EXPECT_NE(stage.layer(layer).shown, 0) << layer;
    }
    EXPECT_EQ(stage.layer(11).rect.left, 90) << "the large window stays";
    EXPECT_EQ(stage.rig.reg(REG_MESSAGE_WINDOW), 0) << "not written";
    EXPECT_EQ(stage.view().drawCount, 0);

    // Layers not in use: nothing is moved or shown, the update still closes.
    chap05test::LayerStage bare;
    resetSmallMessageWindow(bare.context());
    EXPECT_FALSE(bare.used(14));
    EXPECT_FALSE(bare.used(15));
    EXPECT_EQ(bare.view().drawCount, 0);
}

// Each ending's closing: the large window that the resident brought up
// during the step kept before the last picture is gone when that picture
// comes, the small one is still where it was at the step kept after it,
// and rests right of the view once the ending returns.
TEST(Chap05EndingWindows, EveryEndingClosesTheWindowsAroundItsLastPicture)
{
    struct Ending {
        VrSceneFunction scene;
        const char* stepExport;
        int stepBefore;
    };
    const Ending endings[] = {
        {c5scene71_01, "sed_ket01", 1},  {c5scene72_01, "sed_rin01", 7},  {c5scene73_01, "sed_lyk01", 10},
        {c5scene74_01, "sed_shr01", 7},  {c5scene75_01, "sed_spc01", 15}, {c5scene76_01, "sed_pop01", 21},
        {c5scene77_01, "sed_eri01", 7},  {c5scene78_01, "sed_rio01", 11}, {c5scene79_01, "sed_jan01", 21},
        {c5scene80_01, "sed_ell01", 34},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.stepExport);
        chap05test::LayerStage stage;
        showWindows(stage);
        struct Seen {
            LONG window;
            std::vector<int> shown;
            LONG smallX;
        };
        std::vector<Seen> atPicture, atStep;
        bool beforeLast = false;
        ResidentAnswer step;
        step.action = [&](VrScenario& c) {
            if (vrkit::reg(&c, 5) == e.stepBefore)
                beforeLast = true;
            if (beforeLast) {
                atStep.push_back({vrkit::reg(&c, REG_MESSAGE_WINDOW), shownOf(stage), stage.layer(14).rect.left});
                vrkit::reg(&c, REG_MESSAGE_WINDOW) = 1;  // the talk window came up
            }
        };
        RecordingResident::setDefault(e.stepExport, step);
        ResidentAnswer picture;
        picture.action = [&](VrScenario& c) {
            atPicture.push_back({vrkit::reg(&c, REG_MESSAGE_WINDOW), shownOf(stage), stage.layer(14).rect.left});
        };
        RecordingResident::setDefault("takeDrawED", picture);
        e.scene(stage.context());
        RecordingResident::reset();

        ASSERT_FALSE(atPicture.empty());
        EXPECT_EQ(atPicture.back().window, 0);
        EXPECT_EQ(atPicture.back().shown, (std::vector<int>{14, 15}));
        ASSERT_EQ(atStep.size(), 2u);  // the two steps kept
        EXPECT_EQ(atStep[1].window, 0);
        EXPECT_EQ(atStep[1].smallX, 90) << "not reset before the second step";
        EXPECT_EQ(stage.layer(14).rect.left, 644);
        EXPECT_EQ(stage.layer(15).rect.top, 368);
    }
}
