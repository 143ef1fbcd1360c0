// Every chapter-2 scene returns at once with REG_ABORT set and runs to its
// end without a resident: every scene and one-command scene a launcher slot
// names, and the sub-scenes that only other scenes run.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "chap02.h"
#include "chap02_cases.h"
#include "frame/launcher.h"

namespace {

// The sub-scenes no launcher slot names, a block for each group of
// scenario scenes.
const std::vector<vrtest::NamedScene> kSubScenes = {
    // Scenarios 15, 16 and 17
    {"c2scene15_12a", c2scene15_12a},
    {"c2scene16_17a", c2scene16_17a},
    {"c2scene16_19a", c2scene16_19a},
    {"c2scene17_19a", c2scene17_19a},
    // Scenarios 18, 19 and 20
    {"c2scene19_10a", c2scene19_10a},
    {"c2scene19_10b", c2scene19_10b},
    {"c2scene19_14a", c2scene19_14a},
    {"c2scene20_17a", c2scene20_17a},
    {"c2scene20_22a", c2scene20_22a},
    // Scenarios 22, 23 and 32
    {"c2scene22_10a", c2scene22_10a},
    {"c2scene22_10b", c2scene22_10b},
    {"c2scene32_10a", c2scene32_10a},
};

// Every scene of the chapter's sixteen launchers, each once, then the
// sub-scenes. The names live as long as the test program: NamedScene keeps
// a pointer.
std::vector<vrtest::NamedScene> everyScene()
{
    static std::deque<std::string> names;
    std::vector<vrtest::NamedScene> scenes;
    std::set<VrSceneFunction> seen;
    for (int scenario = 10; scenario <= 68; ++scenario) {
        const vrkit::VrLauncher* launcher = c2launcher(scenario);
        if (launcher == nullptr)
            continue;
        for (std::size_t slot = 0; slot < launcher->slots.size(); ++slot) {
            const VrSceneFunction scene = launcher->slots[slot].scene;
            if (scene == nullptr || !seen.insert(scene).second)
                continue;
            names.push_back("scenario " + std::to_string(scenario) + " slot " + std::to_string(slot + 1));
            scenes.push_back({names.back().c_str(), scene});
        }
    }
    for (const vrtest::NamedScene& s : kSubScenes)
        if (seen.insert(s.scene).second)
            scenes.push_back(s);
    return scenes;
}

} // namespace

TEST(Chap02Sweeps, EverySceneReturnsAtOnceWhenAborted)
{
    EXPECT_TRUE(vrtest::abortSweep(everyScene()));
}

TEST(Chap02Sweeps, EverySceneRunsWithoutAResident)
{
    EXPECT_TRUE(vrtest::noResidentSweep(everyScene()));
}
