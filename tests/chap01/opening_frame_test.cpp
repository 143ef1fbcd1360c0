// Chap01Opening around the opening scene, on the frame's test main view: it
// starts the update thread, takes its own input event, plays the scene
// while that event is taken, finishes the input, then opens the status view
// and names the chapter's entrance.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../frame/frame_test_support.h"
#include "../frame/map_view_fixture.h"
#include "chap01.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrSceneContext.h"

using vrtest::RecordingResident;

namespace {

// What the view says while a resident export runs: the taken event's kind
// and whether it is still taken (finishInput not yet run).
struct InputSeen {
    LONG kind = 0;
    LONG taken = -1;
};

class Chap01OpeningFrameTest : public frametest::MapViewTest {
protected:
    void SetUp() override
    {
        MapViewTest::SetUp();
        hero(0, 20, 20);
    }
    // Every call of `name` notes what the view says.
    void watch(const std::string& name, std::vector<InputSeen>& seen)
    {
        RecordingResident::setDefault(name, frametest::doing([this, &seen](VrScenario&) {
            VrHeld held(view->lock);
            seen.push_back({view->pendingInput.kind, view->inputTaken});
        }));
    }
};

} // namespace

TEST_F(Chap01OpeningFrameTest, TheOpeningRunsBetweenItsEventAndFinishInputThenNamesTheEntrance)
{
    std::vector<InputSeen> atPages, atStatusView;
    watch("takeEventHitret", atPages);
    watch("createStatusView", atStatusView);
    reg(REG_ABORT) = 2;  // the opening tests no abort code
    context()->userWords[3] = 9;
    sceneContext = nullptr;
    Chap01Opening(context());
    EXPECT_EQ(sceneContext, context());
    EXPECT_EQ(reg(213), 9);
    // Every one of the opening scene's 141 pages while its event is taken.
    ASSERT_EQ(atPages.size(), 141u);
    for (const InputSeen& s : atPages) {
        EXPECT_EQ(s.kind, 28935);
        EXPECT_EQ(s.taken, 1);
    }
    // The status view once the input is finished, after the scene.
    ASSERT_EQ(atStatusView.size(), 1u);
    EXPECT_EQ(atStatusView[0].taken, 0);
    const auto names = frametest::names();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
              (std::vector<std::string>{"createStatusView", "updateStatusViewAll"}));
    EXPECT_STREQ(context()->nextFunctionName.text(), "Chap01Entrance");
    EXPECT_STREQ(context()->nextLibraryName.text(), "dll\\Chap01.dll");
}
