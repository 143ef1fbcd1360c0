// The one form of a scene test: a table of cases, each run on a fresh rig
// against the recording resident and compared with its expected trace.
//
//     const vrtest::SceneCase kCases[] = {
//         {"the elf tends her", "chrRnd 21; isAlone 0 1", "10806=1", R"(
//             playMidi 10 0
//             page hero 1
//             chrRnd 21 23 24
//             page 21 2
//             isAlone 21 23 (== 1)
//             page 21 1 (group)
//             choose 3 [16 16 16]
//             set 10807=1
//         )"},
//     };
//     TEST(Scenario08, Slot12) { vrtest::expectCases(c1scene08_12, kCases, kChapter1); }
//
// A case's answers: what the resident answers, export by export, in the
// order of the calls; after them an export answers 0. Entries apart by
// ";": the export as the trace names it ("chrRnd" is takeChrRnd,
// "viewBattleAfter" that export), then one value a call. A value is a
// number, or `noBranch`: the case runs once for each id of the form's
// noBranchIds at that call, each run expecting the same trace. A value may
// carry the registers the resident writes before it answers:
// "battle 0 {650=2}" (the battle lost, REG_ABORT left at 2).
//
// A case's registers: integer registers set before the scene, "n=v n=v".
//
// The expected trace: one line a call, as the trace notation
// gives them (see scene_trace.h): wrapper names with their argument
// values, "page <speaker> <lines>" with the speaker's cast key, "set n=v"
// for the registers the scene wrote, "mapJump place step", "choose n
// [widths]", "return n". Pages stand in the order the scene must issue
// them. Where the order of a run of pages is open, one line stands for
// the run: "anyOrder 5: hero 3, 25 2" (five pages, three the hero's and
// two character 25's, in any order). Blank lines and "#" comments are
// skipped.
//
// Every case whose alone tests answered 0 or 1 runs a second time with 2
// in place of each answer that 2 must read the same as (0 for a test
// compared with 1, 1 for one read as any answer but 0 or as "present"),
// and must give the same trace.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "scene_trace.h"

namespace vrtest {

struct SceneCase {
    const char* name;
    const char* answers;
    const char* registers;
    const char* trace;
};

// What a chapter's scenes share: the most lines a page holds, and the pick
// answers that no pick gives a branch of its own.
struct CaseForm {
    int maxPageLines = 3;
    std::vector<int> noBranchIds;
};

// One case: every run it makes, compared with its trace.
::testing::AssertionResult caseMatches(VrSceneFunction scene, const SceneCase& sceneCase, const CaseForm& form);
// Every case of the table, each failure naming its case.
void expectCases(VrSceneFunction scene, std::span<const SceneCase> cases, const CaseForm& form);

// A library's one-command scenes: each issues its one command with its
// values on every run (run twice on one rig, the views open), a map jump
// issues nothing while jumps are off, and none runs while REG_ABORT is set.
struct OneCommandScene {
    const char* name;
    VrSceneFunction scene;
    const char* trace;
};
void expectOneCommandScenes(std::span<const OneCommandScene> scenes);

// For the few texts a scene must say that no trace shows (digits, a
// padding, a text that no wording of the kit chose), from a run's calls: the entries
// of each choice in order; the first message line after the first call of
// `exportName`; whether a text holds double-byte characters only.
std::vector<std::vector<std::string>> choiceEntries(const std::vector<ResidentCall>& calls);
std::string firstLineAfter(const std::vector<ResidentCall>& calls, const std::string& exportName);
bool fullWidthOnly(const std::string& text);


} // namespace vrtest
