// Every scene a chapter-1 launcher slot names, and the opening scene: with
// REG_ABORT set each returns at once (but the opening, which plays whatever
// that register holds, and the few whose callers test the register for
// them), and without a resident each runs to its end.
// Sub-scenes without a slot of their own are swept by the tests of the
// scenes that call them.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "chap01.h"
#include "frame/launcher.h"
#include "scene_trace.h"
#include "scenes.h"

namespace {

// Scenes that make no abort test on entry: their callers test the register
// just before running them, and their own tests show what they play.
const std::set<VrSceneFunction> kCallerTestsAbort{c1scene12_18, c1scene12_19, c1scene14_05};

// The names live as long as the test program: NamedScene keeps a pointer.
std::vector<vrtest::NamedScene> everySlotScene(bool withCallerTested = true)
{
    static std::deque<std::string> names;
    std::vector<vrtest::NamedScene> scenes;
    std::set<VrSceneFunction> seen;
    for (int scenario = 1; scenario <= 14; ++scenario) {
        const vrkit::VrLauncher* launcher = c1launcher(scenario);
        if (!launcher)
            continue;
        for (std::size_t slot = 0; slot < launcher->slots.size(); ++slot) {
            const VrSceneFunction scene = launcher->slots[slot].scene;
            if (!scene || !seen.insert(scene).second || (!withCallerTested && kCallerTestsAbort.count(scene)))
                continue;
            names.push_back("scenario " + std::to_string(scenario) + " slot " + std::to_string(slot + 1));
            scenes.push_back({names.back().c_str(), scene});
        }
    }
    return scenes;
}

} // namespace

TEST(Chap01Sweeps, EverySlotSceneReturnsAtOnceWhenAborted)
{
    EXPECT_TRUE(vrtest::abortSweep(everySlotScene(false)));
}

TEST(Chap01Sweeps, EverySlotSceneAndTheOpeningRunWithoutAResident)
{
    auto scenes = everySlotScene();
    scenes.push_back({"c1scene81_01", c1scene81_01});
    EXPECT_TRUE(vrtest::noResidentSweep(scenes));
}
