// prepareStaffRoll on a headless "layerView": the view shown with layers 0
// and 2 cleared, "layerViewStatus" hidden, and nothing left in the context
// (the roll itself makes its print area and its CD player).
#include <gtest/gtest.h>

#include "chap05.h"
#include "layer_stage.h"
#include "platform/user.h"
#include "vr/VrScenario.h"
#include "vr/VrScenarioObjects.h"

namespace {

bool shown(VrWindow* w) { return (GetWindowLongA(w->handle, GWL_STYLE) & WS_VISIBLE) != 0; }

TEST(PrepareStaffRoll, ShowsTheViewClearsLayersZeroAndTwoAndMakesNoObject)
{
    chap05test::LayerStage stage;
    for (int layer = 0; layer <= 2; ++layer)
        stage.view().setLayer(layer, 8, 8, 0, 0, 8, 8, 0, 0, 8, 8, 0, 0, -2, 16, -1, 0);
    ShowWindow(stage.view().handle, SW_HIDE);

    prepareStaffRoll(stage.context());

    EXPECT_TRUE(shown(&stage.view()));
    EXPECT_FALSE(shown(stage.status()));
    EXPECT_FALSE(stage.used(0));
    EXPECT_TRUE(stage.used(1));
    EXPECT_FALSE(stage.used(2));
    EXPECT_EQ(stage.context()->findObject("EndPass.Aria", OBJECT_KIND_PRINT_AREA), nullptr);
}

} // namespace
