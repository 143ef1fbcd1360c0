// Scenario 10, slots 1 to 7: the errand, the hero's five lost draws, the
// lucky customer, the second customer's ten draws; slot 7 runs on into
// slot 9 up to its choice.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Slot 1, the errand, has a single case. Its answer field is empty because the expected trace
// contains no isAlone test and no chrRnd draw to script. The trace starts music 108 and shows
// twelve pages traded between the hero and the tavern master. It then sets flag 11000 to 1, starts
// scenario 1000 and writes 1000 into register 701. It closes with setDestination 11600. Register
// 701 rises through the later slots to 1002, 1004, 1006 and 1008, so these values must stay in
// step with the other tables in this file.
const vrtest::SceneCase kC2scene10_01[] = {
    {"the one path", "", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        set 11000=1
        startScenario 1000
        set 701=1000
        setDestination 11600
    )"},
};

// This runs c2scene10_01 against its one-case table using chapter 2's kForm. Any change to the
// slot's pages, flag writes or destination has to be mirrored in the trace text above, or this
// test fails. The same pattern is repeated for slots 4, 5 and 7 below, each pairing one scene
// function with its own table.
TEST(Chap02Scenes, c2scene10_01) { vrtest::expectCases(c2scene10_01, kC2scene10_01, chap02test::kForm); }

// Slot 4 is the hero's lost draws. Four remarks come from a companion, and each is guarded by an
// isAlone test over ten ids followed by a chrRnd draw from the same ten. The second field scripts
// the four draw answers. For example, "chrRnd 21 23 24 25" makes the first remark "page 21 1" and
// the fourth "page 25 1". The pages after a remark differ by companion: 23 first gets three rounds
// with the hero, while 26 first gets two hero pages. The anyOrder counts 18, 12 and 2 add up to
// 32. Every case ends the same way: 701=1002, flags 11002 and 11006 set, and destination 11000.
const vrtest::SceneCase kC2scene10_04[] = {
    {"companions 21, 23, 24 and 25 at the four remarks", "chrRnd 21 23 24 25", "", R"(
        playMidi 109 0
        anyOrder 32: lotteryKeeper 18, hero 12, comment 2
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page comment 2 +1
        page lotteryKeeper 1
        page hero 1
        page hero 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 2
        page hero 1
        page lotteryKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        mapJump 253 1
        page luckyCustomer 2
        page lotteryKeeper 1
        page luckyCustomer 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page luckyCustomer 1
        page lotteryKeeper 1
        mapJump 253 2
        page hero 1
        mapJump 253 3
        page lotteryKeeper 1
        page hero 1
        page hero 1
        page hero 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 2
        set 701=1002
        set 11002=1
        set 11006=1
        setDestination 11000
    )"},
    {"companions 23, 24, 25 and 26 at the four remarks", "chrRnd 23 24 25 26", "", R"(
        playMidi 109 0
        anyOrder 32: lotteryKeeper 18, hero 12, comment 2
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page comment 2 +1
        page lotteryKeeper 1
        page hero 1
        page hero 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 2
        page hero 1
        page lotteryKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        mapJump 253 1
        page luckyCustomer 2
        page lotteryKeeper 1
        page luckyCustomer 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page luckyCustomer 1
        page lotteryKeeper 1
        mapJump 253 2
        page hero 1
        mapJump 253 3
        page lotteryKeeper 1
        page hero 1
        page hero 1
        page hero 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 2
        set 701=1002
        set 11002=1
        set 11006=1
        setDestination 11000
    )"},
    {"companions 24, 25, 26 and 27 at the four remarks", "chrRnd 24 25 26 27", "", R"(
        playMidi 109 0
        anyOrder 32: lotteryKeeper 18, hero 12, comment 2
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page comment 2 +1
        page lotteryKeeper 1
        page hero 1
        page hero 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 2
        page hero 1
        page lotteryKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        mapJump 253 1
        page luckyCustomer 2
        page lotteryKeeper 1
        page luckyCustomer 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page luckyCustomer 1
        page lotteryKeeper 1
        mapJump 253 2
        page hero 1
        mapJump 253 3
        page lotteryKeeper 1
        page hero 1
        page hero 1
        page hero 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 2
        set 701=1002
        set 11002=1
        set 11006=1
        setDestination 11000
    )"},
    {"companions 25, 26, 27 and 28 at the four remarks", "chrRnd 25 26 27 28", "", R"(
        playMidi 109 0
        anyOrder 32: lotteryKeeper 18, hero 12, comment 2
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page comment 2 +1
        page lotteryKeeper 1
        page hero 1
        page hero 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 2
        page hero 1
        page lotteryKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        mapJump 253 1
        page luckyCustomer 2
        page lotteryKeeper 1
        page luckyCustomer 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page luckyCustomer 1
        page lotteryKeeper 1
        mapJump 253 2
        page hero 1
        mapJump 253 3
        page lotteryKeeper 1
        page hero 1
        page hero 1
        page hero 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 2
        set 701=1002
        set 11002=1
        set 11006=1
        setDestination 11000
    )"},
    {"companions 26, 27, 28 and 29 at the four remarks", "chrRnd 26 27 28 29", "", R"(
        playMidi 109 0
        anyOrder 32: lotteryKeeper 18, hero 12, comment 2
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page comment 2 +1
        page lotteryKeeper 1
        page hero 1
        page hero 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 2
        page hero 1
        page lotteryKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        mapJump 253 1
        page luckyCustomer 2
        page lotteryKeeper 1
        page luckyCustomer 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page luckyCustomer 1
        page lotteryKeeper 1
        mapJump 253 2
        page hero 1
        mapJump 253 3
        page lotteryKeeper 1
        page hero 1
        page hero 1
        page hero 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 2
        set 701=1002
        set 11002=1
        set 11006=1
        setDestination 11000
    )"},
    {"companions 27, 28, 29 and 30 at the four remarks", "chrRnd 27 28 29 30", "", R"(
        playMidi 109 0
        anyOrder 32: lotteryKeeper 18, hero 12, comment 2
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page comment 2 +1
        page lotteryKeeper 1
        page hero 1
        page hero 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 2
        page hero 1
        page lotteryKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        mapJump 253 1
        page luckyCustomer 2
        page lotteryKeeper 1
        page luckyCustomer 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page luckyCustomer 1
        page lotteryKeeper 1
        mapJump 253 2
        page hero 1
        mapJump 253 3
        page lotteryKeeper 1
        page hero 1
        page hero 1
        page hero 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 2
        set 701=1002
        set 11002=1
        set 11006=1
        setDestination 11000
    )"},
    {"companions 28, 29, 30 and 31 at the four remarks", "chrRnd 28 29 30 31", "", R"(
        playMidi 109 0
        anyOrder 32: lotteryKeeper 18, hero 12, comment 2
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page comment 2 +1
        page lotteryKeeper 1
        page hero 1
        page hero 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 2
        page hero 1
        page lotteryKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        mapJump 253 1
        page luckyCustomer 2
        page lotteryKeeper 1
        page luckyCustomer 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page luckyCustomer 1
        page lotteryKeeper 1
        mapJump 253 2
        page hero 1
        mapJump 253 3
        page lotteryKeeper 1
        page hero 1
        page hero 1
        page hero 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 2
        set 701=1002
        set 11002=1
        set 11006=1
        setDestination 11000
    )"},
    {"companions 29, 30, 31 and 21 at the four remarks", "chrRnd 29 30 31 21", "", R"(
        playMidi 109 0
        anyOrder 32: lotteryKeeper 18, hero 12, comment 2
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page comment 2 +1
        page lotteryKeeper 1
        page hero 1
        page hero 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 2
        page hero 1
        page lotteryKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        mapJump 253 1
        page luckyCustomer 2
        page lotteryKeeper 1
        page luckyCustomer 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page luckyCustomer 1
        page lotteryKeeper 1
        mapJump 253 2
        page hero 1
        mapJump 253 3
        page lotteryKeeper 1
        page hero 1
        page hero 1
        page hero 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 2
        set 701=1002
        set 11002=1
        set 11006=1
        setDestination 11000
    )"},
    {"companions 30, 31, 21 and 23 at the four remarks", "chrRnd 30 31 21 23", "", R"(
        playMidi 109 0
        anyOrder 32: lotteryKeeper 18, hero 12, comment 2
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page comment 2 +1
        page lotteryKeeper 1
        page hero 1
        page hero 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 2
        page hero 1
        page lotteryKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        mapJump 253 1
        page luckyCustomer 2
        page lotteryKeeper 1
        page luckyCustomer 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page luckyCustomer 1
        page lotteryKeeper 1
        mapJump 253 2
        page hero 1
        mapJump 253 3
        page lotteryKeeper 1
        page hero 1
        page hero 1
        page hero 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 2
        set 701=1002
        set 11002=1
        set 11006=1
        setDestination 11000
    )"},
    {"companions 31, 21, 23 and 24 at the four remarks", "chrRnd 31 21 23 24", "", R"(
        playMidi 109 0
        anyOrder 32: lotteryKeeper 18, hero 12, comment 2
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page comment 2 +1
        page lotteryKeeper 1
        page hero 1
        page hero 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 2
        page hero 1
        page lotteryKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        mapJump 253 1
        page luckyCustomer 2
        page lotteryKeeper 1
        page luckyCustomer 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page luckyCustomer 1
        page lotteryKeeper 1
        mapJump 253 2
        page hero 1
        mapJump 253 3
        page lotteryKeeper 1
        page hero 1
        page hero 1
        page hero 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 2
        set 701=1002
        set 11002=1
        set 11006=1
        setDestination 11000
    )"},
    {"the hero alone at every remark: the keeper's and the hero's own pages", "isAlone 1 1 1 1", "", R"(
        playMidi 109 0
        anyOrder 32: lotteryKeeper 18, hero 12, comment 2
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page comment 2 +1
        page lotteryKeeper 1
        page hero 1
        page hero 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 2
        page hero 1
        page lotteryKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page lotteryKeeper 1
        page hero 1
        mapJump 253 1
        page luckyCustomer 2
        page lotteryKeeper 1
        page luckyCustomer 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page luckyCustomer 1
        page lotteryKeeper 1
        mapJump 253 2
        page hero 1
        mapJump 253 3
        page lotteryKeeper 1
        page hero 1
        page hero 1
        page hero 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 2
        set 701=1002
        set 11002=1
        set 11006=1
        setDestination 11000
    )"},
    {"ids without a branch: no remark", "chrRnd noBranch noBranch noBranch noBranch", "", R"(
        playMidi 109 0
        anyOrder 32: lotteryKeeper 18, hero 12, comment 2
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page comment 2 +1
        page lotteryKeeper 1
        page hero 1
        page hero 1
        page hero 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 2
        page hero 1
        page lotteryKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 253 1
        page luckyCustomer 2
        page lotteryKeeper 1
        page luckyCustomer 1
        page comment 1
        page comment 1
        page lotteryKeeper 1
        page hero 1
        page luckyCustomer 1
        page lotteryKeeper 1
        mapJump 253 2
        page hero 1
        mapJump 253 3
        page lotteryKeeper 1
        page hero 1
        page hero 1
        page hero 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 2
        set 701=1002
        set 11002=1
        set 11006=1
        setDestination 11000
    )"},
};

// The last two cases of kC2scene10_04 separate two fallbacks. When isAlone is answered with 1 four
// times, no chrRnd is issued. The first two remarks then simply lose the companion page, but the
// third is taken by the lottery keeper and the fourth by the hero. When the draws return ids with
// no branch, chrRnd is still issued, but nothing replaces the remark. The third remark becomes
// only "page hero 1" before mapJump 253 1, and the fourth only the keeper's page.
TEST(Chap02Scenes, c2scene10_04) { vrtest::expectCases(c2scene10_04, kC2scene10_04, chap02test::kForm); }

// Slot 5 is the lucky customer. It is a single path with no draw or isAlone test, so its answer
// field is empty. It plays music 109, jumps to place 253 at step 4 and shows three pages. It then
// jumps to step 5, continuing from steps 1 to 3 used in slot 4, and sets 701 to 1004. It ends with
// mapShow 71 0 1 3 0 followed by 0 0 2. This is the same command that mapShowScene71_0_1_3_0 is
// checked to issue in the one-command scene table.
const vrtest::SceneCase kC2scene10_05[] = {
    {"the one path", "", "", R"(
        playMidi 109 0
        mapJump 253 4
        page hero 1
        page lotteryCustomer 2
        page lotteryKeeper 1
        mapJump 253 5
        set 701=1004
        mapShow 71 0 1 3 0 0 0 2
    )"},
};

// This checks c2scene10_05 against its single path. Because the trace ends with a mapShow rather
// than setDestination, slot 5 hands over through the map view, while slots 1 and 4 name their next
// destination. Changing the five mapShow values here also means changing the matching entry in the
// one-command scene table, or the two tests will disagree.
TEST(Chap02Scenes, c2scene10_05) { vrtest::expectCases(c2scene10_05, kC2scene10_05, chap02test::kForm); }

// Slot 7 is the second customer's ten draws, and its trace runs on into slot 9 up to a three-way
// choice. Three scripted answers feed draws from three different pools: 21 27 28 31, then 23 25 26
// 30, then 23 25 27 28 31. An answer outside its pool drops that remark. For example, with "chrRnd
// 23 24 26", 23 is not in the first pool, so only the hero's page follows it. Companions 25 and 26
// at the second remark add a hero page before mapJump 49 19. The fourth draw, over 26 27 25 29 30,
// is followed only by the hero's page in every case.
const vrtest::SceneCase kC2scene10_07[] = {
    {"21, 23 and 23 remark; slot 9 follows up to its choice", "chrRnd 21 23 23", "", R"(
        playMidi 102 0
        page lotteryCustomer 2
        mapJump 49 14
        chrRnd 21 27 28 31
        page 21 1
        page hero 1
        page lotteryKeeper 1
        page lotteryCustomer 1
        chrRnd 23 25 26 30
        page 23 1
        mapJump 49 19
        page hero 1
        page lotteryKeeper 1
        page luckyCustomer 2
        page hero 1
        page lotteryCustomer 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        mapJump 49 7
        chrRnd 23 25 27 28 31
        page 23 1
        page hero 1
        set 701=1006
        set 11007=1
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
    )"},
    {"27, 25 and 25 remark", "chrRnd 27 25 25", "", R"(
        playMidi 102 0
        page lotteryCustomer 2
        mapJump 49 14
        chrRnd 21 27 28 31
        page 27 1
        page hero 1
        page lotteryKeeper 1
        page lotteryCustomer 1
        chrRnd 23 25 26 30
        page 25 1
        page hero 1
        mapJump 49 19
        page hero 1
        page lotteryKeeper 1
        page luckyCustomer 2
        page hero 1
        page lotteryCustomer 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        mapJump 49 7
        chrRnd 23 25 27 28 31
        page 25 1
        page hero 1
        set 701=1006
        set 11007=1
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
    )"},
    {"28, 26 and 27 remark", "chrRnd 28 26 27", "", R"(
        playMidi 102 0
        page lotteryCustomer 2
        mapJump 49 14
        chrRnd 21 27 28 31
        page 28 1
        page hero 1
        page lotteryKeeper 1
        page lotteryCustomer 1
        chrRnd 23 25 26 30
        page 26 1
        page hero 1
        mapJump 49 19
        page hero 1
        page lotteryKeeper 1
        page luckyCustomer 2
        page hero 1
        page lotteryCustomer 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        mapJump 49 7
        chrRnd 23 25 27 28 31
        page 27 1
        page hero 1
        set 701=1006
        set 11007=1
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
    )"},
    {"31, 30 and 28 remark", "chrRnd 31 30 28", "", R"(
        playMidi 102 0
        page lotteryCustomer 2
        mapJump 49 14
        chrRnd 21 27 28 31
        page 31 1
        page hero 1
        page lotteryKeeper 1
        page lotteryCustomer 1
        chrRnd 23 25 26 30
        page 30 1
        mapJump 49 19
        page hero 1
        page lotteryKeeper 1
        page luckyCustomer 2
        page hero 1
        page lotteryCustomer 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        mapJump 49 7
        chrRnd 23 25 27 28 31
        page 28 1
        page hero 1
        set 701=1006
        set 11007=1
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
    )"},
    {"21, 23 and 31 remark", "chrRnd 21 23 31", "", R"(
        playMidi 102 0
        page lotteryCustomer 2
        mapJump 49 14
        chrRnd 21 27 28 31
        page 21 1
        page hero 1
        page lotteryKeeper 1
        page lotteryCustomer 1
        chrRnd 23 25 26 30
        page 23 1
        mapJump 49 19
        page hero 1
        page lotteryKeeper 1
        page luckyCustomer 2
        page hero 1
        page lotteryCustomer 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        mapJump 49 7
        chrRnd 23 25 27 28 31
        page 31 1
        page hero 1
        set 701=1006
        set 11007=1
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
    )"},
    {"companions not on the lists: the hero's page, none, the hero's page", "chrRnd 23 24 26", "", R"(
        playMidi 102 0
        page lotteryCustomer 2
        mapJump 49 14
        chrRnd 21 27 28 31
        page hero 1
        page lotteryKeeper 1
        page lotteryCustomer 1
        chrRnd 23 25 26 30
        mapJump 49 19
        page hero 1
        page lotteryKeeper 1
        page luckyCustomer 2
        page hero 1
        page lotteryCustomer 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        mapJump 49 7
        chrRnd 23 25 27 28 31
        page hero 1
        set 701=1006
        set 11007=1
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
    )"},
    {"ids without a branch: the hero's pages", "chrRnd noBranch noBranch noBranch", "", R"(
        playMidi 102 0
        page lotteryCustomer 2
        mapJump 49 14
        chrRnd 21 27 28 31
        page hero 1
        page lotteryKeeper 1
        page lotteryCustomer 1
        chrRnd 23 25 26 30
        mapJump 49 19
        page hero 1
        page lotteryKeeper 1
        page luckyCustomer 2
        page hero 1
        page lotteryCustomer 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        mapJump 49 7
        chrRnd 23 25 27 28 31
        page hero 1
        set 701=1006
        set 11007=1
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
    )"},
};

// This checks c2scene10_07 against all seven cases. Each trace carries two register stages:
// 701=1006 with flag 11007 at the end of slot 7, then 701=1008 with flag 11008 at the end of slot
// 9. Each trace ends at "choose 3 [36 36 36]", so a change to slot 9 after its choice is not
// covered by this table. Any edit to slot 9's pages before the choice has to be repeated in all
// seven traces, because they share that tail word for word.
TEST(Chap02Scenes, c2scene10_07) { vrtest::expectCases(c2scene10_07, kC2scene10_07, chap02test::kForm); }

} // namespace
