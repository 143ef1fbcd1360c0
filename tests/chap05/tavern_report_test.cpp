// The final scenario's opening at the tavern: slot 2's report by the
// chapter-2 flags and its hand-over to slot 3's map display, and slot 4's
// night of the theft.
#include <gtest/gtest.h>

#include "chap05_cases.h"

namespace {

using vrtest::SceneCase;

// Builds slot 2's expected trace: three opening pages, then `variant` (the report's own pages, if
// any), then the shared close that sets flags 16000 and 16002, starts scenario 5300, writes
// progress 6000 and hands over to slot 3 with mapShow 78 0 3 1 0.
std::string report(const char* variant)
{
    return std::string(R"(
        mapJump 38 258
        page hero 1
        page hero 1
        page tavernMaster 1
)") + variant + R"(
        anyOrder 4: tavernMaster 2, hero 2
        set 16000=1
        set 16002=1
        startScenario 5300
        set 701=6000
        set 10529=1
        mapJump 38 254
        mapShow 78 0 3 1 0 0 0 2
)";
}

const std::string kOnePage = report("page hero 1");
const std::string kTwoPages = report("page hero 1\npage hero 1");
const std::string kNoPage = report("");

// Each case gives a name, scripted answers (none needed here), the registers set before the run
// and the expected trace; 11111 or 11110 at 2 drops the report page, and 11110 set alone gives the
// two-page third report.
const SceneCase kReport[] = {
    {"11111 set: the first report", "", "11111=1 11110=1", kOnePage.c_str()},
    {"both clear: the second", "", "", kOnePage.c_str()},
    {"11110 set, 11111 clear: the third, two pages", "", "11110=1", kTwoPages.c_str()},
    {"11111 at 2 with 11110 set: none", "", "11111=2 11110=1", kNoPage.c_str()},
    {"11110 at 2: none", "", "11110=2", kNoPage.c_str()},
};

// In the aborted case the first eventHitret answers 0 and sets 650, REG_ABORT, to 2, so the trace
// ends after the first page and neither the item subtraction nor flags 262 and 16003 are reached.
const SceneCase kNight[] = {
    {"the theft", "", "", R"(
        playMidi 108 0
        page hero 1
        stopMidi -1
        mapJump 38 259
        s038so001 87
        page hero 1
        stopMidi 0
        page soundEffect 1
        page soundEffect 1
        playMidi 9 0
        s038so001 211
        mapJump 38 269
        page hero 1
        mapJump 38 212
        page officer 1
        page hero 1
        page officer 1
        page hero 1
        page officer 1
        page hero 1
        page officer 1
        mapJump 38 213
        page hero 1
        mapJump 38 214
        page hero 1
        page hero 1
        subItem 104 4
        set 262=1
        set 701=6002
        set 16003=1
        mapJump 38 260
    )"},
    {"aborted by the time slot 4's page is shown: nothing is taken", "eventHitret 0 {650=2}", "", R"(
        playMidi 108 0
        page hero 1
    )"},
};

} // namespace

TEST(Chap05TavernReport, Slot2TheReportByTheChapterTwoFlags)
{
    vrtest::expectCases(c5scene60_02, kReport, chap05test::kForm);
}

// The first and second report are one page each; their texts differ.
TEST(Chap05TavernReport, TheFirstAndSecondReportsSayDifferentThings)
{
    // Runs slot 2 with 11111 at the given value and collects the fifth string argument of each
    // takeCharaTalkMess call; index 3 is the fourth page, the first after hero, hero and
    // tavernMaster, which is the report page in the one-page traces, and at() throws if there are
    // fewer.
    auto reportLine = [](int flag11111) {
        vrtest::SceneRig rig;
        rig.reg(11111) = flag11111;
        const auto run = rig.run(c5scene60_02, vrtest::TraceForm{});
        std::vector<std::string> lines;
        for (const auto& call : run.calls)
            if (call.name == "takeCharaTalkMess")
                lines.push_back(call.strArgs.at(4));
        return lines.at(3);
    };
    EXPECT_NE(reportLine(1), reportLine(0));
}

TEST(Chap05TavernReport, Slot4TheNightOfTheTheft) { vrtest::expectCases(c5scene60_04, kNight, chap05test::kForm); }
