// Aboard the aircraft after the night on deck: the fortress seen from the
// controls (26j) and the run under fire (slot 37) with its five reactions
// - the hero alone, character 31 left out of the first pick and answering
// after it, character 23's answer by who else is along - and the close.
#include <gtest/gtest.h>

#include <sstream>

#include "chap05_cases.h"
#include "deck_talk_traces.h"

namespace {

using namespace chap05test;
using vrtest::SceneCase;

// A trace with its map moves left out: what a run with the jumps off shows.
std::string withoutJumps(const std::string& trace)
{
    // Keeps each line that does not contain "mapJump", with a newline added to each kept line. For
    // "\n page hero 1\n mapJump 118 1\n" the result is "\n page hero 1\n": the leading empty line
    // of a raw string survives.
    std::istringstream lines(trace);
    std::string out;
    for (std::string line; std::getline(lines, line);)
        if (line.find("mapJump") == std::string::npos)
            out += line + "\n";
    return out;
}

// The 99=0 case expects the same talk as every run with only the map moves gone.
const std::string kSeenJumpsOff = withoutJumps(kFortressSeen);

const SceneCase kFortressSeenCases[] = {
    {"every run", "", "", kFortressSeen.c_str()},
    {"map jumps off: the same talk", "", "99=0", kSeenJumpsOff.c_str()},
    {"REG_ABORT set: nothing", "", "650=1", ""},
};

// The first pick of the run under fire leaves out 31, and the later picks include her. A scripted
// 31 at the first pick therefore matches no branch.
constexpr char kUnderFireFirstPick[] = "chrRnd 21 23 24 25 26 27 28 29 30\n";
constexpr char kUnderFirePick[] = "chrRnd 21 23 24 25 26 27 28 29 30 31\n";

// 31 is the only one along: the first pick cannot name her.
const std::string kOnly31 = runUnderFire({.first = std::string(kUnderFireFirstPick) + "page 37 1\npage 31 1\npage hero 1",
                                          .second = "page 31 1",
                                          .third = "page 31 1",
                                          .fourth = std::string(kUnderFirePick) + "page 31 1",
                                          .fifth = std::string(kUnderFirePick) +
                                                   "page 31 1\npage hero 1\npage 31 1\npage hero 1\npage 31 1\npage 37 1"});
// Character 23 answers every pick; `along` the pages after her last one.
std::string answers23(const char* along, const char* first31)
{
    // `first31` follows 23's first page and `along` follows her last one. k23With31 and
    // k23With30And31 both give 31 and the hero at the first, while only 10030=1 puts 30's page
    // before 23's at the end. With both 10030 and 10031 at 2, both inserts are empty.
    return runUnderFire({.first = std::string(kUnderFireFirstPick) + "page 23 1\n" + first31,
                         .second = "page 23 1\npage hero 1",
                         .third = "page 23 1",
                         .fourth = std::string(kUnderFirePick) + "page 23 1",
                         .fifth = std::string(kUnderFirePick) + "page 23 1\n" + along});
}
const std::string k23With30And31 = answers23("page 30 1\npage 23 1", "page 31 1\npage hero 1");
const std::string k23With31 = answers23("page 31 1\npage 23 1", "page 31 1\npage hero 1");
const std::string k23Only = answers23("", "");
const std::string k21 = runUnderFire({.first = std::string(kUnderFireFirstPick) + "page 21 1",
                                      .second = "page 21 1",
                                      .third = "page 21 1",
                                      .fourth = std::string(kUnderFirePick) + "page 21 1",
                                      .fifth = std::string(kUnderFirePick) + "page 21 1\npage 22 1"});
const std::string k30 = runUnderFire({.first = std::string(kUnderFireFirstPick) + "page 30 1",
                                      .second = "page 30 1",
                                      .third = "page 30 1",
                                      .fourth = std::string(kUnderFirePick) + "page 30 1",
                                      .fifth = std::string(kUnderFirePick) + "page 30 1\npage 30 1\npage hero 1"});
const std::string kOneLineEach = runUnderFire({.first = std::string(kUnderFireFirstPick) + "page 24 1",
                                               .second = "page 25 1",
                                               .third = "page 26 1",
                                               .fourth = std::string(kUnderFirePick) + "page 27 1",
                                               .fifth = std::string(kUnderFirePick) + "page 29 1"});
const std::string kMoreLines = runUnderFire({.first = std::string(kUnderFireFirstPick) + "page 28 1",
                                             .second = "page 24 1",
                                             .third = "page 29 1",
                                             .fourth = std::string(kUnderFirePick) + "page 26 1",
                                             .fifth = std::string(kUnderFirePick) + "page 28 1"});
const std::string kUnderFireJumpsOff = withoutJumps(kRunUnderFire);

// In the alone case the three alone tests answer 1, and only the two picks that have no alone test
// before them still run, both answered outside their lists.
const SceneCase kUnderFireCases[] = {
    {"the hero alone; the two picks without an alone test answer outside the list",
     "isAlone 1 1 1; chrRnd noBranch noBranch", "", kRunUnderFireAlone.c_str()},
    {"company, every pick answered outside its list", "chrRnd noBranch noBranch noBranch noBranch noBranch", "",
     kRunUnderFire.c_str()},
    {"31 the only one along: 37 for the first pick, then 31 and the hero", "chrRnd 31 31 31 31 31", "10031=1",
     kOnly31.c_str()},
    {"23 with 30 and 31 along: only 30's pair after her", "chrRnd 23 23 23 23 23", "10030=1 10031=1",
     k23With30And31.c_str()},
    {"23 with 31 along, 30 away", "chrRnd 23 23 23 23 23", "10030=2 10031=1", k23With31.c_str()},
    {"23 with both away: her page alone", "chrRnd 23 23 23 23 23", "10030=2 10031=2", k23Only.c_str()},
    {"21 and her creature", "chrRnd 21 21 21 21 21", "", k21.c_str()},
    {"30's longer answer", "chrRnd 30 30 30 30 30", "", k30.c_str()},
    {"one line each", "chrRnd 24 25 26 27 29", "", kOneLineEach.c_str()},
    {"28 at the first and last picks", "chrRnd 28 24 29 26 28", "", kMoreLines.c_str()},
    {"map jumps off: the same talk", "", "99=0", kUnderFireJumpsOff.c_str()},
    {"REG_ABORT set: nothing", "", "650=2", ""},
};

} // namespace

TEST(Chap05FortressSightedScenes, c5scene60_26j)
{
    vrtest::expectCases(c5scene60_26j, kFortressSeenCases, kForm);
}

TEST(Chap05FortressSightedScenes, c5scene60_37) { vrtest::expectCases(c5scene60_37, kUnderFireCases, kForm); }
