// Scenario 22, slots 1 to 7: the warning, the offer, the robbery, the church.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Slot 1 has one path, with no answers scripted and no values preset. The trace plays music 108
// and then shows 12 pages in open order: 5 by tavernMaster, 5 by hero and 2 by speaker 25. The
// counts after the colon add up to the number after anyOrder, so a page added to or dropped from
// the scene means changing both. The trace then sets 12291 to 1.
const vrtest::SceneCase kC2scene22_01[] = {
    {"the tavern master's warning", "", "", R"(
        playMidi 108 0
        anyOrder 12: tavernMaster 5, hero 5, 25 2
        set 12291=1
    )"},
};

// Slot 2 first branches on 12202. Unset gives the first meeting: drawEV 240, her opening pages,
// and 12202 set to 1 before the first choice is answered. At 1 it gives the repeated offer, which
// opens on page lookAlike 2. At 2 it gives only the music. Accepting reads the gold once; 300 pays
// and starts scenario 2200, while 299 ends the talk after two pages. On the paid path the first
// meeting subtracts the gold before setting 12200, and the repeated offer sets 12200 first. Only
// first-meeting rows end with clearCG 1.
const vrtest::SceneCase kC2scene22_02[] = {
    {"first meeting, accepted with exactly 300 gold", "messSelectStart 1; getGold 300", "", R"(
        playMidi 3 0
        drawEV 240 1 1
        # She gives her name on her second page; her label changes there.
        page strangeGirl 1
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        page hero 1
        set 12202=1
        choose 2 [10 10]
        getGold
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        subGold 300
        set 12200=1
        startScenario 2200
        set 701=2200
        mapJump 40 26
        clearCG 1
    )"},
    {"first meeting, accepted with 299 gold: no money", "messSelectStart 1; getGold 299", "", R"(
        playMidi 3 0
        drawEV 240 1 1
        # She gives her name on her second page; her label changes there.
        page strangeGirl 1
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        page hero 1
        set 12202=1
        choose 2 [10 10]
        getGold
        page hero 1
        page lookAlike 1
        clearCG 1
    )"},
    {"first meeting, declined: she looks like the girl he loves", "messSelectStart 2 1", "", R"(
        playMidi 3 0
        drawEV 240 1 1
        # She gives her name on her second page; her label changes there.
        page strangeGirl 1
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        page hero 1
        set 12202=1
        choose 2 [10 10]
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        choose 3 [22 22 22]
        anyOrder 6: hero 3, lookAlike 3
        clearCG 1
    )"},
    {"first meeting, declined: not just for fun", "messSelectStart 2 2", "", R"(
        playMidi 3 0
        drawEV 240 1 1
        # She gives her name on her second page; her label changes there.
        page strangeGirl 1
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        page hero 1
        set 12202=1
        choose 2 [10 10]
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        choose 3 [22 22 22]
        anyOrder 5: hero 3, lookAlike 2
        clearCG 1
    )"},
    {"first meeting, declined: the joking excuse", "messSelectStart 2 3", "", R"(
        playMidi 3 0
        drawEV 240 1 1
        # She gives her name on her second page; her label changes there.
        page strangeGirl 1
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        page hero 1
        set 12202=1
        choose 2 [10 10]
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        choose 3 [22 22 22]
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        clearCG 1
    )"},
    {"first meeting, declined, no answer to why", "messSelectStart 2 0", "", R"(
        playMidi 3 0
        drawEV 240 1 1
        # She gives her name on her second page; her label changes there.
        page strangeGirl 1
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        page hero 1
        set 12202=1
        choose 2 [10 10]
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        choose 3 [22 22 22]
        clearCG 1
    )"},
    {"first meeting, no answer", "messSelectStart 0", "", R"(
        playMidi 3 0
        drawEV 240 1 1
        # She gives her name on her second page; her label changes there.
        page strangeGirl 1
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        page hero 1
        set 12202=1
        choose 2 [10 10]
        clearCG 1
    )"},
    {"repeated offer, accepted with 300 gold: the flag before the gold", "messSelectStart 1; getGold 300", "12202=1", R"(
        playMidi 3 0
        page lookAlike 2
        choose 2 [10 10]
        getGold
        page hero 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        set 12200=1
        subGold 300
        startScenario 2200
        set 701=2200
        mapJump 40 26
    )"},
    {"repeated offer, accepted with 299 gold", "messSelectStart 1; getGold 299", "12202=1", R"(
        playMidi 3 0
        page lookAlike 2
        choose 2 [10 10]
        getGold
        page hero 1
        page lookAlike 1
    )"},
    {"repeated offer, declined", "messSelectStart 2", "12202=1", R"(
        playMidi 3 0
        page lookAlike 2
        choose 2 [10 10]
        page hero 1
        page lookAlike 1
    )"},
    {"repeated offer, no answer", "messSelectStart 0", "12202=1", R"(
        playMidi 3 0
        page lookAlike 2
        choose 2 [10 10]
    )"},
    {"the flag at 2: only the music", "", "12202=2", R"(
        playMidi 3 0
    )"},
};

// Slot 5, the robbery, runs one scene, and only the branch flag and value 610 change with the
// amount. Gold is read once before the branch, and 0 or 999 sets 12230 at once. At 1000 or 10000 a
// second read comes before the branch, which then sets 12231 at 1000 and 12232 at 10000. Each row
// scripts as many getGold answers as the trace has reads. After the talk a last read fills 610;
// the 12345 row shows 610 takes that later amount, not the one branched on. The 0 row has no write
// to 610, and setGold 0 follows on every row.
const vrtest::SceneCase kC2scene22_05[] = {
    {"no gold: 12230, nothing stolen", "getGold 0 0", "", R"(
        playMidi 15 0
        mapJump 266 1
        anyOrder 11: lookAlike 6, hero 5
        stopMidi 0
        mapJump 266 2
        page soundEffect 1
        playMidi 3 0
        mapJump 266 3
        page hero 1
        page lookAlike 1
        mapJump 266 4
        getGold
        page lookAlike 1
        page lookAlike 1
        set 12230=1
        getGold
        setGold 0
        stopMidi -1
        mapJump 266 5
        page hero 1
        mapJump 266 6
        playMidi 107 0
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        set 701=2202
        set 12203=1
        mapJump 266 7
    )"},
    {"999 gold: 12230", "getGold 999 999", "", R"(
        playMidi 15 0
        mapJump 266 1
        anyOrder 11: lookAlike 6, hero 5
        stopMidi 0
        mapJump 266 2
        page soundEffect 1
        playMidi 3 0
        mapJump 266 3
        page hero 1
        page lookAlike 1
        mapJump 266 4
        getGold
        page lookAlike 1
        page lookAlike 1
        set 12230=1
        getGold
        set 610=999
        setGold 0
        stopMidi -1
        mapJump 266 5
        page hero 1
        mapJump 266 6
        playMidi 107 0
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        set 701=2202
        set 12203=1
        mapJump 266 7
    )"},
    {"exactly 1000 gold: 12231", "getGold 1000 1000 1000", "", R"(
        playMidi 15 0
        mapJump 266 1
        anyOrder 11: lookAlike 6, hero 5
        stopMidi 0
        mapJump 266 2
        page soundEffect 1
        playMidi 3 0
        mapJump 266 3
        page hero 1
        page lookAlike 1
        mapJump 266 4
        getGold
        getGold
        page lookAlike 1
        page lookAlike 1
        set 12231=1
        getGold
        set 610=1000
        setGold 0
        stopMidi -1
        mapJump 266 5
        page hero 1
        mapJump 266 6
        playMidi 107 0
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        set 701=2202
        set 12203=1
        mapJump 266 7
    )"},
    {"exactly 10000 gold: 12232, the amount read again after the talk", "getGold 10000 10000 12345", "", R"(
        playMidi 15 0
        mapJump 266 1
        anyOrder 11: lookAlike 6, hero 5
        stopMidi 0
        mapJump 266 2
        page soundEffect 1
        playMidi 3 0
        mapJump 266 3
        page hero 1
        page lookAlike 1
        mapJump 266 4
        getGold
        getGold
        page lookAlike 1
        page lookAlike 1
        set 12232=1
        getGold
        set 610=12345
        setGold 0
        stopMidi -1
        mapJump 266 5
        page hero 1
        mapJump 266 6
        playMidi 107 0
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        set 701=2202
        set 12203=1
        mapJump 266 7
    )"},
};

// Slot 7 asks one two-way question and then plays a fixed church scene. Answer 1 accuses her: two
// drawBU changes, then subLove 21 2 and addHurt 21 1. Answer 2 asks carefully: three drawBU
// changes and six pages in open order, with no change to love or hurt. Answer 0 goes straight from
// the choice to music 107. All three then share the thug scene, whose map jumps run 405 8, 10, 9,
// 11, 12 in that order. The shared scene ends with two party joins, 701 set to 2204, 12204 set to
// 1 and destination 12000.
const vrtest::SceneCase kC2scene22_07[] = {
    {"the hero accuses her", "messSelectStart 1", "", R"(
        playMidi 106 0
        page 21 1
        choose 2 [20 20]
        page hero 1
        drawBU 1 3 1 1
        page 21 1
        page hero 1
        drawBU 1 2 1 1
        page 21 1
        page hero 1
        page 21 1
        clearCG 1
        subLove 21 2
        addHurt 21 1
        playMidi 107 0
        mapJump 405 1
        page thugA 1
        mapJump 405 2
        page thugB 1
        page 21 1
        page thugC 1
        mapJump 405 3
        page 21 1
        page thugA 1
        page hero 1
        mapJump 405 4
        page priest 1
        page thugB 1
        page 21 1
        mapJump 405 5
        page hero 1
        page thugC 1
        mapJump 405 6
        page hero 1
        page thugA 1
        page thugB 1
        page 21 1
        mapJump 405 7
        page 21 1
        mapJump 405 8
        page hero 1
        mapJump 405 10
        page hero 1
        page thugA 1
        page thugB 1
        page thugC 1
        mapJump 405 9
        playMidi 106 0
        page 21 1
        mapJump 405 11
        page partyParameter 1
        addParty 1
        mapJump 405 12
        page partyParameter 1
        addParty 2
        set 701=2204
        set 12204=1
        setDestination 12000
    )"},
    {"the hero asks carefully", "messSelectStart 2", "", R"(
        playMidi 106 0
        page 21 1
        choose 2 [20 20]
        page hero 1
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        drawBU 1 3 1 1
        page 21 1
        page hero 1
        drawBU 1 1 1 1
        anyOrder 6: 21 3, hero 3
        clearCG 1
        playMidi 107 0
        mapJump 405 1
        page thugA 1
        mapJump 405 2
        page thugB 1
        page 21 1
        page thugC 1
        mapJump 405 3
        page 21 1
        page thugA 1
        page hero 1
        mapJump 405 4
        page priest 1
        page thugB 1
        page 21 1
        mapJump 405 5
        page hero 1
        page thugC 1
        mapJump 405 6
        page hero 1
        page thugA 1
        page thugB 1
        page 21 1
        mapJump 405 7
        page 21 1
        mapJump 405 8
        page hero 1
        mapJump 405 10
        page hero 1
        page thugA 1
        page thugB 1
        page thugC 1
        mapJump 405 9
        playMidi 106 0
        page 21 1
        mapJump 405 11
        page partyParameter 1
        addParty 1
        mapJump 405 12
        page partyParameter 1
        addParty 2
        set 701=2204
        set 12204=1
        setDestination 12000
    )"},
    {"no answer: neither branch, the thugs and the joins all the same", "messSelectStart 0", "", R"(
        playMidi 106 0
        page 21 1
        choose 2 [20 20]
        playMidi 107 0
        mapJump 405 1
        page thugA 1
        mapJump 405 2
        page thugB 1
        page 21 1
        page thugC 1
        mapJump 405 3
        page 21 1
        page thugA 1
        page hero 1
        mapJump 405 4
        page priest 1
        page thugB 1
        page 21 1
        mapJump 405 5
        page hero 1
        page thugC 1
        mapJump 405 6
        page hero 1
        page thugA 1
        page thugB 1
        page 21 1
        mapJump 405 7
        page 21 1
        mapJump 405 8
        page hero 1
        mapJump 405 10
        page hero 1
        page thugA 1
        page thugB 1
        page thugC 1
        mapJump 405 9
        playMidi 106 0
        page 21 1
        mapJump 405 11
        page partyParameter 1
        addParty 1
        mapJump 405 12
        page partyParameter 1
        addParty 2
        set 701=2204
        set 12204=1
        setDestination 12000
    )"},
};

// Each row holds a name, scripted answers, preset values and the expected trace. Answers are
// grouped by the prompt they feed and separated by semicolons. messSelectStart takes one number
// per choice in order, so "2 1" answers the first choice 2 and the second 1, and 0 gives no
// answer. getGold lists one amount per gold read. Presets are number=value pairs separated by
// spaces, and an empty string presets nothing.
TEST(Chap02Scenes, c2scene22_01) { vrtest::expectCases(c2scene22_01, kC2scene22_01, chap02test::kForm); }
// Slot 2's rows cover 12202 unset, at 1 and at 2. They also test both sides of the 300 gold limit
// on the first and the repeated offer, and every answer to both choices, including 0.
TEST(Chap02Scenes, c2scene22_02) { vrtest::expectCases(c2scene22_02, kC2scene22_02, chap02test::kForm); }
// Slot 5's rows pair 999 with 1000, so the edge between 12230 and 12231 is pinned on both sides.
// 10000 is the one amount that reaches 12232. The trace after the branch is the same on every row
// apart from the flag and the write to 610.
TEST(Chap02Scenes, c2scene22_05) { vrtest::expectCases(c2scene22_05, kC2scene22_05, chap02test::kForm); }
// Slot 7's three rows differ only before music 107. From there to setDestination 12000 their
// traces are identical, so an edit to the shared church scene means editing all three rows.
TEST(Chap02Scenes, c2scene22_07) { vrtest::expectCases(c2scene22_07, kC2scene22_07, chap02test::kForm); }

} // namespace
