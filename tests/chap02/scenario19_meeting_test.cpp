// Scenario 19: the two meetings with the knight at the cell door.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Expected traces for the first knight meeting (c2scene19_10a). Each entry holds a case label, the
// answers fed in order to the isAlone and chrRnd calls, a list of key=value settings, and the full
// event transcript expected for those inputs. When isAlone answers 1, the chrRnd that otherwise
// follows it is left out of the transcript. That is why the alone cases supply 7 chrRnd answers
// and the every-pick cases supply 9. The first and seventh draws list 23 to 31 without 21, so in
// the every-pick-21 case those two draws still show page hero 1, as in the noBranch case.
const vrtest::SceneCase kC2scene19_10a[] = {
    {"alone at both alone tests; the hero opens the lock", "isAlone 1 1; chrRnd noBranch noBranch noBranch noBranch noBranch noBranch noBranch", "", R"(
        playMidi 116 0
        page 21 1
        page stranger 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        page 21 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 21 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"every pick 21", "isAlone 0 0; chrRnd 21 21 21 21 21 21 21 21 21", "", R"(
        playMidi 116 0
        page 21 1
        page stranger 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 21 1
        page 35 1
        page 35 1
        page 21 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 21 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"every pick 23", "isAlone 0 0; chrRnd 23 23 23 23 23 23 23 23 23", "", R"(
        playMidi 116 0
        page 21 1
        page stranger 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 23 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 35 1
        page 35 1
        page 21 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"every pick 24", "isAlone 0 0; chrRnd 24 24 24 24 24 24 24 24 24", "", R"(
        playMidi 116 0
        page 21 1
        page stranger 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 35 1
        page 35 1
        page 21 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"every pick 25", "isAlone 0 0; chrRnd 25 25 25 25 25 25 25 25 25", "", R"(
        playMidi 116 0
        page 21 1
        page stranger 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 35 1
        page 35 1
        page 21 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"every pick 26", "isAlone 0 0; chrRnd 26 26 26 26 26 26 26 26 26", "", R"(
        playMidi 116 0
        page 21 1
        page stranger 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page 21 1
        page 26 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page 35 1
        page 35 1
        page 21 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"every pick 27", "isAlone 0 0; chrRnd 27 27 27 27 27 27 27 27 27", "", R"(
        playMidi 116 0
        page 21 1
        page stranger 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page 35 1
        page 27 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page 21 1
        page 35 1
        page 35 1
        page 21 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page 21 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"every pick 28", "isAlone 0 0; chrRnd 28 28 28 28 28 28 28 28 28", "", R"(
        playMidi 116 0
        page 21 1
        page stranger 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 28 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 35 1
        page 35 1
        page 21 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page 28 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"every pick 29", "isAlone 0 0; chrRnd 29 29 29 29 29 29 29 29 29", "", R"(
        playMidi 116 0
        page 21 1
        page stranger 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 35 1
        page 35 1
        page 21 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"every pick 30", "isAlone 0 0; chrRnd 30 30 30 30 30 30 30 30 30", "", R"(
        playMidi 116 0
        page 21 1
        page stranger 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 30 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 35 1
        page 35 1
        page 21 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 35 1
        page 30 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"every pick 31", "isAlone 0 0; chrRnd 31 31 31 31 31 31 31 31 31", "", R"(
        playMidi 116 0
        page 21 1
        page stranger 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 35 1
        page 35 1
        page 21 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 21 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"no listed answers", "isAlone 0 0; chrRnd noBranch noBranch noBranch noBranch noBranch noBranch noBranch noBranch noBranch", "", R"(
        playMidi 116 0
        page 21 1
        page stranger 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        page 21 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 21 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"25 opens the lock", "isAlone 1 1; chrRnd noBranch noBranch noBranch noBranch noBranch noBranch noBranch", "11505=1 10025=1", R"(
        playMidi 116 0
        page 21 1
        page stranger 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        page 21 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 21 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        mapJump 85 10
        page 25 1
        page 25 1
        mapJump 85 13
        page soundEffect 1
        page 25 1
        mapJump 85 11
        page 35 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"11505 without 25: the hero opens it", "isAlone 1 1; chrRnd noBranch noBranch noBranch noBranch noBranch noBranch noBranch", "11505=1", R"(
        playMidi 116 0
        page 21 1
        page stranger 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        page 21 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 21 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"25 without 11505: the hero opens it", "isAlone 1 1; chrRnd noBranch noBranch noBranch noBranch noBranch noBranch noBranch", "10025=1", R"(
        playMidi 116 0
        page 21 1
        page stranger 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        page 21 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 21 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
};

// Hands the scene, this table and chap02test::kForm to vrtest::expectCases, so every entry in
// kC2scene19_10a is checked under the one test name. An added or reordered scripted answer shifts
// which transcript line each later isAlone or chrRnd reply drives. The expected text must then be
// rebuilt from that call onward.
TEST(Chap02Scenes, c2scene19_10a) { vrtest::expectCases(c2scene19_10a, kC2scene19_10a, chap02test::kForm); }

// Expected traces for the second knight meeting (c2scene19_10b), in the same layout as the first
// table, but with three isAlone calls and every draw listing only 23 to 31. As before, an isAlone
// answer of 1 drops the chrRnd right after it. So the alone cases script 9 draws, while the
// every-pick cases script 12, one extra after each of the three alone tests. An answer string may
// join two scripts with "|" when both must yield one transcript. For example, answering 21, which
// no draw lists, gives the same lines as answering noBranch. Only the entry setting both 11505=1
// and 10025=1 shows the page 25 lines around mapJump 85 10, 13 and 11. Setting either one alone
// gives the same hero transcript as setting neither. Here page 25 comes after mapJump 85 11,
// whereas the first table has it before that jump.
const vrtest::SceneCase kC2scene19_10b[] = {
    {"alone at the three alone tests; the hero opens the lock", "isAlone 1 1 1; chrRnd noBranch noBranch noBranch noBranch noBranch noBranch noBranch noBranch noBranch", "", R"(
        playMidi 116 0
        page hero 1
        page stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page stranger 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"every pick 23", "isAlone 0 0 0; chrRnd 23 23 23 23 23 23 23 23 23 23 23 23", "", R"(
        playMidi 116 0
        page hero 1
        page stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page stranger 1
        page hero 1
        page stranger 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page stranger 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page 23 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"every pick 24", "isAlone 0 0 0; chrRnd 24 24 24 24 24 24 24 24 24 24 24 24", "", R"(
        playMidi 116 0
        page hero 1
        page stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page stranger 1
        page hero 1
        page stranger 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page stranger 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"every pick 25", "isAlone 0 0 0; chrRnd 25 25 25 25 25 25 25 25 25 25 25 25", "", R"(
        playMidi 116 0
        page hero 1
        page stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page stranger 1
        page hero 1
        page stranger 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page stranger 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"every pick 26", "isAlone 0 0 0; chrRnd 26 26 26 26 26 26 26 26 26 26 26 26", "", R"(
        playMidi 116 0
        page hero 1
        page stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page stranger 1
        page hero 1
        page stranger 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page stranger 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"every pick 27", "isAlone 0 0 0; chrRnd 27 27 27 27 27 27 27 27 27 27 27 27", "", R"(
        playMidi 116 0
        page hero 1
        page stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page stranger 1
        page hero 1
        page stranger 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page stranger 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page 27 1
        page 35 1
        page 27 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"every pick 28", "isAlone 0 0 0; chrRnd 28 28 28 28 28 28 28 28 28 28 28 28", "", R"(
        playMidi 116 0
        page hero 1
        page stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page stranger 1
        page hero 1
        page stranger 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page stranger 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page 28 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page 28 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"every pick 29", "isAlone 0 0 0; chrRnd 29 29 29 29 29 29 29 29 29 29 29 29", "", R"(
        playMidi 116 0
        page hero 1
        page stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page stranger 1
        page hero 1
        page stranger 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page soundEffect 1
        page 29 1
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page stranger 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"every pick 30", "isAlone 0 0 0; chrRnd 30 30 30 30 30 30 30 30 30 30 30 30", "", R"(
        playMidi 116 0
        page hero 1
        page stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page stranger 1
        page hero 1
        page stranger 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page stranger 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page 30 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page 35 1
        page 30 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"every pick 31", "isAlone 0 0 0; chrRnd 31 31 31 31 31 31 31 31 31 31 31 31", "", R"(
        playMidi 116 0
        page hero 1
        page stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page stranger 1
        page hero 1
        page stranger 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page stranger 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page 35 1
        page 31 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"21 or no listed answer: every default", "isAlone 0 0 0; chrRnd 21 21 21 21 21 21 21 21 21 21 21 21 | isAlone 0 0 0; chrRnd noBranch noBranch noBranch noBranch noBranch noBranch noBranch noBranch noBranch noBranch noBranch noBranch", "", R"(
        playMidi 116 0
        page hero 1
        page stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page stranger 1
        page hero 1
        page stranger 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page stranger 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"25 opens the lock", "isAlone 1 1 1; chrRnd noBranch noBranch noBranch noBranch noBranch noBranch noBranch noBranch noBranch", "11505=1 10025=1", R"(
        playMidi 116 0
        page hero 1
        page stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page stranger 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 85 10
        page 25 1
        page 25 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page 25 1
        page 35 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"11505 without 25: the hero opens it", "isAlone 1 1 1; chrRnd noBranch noBranch noBranch noBranch noBranch noBranch noBranch noBranch noBranch", "11505=1", R"(
        playMidi 116 0
        page hero 1
        page stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page stranger 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
    {"25 without 11505: the hero opens it", "isAlone 1 1 1; chrRnd noBranch noBranch noBranch noBranch noBranch noBranch noBranch noBranch noBranch", "10025=1", R"(
        playMidi 116 0
        page hero 1
        page stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page stranger 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
    )"},
};

// Runs the second meeting's cases through vrtest::expectCases with the same chap02test::kForm as
// the first meeting. The two tables are checked independently, so a change to one scene's
// transcript does not alter the other test.
TEST(Chap02Scenes, c2scene19_10b) { vrtest::expectCases(c2scene19_10b, kC2scene19_10b, chap02test::kForm); }
} // namespace
