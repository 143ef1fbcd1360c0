// Affection scenario 69, the host choice: the menu of the girls present,
// packed in row order; for each girl her consent at exactly the threshold,
// her first refusal one below it and her later refusal; answers outside
// the menu; and the consent that closes slot 23's menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "affection69_cases.h"
#include "frame/cast.h"
#include "recording_resident.h"
#include "vr/VrRegisterNumbers.h"

namespace {

// The menu lists each of girls 21 and 23 to 29 whose register 10000+id is exactly 1, in rising id;
// the answer is a 1-based entry. For example, 10024=1 and 10028=1 make answer 2 pick 28, and an
// answer past the last entry ends the scene at the choose. Consent needs getLove at or above 3051,
// compared signed, so -3 against -3 consents. It sets the host flag (21 to 15502, 23 to 15503, up
// to 29 to 15509), 15520=1 and 26000 to the girl's id, then removes the other member present. The
// first refusal sets flag 15511 to 15518 in the same order; a girl with that flag gets only the
// short answer, yet consent ignores the flag.
const vrtest::SceneCase kC3scene69_09[] = {
    {"no girl along: a menu without entries names nobody", "", "", R"(
        playMidi 3 0
        choose 0 []
    )"},
    {"characters 24 and 28 along: entry 2 is character 28, who agrees; 24 leaves", "messSelectStart 2; getLove 50", "3051=50 10024=1 10028=1", R"(
        playMidi 3 0
        choose 2 [6 6]
        getLove 28
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page s69Ghost 1
        page 28 1
        page s69Ghost 1
        page hero 1
        clearCG 1
        set 15508=1
        set 15520=1
        set 26000=28
        mapJump 64 12
        removeParty 4
        set 10044=1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        clearDestination
        mapJump 64 17
    )"},
    {"an in-party register of 2 is no girl of the menu", "messSelectStart 1; getLove 49", "3051=50 10021=2 10023=1", R"(
        playMidi 3 0
        choose 1 [6]
        getLove 23
        page hero 1
        drawBU 3 3 1 1
        page 23 1
        page s69Ghost 1
        page 23 1
        page s69Ghost 1
        page hero 1
        clearCG 1
        set 15512=1
    )"},
    {"affection and threshold compared signed", "messSelectStart 1; getLove -3", "3051=-3 10021=1", R"(
        playMidi 3 0
        choose 1 [6]
        getLove 21
        drawBU 1 1 1 1
        page hero 1
        page 21 1
        page s69Ghost 1
        drawBU 1 3 1 1
        page 21 1
        page 21 1
        page s69Ghost 1
        page 21 1
        page hero 1
        page hero 1
        clearCG 1
        set 15502=1
        set 15520=1
        set 26000=21
        mapJump 64 12
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        clearDestination
        mapJump 64 17
    )"},
    {"an answer past the entries names nobody", "messSelectStart 2", "10021=1", R"(
        playMidi 3 0
        choose 1 [6]
    )"},
    {"character 21 at the threshold: consent", "messSelectStart 1; getLove 50", "3051=50 10021=1", R"(
        playMidi 3 0
        choose 1 [6]
        getLove 21
        drawBU 1 1 1 1
        page hero 1
        page 21 1
        page s69Ghost 1
        drawBU 1 3 1 1
        page 21 1
        page 21 1
        page s69Ghost 1
        page 21 1
        page hero 1
        page hero 1
        clearCG 1
        set 15502=1
        set 15520=1
        set 26000=21
        mapJump 64 12
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        clearDestination
        mapJump 64 17
    )"},
    {"character 21 one below: the first refusal", "messSelectStart 1; getLove 49", "3051=50 10021=1", R"(
        playMidi 3 0
        choose 1 [6]
        getLove 21
        page hero 1
        drawBU 1 2 1 1
        page 21 1
        page s69Ghost 1
        page 21 1
        page s69Ghost 1
        page s69Ghost 1
        page 21 1
        page s69Ghost 1
        page hero 1
        clearCG 1
        set 15511=1
    )"},
    {"character 21 refused before: the short answer", "messSelectStart 1; getLove 49", "3051=50 10021=1 15511=1", R"(
        playMidi 3 0
        choose 1 [6]
        getLove 21
        page s69Ghost 1
    )"},
    {"character 23 at the threshold: consent", "messSelectStart 1; getLove 50", "3051=50 10023=1", R"(
        playMidi 3 0
        choose 1 [6]
        getLove 23
        page hero 1
        drawBU 3 1 1 1
        page 23 1
        page s69Ghost 1
        drawBU 3 3 1 1
        page 23 1
        page s69Ghost 1
        page 23 1
        page s69Ghost 1
        page 23 1
        page s69Ghost 1
        page 23 1
        clearCG 1
        set 15503=1
        set 15520=1
        set 26000=23
        mapJump 64 12
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        clearDestination
        mapJump 64 17
    )"},
    {"character 23 one below: the first refusal", "messSelectStart 1; getLove 49", "3051=50 10023=1", R"(
        playMidi 3 0
        choose 1 [6]
        getLove 23
        page hero 1
        drawBU 3 3 1 1
        page 23 1
        page s69Ghost 1
        page 23 1
        page s69Ghost 1
        page hero 1
        clearCG 1
        set 15512=1
    )"},
    {"character 23 refused before: the short answer", "messSelectStart 1; getLove 49", "3051=50 10023=1 15512=1", R"(
        playMidi 3 0
        choose 1 [6]
        getLove 23
        page 23 1
    )"},
    {"character 24 at the threshold: consent", "messSelectStart 1; getLove 50", "3051=50 10024=1", R"(
        playMidi 3 0
        choose 1 [6]
        getLove 24
        page hero 1
        drawBU 4 2 1 1
        page 24 1
        page s69Ghost 1
        page 24 1
        page s69Ghost 1
        page 24 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        clearCG 1
        set 15504=1
        set 15520=1
        set 26000=24
        mapJump 64 12
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        clearDestination
        mapJump 64 17
    )"},
    {"character 24 one below: the first refusal", "messSelectStart 1; getLove 49", "3051=50 10024=1", R"(
        playMidi 3 0
        choose 1 [6]
        getLove 24
        page hero 1
        drawBU 4 2 1 1
        page 24 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page 24 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        clearCG 1
        set 15513=1
    )"},
    {"character 24 refused before: the short answer", "messSelectStart 1; getLove 49", "3051=50 10024=1 15513=1", R"(
        playMidi 3 0
        choose 1 [6]
        getLove 24
        page s69Ghost 1
    )"},
    {"character 25 at the threshold: consent", "messSelectStart 1; getLove 50", "3051=50 10025=1", R"(
        playMidi 3 0
        choose 1 [6]
        getLove 25
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page s69Ghost 1
        drawBU 5 2 1 1
        page 25 1
        page s69Ghost 1
        page 25 1
        page s69Ghost 1
        page 25 1
        clearCG 1
        set 15505=1
        set 15520=1
        set 26000=25
        mapJump 64 12
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        clearDestination
        mapJump 64 17
    )"},
    {"character 25 refused before, now at the threshold: consent, the refusal flag kept", "messSelectStart 1; getLove 50", "3051=50 10025=1 15514=1", R"(
        playMidi 3 0
        choose 1 [6]
        getLove 25
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page s69Ghost 1
        drawBU 5 2 1 1
        page 25 1
        page s69Ghost 1
        page 25 1
        page s69Ghost 1
        page 25 1
        clearCG 1
        set 15505=1
        set 15520=1
        set 26000=25
        mapJump 64 12
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        clearDestination
        mapJump 64 17
    )"},
    {"character 25 one below: the first refusal", "messSelectStart 1; getLove 49", "3051=50 10025=1", R"(
        playMidi 3 0
        choose 1 [6]
        getLove 25
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page s69Ghost 1
        drawBU 5 2 1 1
        page 25 1
        clearCG 1
        set 15514=1
    )"},
    {"character 25 refused before: the short answer", "messSelectStart 1; getLove 49", "3051=50 10025=1 15514=1", R"(
        playMidi 3 0
        choose 1 [6]
        getLove 25
        page s69Ghost 1
    )"},
    {"character 26 at the threshold: consent", "messSelectStart 1; getLove 50", "3051=50 10026=1", R"(
        playMidi 3 0
        choose 1 [6]
        getLove 26
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page s69Ghost 1
        drawBU 6 3 1 1
        page 26 1
        page s69Ghost 1
        page 26 1
        page s69Ghost 1
        page hero 1
        page 26 1
        page s69Ghost 1
        clearCG 1
        set 15506=1
        set 15520=1
        set 26000=26
        mapJump 64 12
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        clearDestination
        mapJump 64 17
    )"},
    {"character 26 one below: the first refusal", "messSelectStart 1; getLove 49", "3051=50 10026=1", R"(
        playMidi 3 0
        choose 1 [6]
        getLove 26
        page hero 1
        page s69Ghost 1
        drawBU 6 3 1 1
        page 26 1
        page s69Ghost 1
        page 26 1
        page 26 1
        page s69Ghost 1
        page hero 1
        clearCG 1
        set 15515=1
    )"},
    {"character 26 refused before: the short answer", "messSelectStart 1; getLove 49", "3051=50 10026=1 15515=1", R"(
        playMidi 3 0
        choose 1 [6]
        getLove 26
        page 26 1
    )"},
    {"character 27 at the threshold: consent", "messSelectStart 1; getLove 50", "3051=50 10027=1", R"(
        playMidi 3 0
        choose 1 [8]
        getLove 27
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page s69Ghost 1
        drawBU 7 2 1 1
        page 27 1
        page s69Ghost 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        set 15507=1
        set 15520=1
        set 26000=27
        mapJump 64 12
        clearDestination
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        clearDestination
        mapJump 64 17
    )"},
    {"character 27 agrees as an abort is raised: the tail returns at once, both clearDestination and the jump to the mansion's 17 still come",
     "messSelectStart 1; getLove 50 {650=1}", "3051=50 10027=1 10031=1", R"(
        playMidi 3 0
        choose 1 [8]
        getLove 27
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page s69Ghost 1
        drawBU 7 2 1 1
        page 27 1
        page s69Ghost 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        set 15507=1
        set 15520=1
        set 26000=27
        mapJump 64 12
        clearDestination
        clearDestination
        mapJump 64 17
    )"},
    {"character 27 one below: the first refusal", "messSelectStart 1; getLove 49", "3051=50 10027=1", R"(
        playMidi 3 0
        choose 1 [8]
        getLove 27
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page s69Ghost 1
        page s69Ghost 1
        drawBU 7 3 1 1
        page 27 1
        clearCG 1
        set 15516=1
    )"},
    {"character 27 refused before: the short answer", "messSelectStart 1; getLove 49", "3051=50 10027=1 15516=1", R"(
        playMidi 3 0
        choose 1 [8]
        getLove 27
        page 27 1
    )"},
    {"character 28 at the threshold: consent", "messSelectStart 1; getLove 50", "3051=50 10028=1", R"(
        playMidi 3 0
        choose 1 [6]
        getLove 28
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page s69Ghost 1
        page 28 1
        page s69Ghost 1
        page hero 1
        clearCG 1
        set 15508=1
        set 15520=1
        set 26000=28
        mapJump 64 12
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        clearDestination
        mapJump 64 17
    )"},
    {"character 28 one below: the first refusal", "messSelectStart 1; getLove 49", "3051=50 10028=1", R"(
        playMidi 3 0
        choose 1 [6]
        getLove 28
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page 28 1
        page hero 1
        page s69Ghost 1
        drawBU 8 2 1 1
        page 28 1
        page s69Ghost 1
        page 28 1
        page s69Ghost 1
        page 28 1
        page hero 1
        clearCG 1
        set 15517=1
    )"},
    {"character 28 refused before: the short answer", "messSelectStart 1; getLove 49", "3051=50 10028=1 15517=1", R"(
        playMidi 3 0
        choose 1 [6]
        getLove 28
        page 28 1
        page hero 1
    )"},
    {"character 29 at the threshold: consent", "messSelectStart 1; getLove 50", "3051=50 10029=1", R"(
        playMidi 3 0
        choose 1 [6]
        getLove 29
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        page s69Ghost 1
        page s69Ghost 1
        page 29 1
        page s69Ghost 1
        clearCG 1
        set 15509=1
        set 15520=1
        set 26000=29
        mapJump 64 12
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        clearDestination
        mapJump 64 17
    )"},
    {"character 29 one below: the first refusal", "messSelectStart 1; getLove 49", "3051=50 10029=1", R"(
        playMidi 3 0
        choose 1 [6]
        getLove 29
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        page s69Ghost 1
        page 29 1
        page s69Ghost 1
        page 29 1
        drawBU 9 2 1 1
        page 29 1
        page s69Ghost 1
        page hero 1
        clearCG 1
        set 15518=1
    )"},
    {"character 29 refused before: the short answer", "messSelectStart 1; getLove 49", "3051=50 10029=1 15518=1", R"(
        playMidi 3 0
        choose 1 [6]
        getLove 29
        page s69Ghost 1
    )"},
};

// Slot 23's menu closes once a girl of the party agrees.
const vrtest::SceneCase kC3scene69_23Consent[] = {
    {"character 21 agrees: the menu ends", "isAlone 0; messSelectStart 1 1; getLove 50", "3051=50 10021=1 10022=1", R"(
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        choose 3 [28 28 28]
        playMidi 3 0
        choose 1 [6]
        getLove 21
        drawBU 1 1 1 1
        page hero 1
        page 21 1
        page s69Ghost 1
        drawBU 1 3 1 1
        page 21 1
        page 21 1
        page s69Ghost 1
        page 21 1
        page hero 1
        page hero 1
        clearCG 1
        set 15502=1
        set 15520=1
        set 26000=21
        mapJump 64 12
        removeParty 2
        set 10042=1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        clearDestination
        mapJump 64 17
    )"},
};

// The choice scene is run against every case above with the scenario's own form.
TEST(Chap03Scenes, c3scene69_09) { vrtest::expectCases(c3scene69_09, kC3scene69_09, affection69test::kForm); }
// Slot 23 is run with isAlone answered 0 and both menus answered 1. The trace shows the isAlone
// check over the same eight girls, a three-entry choose, and then the host menu traced above.
// Member 2, who is never on the host menu, is removed after 21 agrees, and the slot's menu is not
// offered again.
TEST(Chap03Scenes, c3scene69_23Consent) { vrtest::expectCases(c3scene69_23, kC3scene69_23Consent, affection69test::kForm); }

// A menu shorter than the one before leaves that menu's later names in
// their registers: an answer past the new menu's entries must not make the
// girl of such a stale name the host.
TEST(Chap03Scenes, c3scene69_09StaleNamePastTheMenu)
{
    // One rig keeps its registers and texts across both runs below, which is what lets the first
    // run leave names behind for the second.
    vrtest::SceneRig rig;
    // With the threshold lowered to 0, consent does not depend on a high affection value, so any
    // wrong pick has every chance to reach the flags checked at the end.
    rig.reg(REG_LOVE_THRESHOLD_CH3) = 0;
    // Three girls present give a three-entry menu ordered 21, 23, 24.
    for (int id : {21, 23, 24})
        rig.reg(inPartyRegister(id)) = 1;
    rig.run(c3scene69_09);  // three entries; the answer 0 names nobody
    // After the first run, the third name slot, SREG_CHOICE_BASE + 3, must hold 24's cast name.
    // This is the stale text the second run has to ignore.
    ASSERT_EQ(rig.text(SREG_CHOICE_BASE + 3), vrkit::castName(24));

    // With 23 and 24 out of the party, the next menu holds only 21, while slot 3 still keeps 24's
    // name from the first run.
    rig.reg(inPartyRegister(23)) = 0;
    rig.reg(inPartyRegister(24)) = 0;
    // The next takeMessSelectStart answer is set to 3, an entry past the one-entry menu.
    vrtest::ResidentAnswer third;
    third.result = 3;
    vrtest::RecordingResident::script("takeMessSelectStart", third);
    // The second run's trace is kept so it can be searched for the lines a wrong pick would print.
    const vrtest::RenderedTrace trace = rig.run(c3scene69_09);
    // A getLove 24 line would show that answer 3 was resolved through the stale slot, so the count
    // must be 0.
    EXPECT_EQ(std::count(trace.lines.begin(), trace.lines.end(), "getLove 24"), 0);
    // 24's host flag, which her consent sets, stays 0.
    EXPECT_EQ(rig.reg(15504), 0);
    // 15520, which any consent sets, stays 0 as well.
    EXPECT_EQ(rig.reg(15520), 0);
    // No companion is recorded either.
    EXPECT_EQ(rig.reg(REG_DATE_COMPANION), 0);
}

} // namespace
