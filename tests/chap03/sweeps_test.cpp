// Every chapter-3 scene returns at once with REG_ABORT set and runs to its
// end without a resident: every scene of the chapter, and every scene and
// one-command scene a launcher slot names.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "chap03.h"
#include "chap03_cases.h"
#include "frame/launcher.h"

namespace {

// Every scene function of the chapter, a block for each group of scenarios.
const std::vector<vrtest::NamedScene> kScenes = {
    // Scenario 21, side scenarios 54, 62, 63 and 64
    {"c3scene21_01", c3scene21_01},
    {"c3scene21_02", c3scene21_02},
    {"c3scene21_03", c3scene21_03},
    {"c3scene21_05", c3scene21_05},
    {"c3scene21_07", c3scene21_07},
    {"c3scene21_09", c3scene21_09},
    {"c3scene21_10", c3scene21_10},
    {"c3scene21_12", c3scene21_12},
    {"c3scene21_14", c3scene21_14},
    {"c3scene21_15", c3scene21_15},
    {"c3scene21_17", c3scene21_17},
    {"c3scene21_19", c3scene21_19},
    {"c3scene21_22", c3scene21_22},
    {"c3scene21_24", c3scene21_24},
    {"c3scene21_24a", c3scene21_24a},
    {"c3scene21_26", c3scene21_26},
    {"c3scene54_02", c3scene54_02},
    {"c3scene54_04", c3scene54_04},
    {"c3scene54_06", c3scene54_06},
    {"c3scene62_01", c3scene62_01},
    {"c3scene62_04", c3scene62_04},
    {"c3scene63_03", c3scene63_03},
    {"c3scene63_07", c3scene63_07},
    {"c3scene64_02", c3scene64_02},
    {"c3scene64_03", c3scene64_03},
    {"c3scene64_05", c3scene64_05},
    {"c3scene64_06", c3scene64_06},
    // Affection scenario 69
    {"c3scene69_01", c3scene69_01},
    {"c3scene69_04", c3scene69_04},
    {"c3scene69_09", c3scene69_09},
    {"c3scene69_11", c3scene69_11},
    {"c3scene69_12", c3scene69_12},
    {"c3scene69_13", c3scene69_13},
    {"c3scene69_14", c3scene69_14},
    {"c3scene69_15", c3scene69_15},
    {"c3scene69_16", c3scene69_16},
    {"c3scene69_17", c3scene69_17},
    {"c3scene69_18", c3scene69_18},
    {"c3scene69_19", c3scene69_19},
    {"c3scene69_20", c3scene69_20},
    {"c3scene69_21", c3scene69_21},
    {"c3scene69_23", c3scene69_23},
    {"c3scene69_29", c3scene69_29},
    {"c3scene69_30", c3scene69_30},
    {"c3scene69_31", c3scene69_31},
    {"c3scene69_32", c3scene69_32},
    {"c3scene69_33", c3scene69_33},
    {"c3scene69_34", c3scene69_34},
    {"c3scene69_35", c3scene69_35},
    {"c3scene69_36", c3scene69_36},
    {"c3scene69_37", c3scene69_37},
    {"c3scene69_38", c3scene69_38},
    {"c3scene69_39", c3scene69_39},
    {"c3scene69_40", c3scene69_40},
    {"c3scene69_41", c3scene69_41},
    {"c3scene69_42", c3scene69_42},
    {"c3scene69_43", c3scene69_43},
    {"c3scene69_44", c3scene69_44},
    {"c3scene69_45", c3scene69_45},
    {"c3scene69_46", c3scene69_46},
    {"c3scene69_47", c3scene69_47},
    {"c3scene69_50", c3scene69_50},
    {"c3scene69_51", c3scene69_51},
    {"c3scene69_53", c3scene69_53},
    {"c3scene69_55", c3scene69_55},
    // Scenarios 24 to 27, side scenario 66
    {"c3scene24_01", c3scene24_01},
    {"c3scene24_02", c3scene24_02},
    {"c3scene24_03", c3scene24_03},
    {"c3scene24_06", c3scene24_06},
    {"c3scene24_08", c3scene24_08},
    {"c3scene24_11", c3scene24_11},
    {"c3scene24_13", c3scene24_13},
    {"c3scene24_15", c3scene24_15},
    {"c3scene24_16", c3scene24_16},
    {"c3scene24_18", c3scene24_18},
    {"c3scene24_20", c3scene24_20},
    {"c3scene24_25", c3scene24_25},
    {"c3scene24_26", c3scene24_26},
    {"c3scene24_27", c3scene24_27},
    {"c3scene24_29", c3scene24_29},
    {"c3scene24_33", c3scene24_33},
    {"c3scene24_35", c3scene24_35},
    {"c3scene24_36", c3scene24_36},
    {"c3scene24_38", c3scene24_38},
    {"c3scene25_01", c3scene25_01},
    {"c3scene25_02", c3scene25_02},
    {"c3scene25_05", c3scene25_05},
    {"c3scene25_06", c3scene25_06},
    {"c3scene25_07", c3scene25_07},
    {"c3scene25_08", c3scene25_08},
    {"c3scene25_09", c3scene25_09},
    {"c3scene25_10", c3scene25_10},
    {"c3scene25_11", c3scene25_11},
    {"c3scene25_12", c3scene25_12},
    {"c3scene25_13", c3scene25_13},
    {"c3scene25_13a", c3scene25_13a},
    {"c3scene25_15", c3scene25_15},
    {"c3scene25_16", c3scene25_16},
    {"c3scene26_01", c3scene26_01},
    {"c3scene26_04", c3scene26_04},
    {"c3scene26_06", c3scene26_06},
    {"c3scene26_07", c3scene26_07},
    {"c3scene27_01", c3scene27_01},
    {"c3scene27_02", c3scene27_02},
    {"c3scene27_03", c3scene27_03},
    {"c3scene27_06", c3scene27_06},
    {"c3scene27_07", c3scene27_07},
    {"c3scene27_07a", c3scene27_07a},
    {"c3scene27_08", c3scene27_08},
    {"c3scene27_10", c3scene27_10},
    {"c3scene27_11", c3scene27_11},
    {"c3scene27_12", c3scene27_12},
    {"c3scene27_12a", c3scene27_12a},
    {"c3scene27_14", c3scene27_14},
    {"c3scene27_16", c3scene27_16},
    {"c3scene66_01", c3scene66_01},
    {"c3scene66_03", c3scene66_03},
    {"c3scene66_04", c3scene66_04},
    {"c3scene66_05", c3scene66_05},
    {"c3scene66_07", c3scene66_07},
    {"c3scene66_09", c3scene66_09},
    {"c3scene66_10", c3scene66_10},
    // Scenarios 28 to 31
    {"c3scene28_01", c3scene28_01},
    {"c3scene28_04", c3scene28_04},
    {"c3scene28_05", c3scene28_05},
    {"c3scene28_06", c3scene28_06},
    {"c3scene28_07", c3scene28_07},
    {"c3scene28_09", c3scene28_09},
    {"c3scene28_11", c3scene28_11},
    {"c3scene28_13", c3scene28_13},
    {"c3scene28_15", c3scene28_15},
    {"c3scene29_02", c3scene29_02},
    {"c3scene29_05", c3scene29_05},
    {"c3scene30_03", c3scene30_03},
    {"c3scene30_05", c3scene30_05},
    {"c3scene30_06", c3scene30_06},
    {"c3scene30_07", c3scene30_07},
    {"c3scene30_09", c3scene30_09},
    {"c3scene30_11", c3scene30_11},
    {"c3scene30_12", c3scene30_12},
    {"c3scene30_15", c3scene30_15},
    {"c3scene30_16", c3scene30_16},
    {"c3scene30_18", c3scene30_18},
    {"c3scene30_19", c3scene30_19},
    {"c3scene30_20", c3scene30_20},
    {"c3scene30_21", c3scene30_21},
    {"c3scene30_22", c3scene30_22},
    {"c3scene30_23", c3scene30_23},
    {"c3scene30_24", c3scene30_24},
    {"c3scene31_01", c3scene31_01},
    {"c3scene31_03", c3scene31_03},
    {"c3scene31_07", c3scene31_07},
    {"c3scene31_08", c3scene31_08},
    {"c3scene31_08a", c3scene31_08a},
    {"c3scene31_11", c3scene31_11},
    // Scenarios 33, 34, 36 and 37
    {"c3scene33_01", c3scene33_01},
    {"c3scene33_07", c3scene33_07},
    {"c3scene33_09", c3scene33_09},
    {"c3scene33_10", c3scene33_10},
    {"c3scene33_12", c3scene33_12},
    {"c3scene33_15", c3scene33_15},
    {"c3scene34_01", c3scene34_01},
    {"c3scene34_02", c3scene34_02},
    {"c3scene34_03", c3scene34_03},
    {"c3scene34_06", c3scene34_06},
    {"c3scene34_07", c3scene34_07},
    {"c3scene34_08", c3scene34_08},
    {"c3scene34_10", c3scene34_10},
    {"c3scene34_11", c3scene34_11},
    {"c3scene34_14", c3scene34_14},
    {"c3scene34_15", c3scene34_15},
    {"c3scene34_16", c3scene34_16},
    {"c3scene34_17", c3scene34_17},
    {"c3scene34_18", c3scene34_18},
    {"c3scene34_19", c3scene34_19},
    {"c3scene34_20", c3scene34_20},
    {"c3scene34_21", c3scene34_21},
    {"c3scene34_22", c3scene34_22},
    {"c3scene34_23", c3scene34_23},
    {"c3scene34_24", c3scene34_24},
    {"c3scene34_26", c3scene34_26},
    {"c3scene34_29", c3scene34_29},
    {"c3scene34_30", c3scene34_30},
    {"c3scene36_01", c3scene36_01},
    {"c3scene36_04", c3scene36_04},
    {"c3scene36_06", c3scene36_06},
    {"c3scene36_07", c3scene36_07},
    {"c3scene36_07a", c3scene36_07a},
    {"c3scene36_10", c3scene36_10},
    {"c3scene37_01", c3scene37_01},
    {"c3scene37_03", c3scene37_03},
    {"c3scene37_03a", c3scene37_03a},
    {"c3scene37_06", c3scene37_06},
    {"c3scene37_07", c3scene37_07},
    {"c3scene37_08", c3scene37_08},
    {"c3scene37_10", c3scene37_10},
    {"c3scene37_11", c3scene37_11},
};

// The chapter's scenes, then what the nineteen launchers' slots name beyond
// them (one-command scenes), each once. The names live as long as the test
// program: NamedScene keeps a pointer.
std::vector<vrtest::NamedScene> everyScene()
{
    // NamedScene holds a pointer to its label, so the labels made for launcher slots are kept in a
    // static deque. Pushing at the back of a deque never moves the strings already in it, so each
    // c_str() taken earlier stays valid while more are added, which a vector's reallocation would
    // not promise. Being static, the store also outlives both the returned vector and the call
    // itself.
    static std::deque<std::string> names;
    // Filled in two passes: the table's scenes first, then the launcher-only scenes, so the sweep
    // runs the table in its own order before any slot-derived entry.
    std::vector<vrtest::NamedScene> scenes;
    // Records every function pointer already placed in the list. Membership is by address, so a
    // function that the table lists twice, that a launcher slot also names, or that several slots
    // name, is swept only once, under the first label it met.
    std::set<VrSceneFunction> seen;
    // The table goes first so its scenes keep their own names; a slot that names one of them later
    // finds it in seen and adds nothing. A duplicate inside the table itself keeps only its first
    // row.
    for (const vrtest::NamedScene& s : kScenes)
        if (seen.insert(s.scene).second)
            scenes.push_back(s);
    // Every number from 21 to 69 is asked for a launcher, not just the scenario numbers the
    // table's blocks name, so a launcher for a number with no listed scene is still swept.
    for (int scenario = 21; scenario <= 69; ++scenario) {
        const vrkit::VrLauncher* launcher = c3launcher(scenario);
        // A null launcher gives nothing for that number and the loop moves on to the next one.
        if (launcher == nullptr)
            continue;
        // Slots are walked by index because the index feeds the label below.
        for (std::size_t slot = 0; slot < launcher->slots.size(); ++slot) {
            const VrSceneFunction scene = launcher->slots[slot].scene;
            // A null scene means the slot names nothing to run. insert().second is false when the
            // function is already in the list, so a slot pointing at c3scene21_01, say, is skipped
            // and the table's label for it stands.
            if (scene == nullptr || !seen.insert(scene).second)
                continue;
            // Labels count slots from one: index 0 of scenario 27 becomes "scenario 27 slot 1",
            // index 2 becomes "scenario 27 slot 3".
            names.push_back("scenario " + std::to_string(scenario) + " slot " + std::to_string(slot + 1));
            // The pointer is taken from the copy just stored in the deque, not from the temporary
            // built on the line above, so it is still valid after this function returns and after
            // later pushes.
            scenes.push_back({names.back().c_str(), scene});
        }
    }
    // Each call rebuilds the list from scratch; only the label pointers point into the shared
    // static store.
    return scenes;
}

} // namespace

// One expectation covers the whole list, so a single scene that does not pass abortSweep fails
// this test as a whole.
TEST(Chap03Sweeps, EverySceneReturnsAtOnceWhenAborted)
{
    // everyScene() is called here and again in the other test, so each sweep gets its own list,
    // built the same way.
    EXPECT_TRUE(vrtest::abortSweep(everyScene()));
}

// Runs the same set of scenes as the abort sweep, table and launcher-only alike, through
// noResidentSweep instead.
TEST(Chap03Sweeps, EverySceneRunsWithoutAResident)
{
    // A false result from the sweep is reported with EXPECT, so the test records the failure and
    // still finishes.
    EXPECT_TRUE(vrtest::noResidentSweep(everyScene()));
}
