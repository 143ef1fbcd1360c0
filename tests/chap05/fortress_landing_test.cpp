// The landing on the fortress (slot 39) and the way in (39a): the leave
// taken of the aircraft builder by whoever the pick gives, the registers
// written after the last jump on place 117, then the antagonist's voice
// inside with 31's longer answer in both picks and the default pages.
#include <gtest/gtest.h>

#include <string>

#include "chap05_cases.h"

namespace {

using vrtest::SceneCase;

constexpr char kFortressPick[] = "chrRnd 21 23 24 25 26 27 28 29 30 31";

// 39a with the pages after its two picks.
std::string inside(const char* first, const char* second)
{
    return std::string(R"(
        playMidi 13 0
        mapJump 118 1
        page hero 1
)") + kFortressPick + "\n" + first + R"(
        page 38 1
        page antagonist 1
        mapJump 118 2
        page hero 1
        page antagonist 1
        page antagonist 1
        page antagonist 1
        page antagonist 1
)" + kFortressPick + "\n" + second + R"(
        page 38 1
        page antagonist 1
        page hero 1
        page antagonist 1
        page 38 1
        set 16020=1
        mapJump 118 32
)";
}

// The registers slot 39 writes after its last jump (in register order, as
// the trace gives writes made between two calls).
constexpr char kWrites[] = R"(
        set 48=1
        set 701=6028
        set 16018=1
)";

// Slot 39 with the pages after its pick, the writes, then 39a.
std::string landing(const char* leave, const std::string& then, const char* writes = kWrites)
{
    return std::string(R"(
        playMidi 10 0
        page aircraftBuilder 1
        page hero 1
        mapJump 117 1
        page aircraftBuilder 2
)") + kFortressPick + "\n" + leave + R"(
        mapJump 117 2
        page hero 1
        page 38 1
        mapJump 117 3
        page hero 1
        page 38 1
        mapJump 117 4
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        mapJump 117 5
)" + writes + then;
}

const std::string kInside21And25 = inside("page 21 1", "page 25 1");
const std::string kInside31 = inside("page 31 1\npage hero 1\npage 31 1", "page 31 1\npage hero 1\npage 31 1");
const std::string kInsideNoOne = inside("page 37 1", "page hero 1");
const std::string kInside30And23 = inside("page 30 1", "page 23 1");

const std::string kLanding21 = landing("page 21 1", inside("page 24 1", "page 26 1"));
const std::string kLanding31 = landing("page 31 1", kInside31);
const std::string kLandingNoOne = landing("page hero 1\npage 37 1", kInsideNoOne);
// 27, 28 and 29 each once in each of the three picks.
const std::string kLanding27 = landing("page 27 1", inside("page 28 1", "page 29 1"));
const std::string kLanding28 = landing("page 28 1", inside("page 29 1", "page 27 1"));
const std::string kLanding29 = landing("page 29 1", inside("page 27 1", "page 28 1"));

// A second run: the registers hold their values already, so no write shows.
const std::string kLandingAgain = landing("page 21 1", inside("page 24 1", "page 26 1"), "");
// REG_ABORT set by the last jump's place: 39 still writes its registers,
// and 39a's own abort test stops it.
const std::string kAbortedAtTheDoor = landing("page 25 1", "");

const SceneCase kLandingCases[] = {
    {"21 takes leave; 24 and 26 answer inside", "chrRnd 21 24 26", "", kLanding21.c_str()},
    {"31 takes leave, then her longer answers inside", "chrRnd 31 31 31", "", kLanding31.c_str()},
    {"27 takes leave; 28 and 29 answer inside", "chrRnd 27 28 29", "", kLanding27.c_str()},
    {"28 takes leave; 29 and 27 answer inside", "chrRnd 28 29 27", "", kLanding28.c_str()},
    {"29 takes leave; 27 and 28 answer inside", "chrRnd 29 27 28", "", kLanding29.c_str()},
    {"no one from the list: the hero and character 37 take leave; 37, then the hero, inside",
     "chrRnd noBranch noBranch noBranch", "", kLandingNoOne.c_str()},
    {"the map music restore set already, and the registers written again the same", "chrRnd 21 24 26",
     "48=1 16018=1 701=6028", kLandingAgain.c_str()},
    {"REG_ABORT set at the last jump: the registers, but not the way in", "chrRnd 25; s117so001 0 0 0 0 0 {650=1}",
     "", kAbortedAtTheDoor.c_str()},
    {"aborted on entry: nothing, not even the way in", "", "650=3", ""},
};

const SceneCase kInsideCases[] = {
    {"21 and 25 answer", "chrRnd 21 25", "", kInside21And25.c_str()},
    {"30 and 23 answer", "chrRnd 30 23", "", kInside30And23.c_str()},
    {"31 in both picks: a page of the hero between two of hers", "chrRnd 31 31", "", kInside31.c_str()},
    {"no one from the list: character 37, then the hero", "chrRnd noBranch noBranch", "", kInsideNoOne.c_str()},
    {"aborted on entry", "", "650=1", ""},
};

} // namespace

TEST(Chap05FortressLandingScenes, c5scene60_39)
{
    vrtest::expectCases(c5scene60_39, kLandingCases, chap05test::kForm);
}

TEST(Chap05FortressLandingScenes, c5scene60_39a)
{
    vrtest::expectCases(c5scene60_39a, kInsideCases, chap05test::kForm);
}
