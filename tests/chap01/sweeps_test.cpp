// Every scene a chapter-1 launcher slot names, and the opening scene: with
// REG_ABORT set each returns at once (but the few that test no abort code),
// and without a resident each runs to its end. Sub-scenes without a slot of their own are swept by the tests of
// the scenes that call them.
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

// The names live as long as the test program: NamedScene keeps a pointer.
std::vector<vrtest::NamedScene> everySlotScene()
{
    static std::deque<std::string> names;
    std::vector<vrtest::NamedScene> scenes{{"c1scene81_01", c1scene81_01}};
    std::set<VrSceneFunction> seen{c1scene81_01};
    for (int scenario = 1; scenario <= 14; ++scenario) {
        const vrkit::VrLauncher* launcher = c1launcher(scenario);
        if (!launcher)
            continue;
        for (std::size_t slot = 0; slot < launcher->slots.size(); ++slot) {
            const VrSceneFunction scene = launcher->slots[slot].scene;
            if (!scene || !seen.insert(scene).second)
                continue;
            names.push_back("scenario " + std::to_string(scenario) + " slot " + std::to_string(slot + 1));
            scenes.push_back({names.back().c_str(), scene});
        }
    }
    return scenes;
}

// The scenes that play whatever REG_ABORT holds: the opening, and three
// scenes whose callers test it just before running them.
bool testsNoAbort(VrSceneFunction scene)
{
    return scene == c1scene81_01 || scene == c1scene12_18 || scene == c1scene12_19 || scene == c1scene14_05;
}

} // namespace

TEST(Chap01Sweeps, EverySlotSceneReturnsAtOnceWhenAborted)
{
    std::vector<vrtest::NamedScene> scenes;
    for (const vrtest::NamedScene& s : everySlotScene())
        if (!testsNoAbort(s.scene))
            scenes.push_back(s);
    EXPECT_TRUE(vrtest::abortSweep(scenes));
}

TEST(Chap01Sweeps, EverySlotSceneRunsWithoutAResident)
{
    EXPECT_TRUE(vrtest::noResidentSweep(everySlotScene()));
}
