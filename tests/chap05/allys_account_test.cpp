// Character 38's account (slot 14): played once, after flag 15301, with
// four picks, character 28's remark by her in-party register and flag
// 11303, and the scene's close.
#include <gtest/gtest.h>

#include "chap05_cases.h"

namespace {

using vrtest::SceneCase;

// The account with its four picks' pages and character 28's remark.
std::string account(const char* first, const char* second, const char* remark, const char* third,
                    const char* fourth)
{
    // Splices five fragments into a fixed trace: each pick's pages go after its chrRnd, and
    // character 28's remark goes just before the third chrRnd. The offered list here includes 26.
    // The trace ends by setting 701 to 6012 and 16008 to 1 before mapJump 211 10.
    return std::string(R"(
        playMidi 6 0
        page 38 1
        page hero 1
        page 38 1
        page 38 1
        drawEV 650 1 1
        page 38 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
)") + first + R"(
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
)" + second + R"(
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        page 38 1
        page 38 1
        drawEV 660 1 1
        page 38 1
        page 38 1
)" + remark + R"(
        chrRnd 21 23 24 25 26 27 28 29 30 31
)" + third + R"(
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        page 38 1
        page 38 1
        clearCG 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
)" + fourth + R"(
        page 38 1
        page 38 1
        page 38 1
        page 38 1
        page 38 1
        page 37 1
        page hero 1
        page 38 1
        clearDestination
        set 701=6012
        set 16008=1
        mapJump 211 10
)";
}

const std::string kCompanions = account("page 25 1", "page 21 1", "", "page 29 1", "page 23 1");
// noBranch answers give the hero's page at picks one, two and four, and character 37's page at the
// third.
const std::string kNoOne = account("page hero 1", "page hero 1", "", "page 37 1", "page hero 1");
// 28 at the third pick gives page 37 1, the same as no one. 10028=1 together with 11303=1 gives
// two remark pages.
const std::string kLongBranches = account("page 26 1", "page 26 1\npage hero 1", "page 28 1\npage 28 1", "page 37 1",
                                          "page 31 1\npage hero 1\npage 31 1");
const std::string kShortRemark = account("page 28 1", "page 28 1", "page 28 1", "page 21 1", "page 28 1");
// With 10028 at 2, the remark is empty whatever 11303 holds.
const std::string kNoRemark = account("page 31 1", "page 31 1", "", "page 31 1", "page 30 1");

// The scene plays only with 15301 at 1 and 16008 at neither 1 nor 2. Because the scene itself sets
// 16008 to 1, a second run yields the empty trace.
const SceneCase kCases[] = {
    {"companions answer each pick", "chrRnd 25 21 29 23", "15301=1", kCompanions.c_str()},
    {"no one with the hero", "chrRnd noBranch noBranch noBranch noBranch", "15301=1", kNoOne.c_str()},
    {"26's and 31's longer answers; 28 in the third pick is character 37's page; 28 along with 11303",
     "chrRnd 26 26 28 31", "15301=1 10028=1 11303=1", kLongBranches.c_str()},
    {"28 along without 11303: one remark", "chrRnd 28 28 21 28", "15301=1 10028=1 11303=2", kShortRemark.c_str()},
    {"28 away (mark 2): no remark whatever 11303 holds", "chrRnd 31 31 31 30", "15301=1 10028=2 11303=1",
     kNoRemark.c_str()},
    {"before the bombardment: nothing", "", "15301=0", ""},
    {"15301 at 2: nothing", "", "15301=2", ""},
    {"played already: nothing", "", "15301=1 16008=1", ""},
    {"16008 at 2: nothing", "", "15301=1 16008=2", ""},
};

} // namespace

// Slot 14 is c5scene60_14, checked under chapter 5's kForm.
TEST(Chap05AllysAccount, Slot14) { vrtest::expectCases(c5scene60_14, kCases, chap05test::kForm); }
