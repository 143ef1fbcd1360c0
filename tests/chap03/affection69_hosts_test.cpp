// Affection scenario 69, the host scenes: for each companion her consent
// at exactly the threshold (the tail sends the others away and keeps her),
// her first refusal one below it, a later refusal, and a consent after a
// refusal; the two tails run through their own slots.
#include <gtest/gtest.h>

#include "affection69_cases.h"

namespace {

// Companion 21's rows, each holding a description, the scripted getLove reply, the starting
// variables and the expected trace. Variable 3051 carries the threshold. A reply of 50 against 50
// consents, so the comparison admits equality, while 49 refuses. Consent sets 15502, 15520=1 and
// 26000=21, jumps to 405 14, runs the departures and talk, then jumps to 405 15 and shows the map.
// A first refusal sets 15511 instead. The -1 row refuses against 0; an unsigned comparison would
// turn -1 into a huge value and make it consent.
const vrtest::SceneCase kC3scene69_11[] = {
    {"affection at the threshold: consent, the others leave", "getLove 50", "3051=50 10021=1 10022=1 10031=1", R"(
        getLove 21
        playMidi 3 0
        drawBU 1 3 1 1
        page 21 1
        page hero 1
        page 21 1
        page s69Ghost 1
        page hero 1
        page 21 1
        drawBU 1 2 1 1
        page 21 1
        page 21 1
        page s69Ghost 1
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 21 1
        page s69Ghost 1
        drawBU 1 3 1 1
        page 21 1
        page 21 1
        page s69Ghost 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 15502=1
        set 15520=1
        set 26000=21
        mapJump 405 14
        removeParty 2
        set 10042=1
        removeParty 11
        set 10051=1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        mapJump 405 15
        mapShow 62 1 0 5 0 0 0 2
    )"},
    {"one below the threshold: the first refusal", "getLove 49", "3051=50", R"(
        getLove 21
        playMidi 3 0
        drawBU 1 3 1 1
        page 21 1
        page hero 1
        page 21 1
        page s69Ghost 1
        page hero 1
        page 21 1
        drawBU 1 2 1 1
        page 21 1
        page s69Ghost 1
        page 21 1
        page s69Ghost 1
        page hero 1
        page 21 1
        page s69Ghost 1
        page 21 1
        page hero 1
        page s69Ghost 1
        page 21 1
        page hero 1
        page s69Ghost 1
        page 21 1
        page hero 1
        clearCG 1
        set 15511=1
    )"},
    {"affection -1 against a threshold of 0: compared signed, the first refusal", "getLove -1", "3051=0", R"(
        getLove 21
        playMidi 3 0
        drawBU 1 3 1 1
        page 21 1
        page hero 1
        page 21 1
        page s69Ghost 1
        page hero 1
        page 21 1
        drawBU 1 2 1 1
        page 21 1
        page s69Ghost 1
        page 21 1
        page s69Ghost 1
        page hero 1
        page 21 1
        page s69Ghost 1
        page 21 1
        page hero 1
        page s69Ghost 1
        page 21 1
        page hero 1
        page s69Ghost 1
        page 21 1
        page hero 1
        clearCG 1
        set 15511=1
    )"},
    {"refused before and still below: the short answer", "getLove 49", "3051=50 15511=1", R"(
        getLove 21
        page s69Ghost 1
    )"},
    {"refused before, now at the threshold: the full consent, the refusal flag kept", "getLove 50", "3051=50 15511=1", R"(
        getLove 21
        playMidi 3 0
        drawBU 1 3 1 1
        page 21 1
        page hero 1
        page 21 1
        page s69Ghost 1
        page hero 1
        page 21 1
        drawBU 1 2 1 1
        page 21 1
        page 21 1
        page s69Ghost 1
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 21 1
        page s69Ghost 1
        drawBU 1 3 1 1
        page 21 1
        page 21 1
        page s69Ghost 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 15502=1
        set 15520=1
        set 26000=21
        mapJump 405 14
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        mapJump 405 15
        mapShow 62 1 0 5 0 0 0 2
    )"},
};

// Companion 23: consent sets 15503 and jumps 302 20 then 302 21, refusal sets 15512. Her branch
// shows early: the consent speaks page 23 and page hero before drawBU 3 1 1 1, while the refusal
// draws first, so the two traces part at their third line. After consent the talk runs ghost,
// ghost, hero twice, the pattern of kC3scene69_13's rows. Member 23 stays because 15503 is set
// before the departures. Her short answer still draws 3 3 and clears the CG, but sets nothing, so
// 15512 stays as the state gave it.
const vrtest::SceneCase kC3scene69_14[] = {
    {"affection at the threshold: consent, the others leave", "getLove 50", "3051=50 10023=1 10022=1 10031=1", R"(
        getLove 23
        playMidi 3 0
        page 23 1
        page hero 1
        drawBU 3 1 1 1
        page 23 1
        page s69Ghost 1
        page 23 1
        page hero 1
        page 23 1
        page s69Ghost 1
        page hero 1
        page 23 1
        page s69Ghost 1
        page hero 1
        page 23 1
        page s69Ghost 1
        drawBU 3 3 1 1
        page 23 1
        page s69Ghost 1
        page 23 1
        page s69Ghost 1
        page hero 1
        page 23 1
        clearCG 1
        set 15503=1
        set 15520=1
        set 26000=23
        mapJump 302 20
        removeParty 2
        set 10042=1
        removeParty 11
        set 10051=1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        mapJump 302 21
        mapShow 62 1 0 0 0 0 0 2
    )"},
    {"one below the threshold: the first refusal", "getLove 49", "3051=50", R"(
        getLove 23
        playMidi 3 0
        drawBU 3 1 1 1
        page 23 1
        page hero 1
        page hero 1
        page 23 1
        page hero 1
        page hero 1
        page s69Ghost 1
        drawBU 3 3 1 1
        page 23 1
        page hero 1
        page s69Ghost 1
        page 23 1
        page s69Ghost 1
        page 23 1
        clearCG 1
        set 15512=1
    )"},
    {"refused before and still below: the short answer", "getLove 49", "3051=50 15512=1", R"(
        getLove 23
        page s69Ghost 1
        drawBU 3 3 1 1
        page 23 1
        clearCG 1
    )"},
    {"refused before, now at the threshold: the full consent, the refusal flag kept", "getLove 50", "3051=50 15512=1", R"(
        getLove 23
        playMidi 3 0
        page 23 1
        page hero 1
        drawBU 3 1 1 1
        page 23 1
        page s69Ghost 1
        page 23 1
        page hero 1
        page 23 1
        page s69Ghost 1
        page hero 1
        page 23 1
        page s69Ghost 1
        page hero 1
        page 23 1
        page s69Ghost 1
        drawBU 3 3 1 1
        page 23 1
        page s69Ghost 1
        page 23 1
        page s69Ghost 1
        page hero 1
        page 23 1
        clearCG 1
        set 15503=1
        set 15520=1
        set 26000=23
        mapJump 302 20
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        mapJump 302 21
        mapShow 62 1 0 0 0 0 0 2
    )"},
};

// Companion 24: consent sets 15504 and jumps 245 22 then 245 23, refusal sets 15513. Both traces
// share the opening through drawBU 4 2 1 1 and its page 24, then part: the consent pages 24 again,
// the refusal turns to s69Ghost. In the first row, members 24, 22 and 31 are flagged, yet only
// removeParty 2 and 11 appear, since 15504 keeps 24. The later consent row has no member flags in
// its state, so its trace goes straight from the first map jump to the talk.
const vrtest::SceneCase kC3scene69_15[] = {
    {"affection at the threshold: consent, the others leave", "getLove 50", "3051=50 10024=1 10022=1 10031=1", R"(
        getLove 24
        playMidi 3 0
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page s69Ghost 1
        page 24 1
        page hero 1
        page hero 1
        drawBU 4 2 1 1
        page 24 1
        page 24 1
        page hero 1
        page s69Ghost 1
        page 24 1
        page s69Ghost 1
        page 24 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        clearCG 1
        set 15504=1
        set 15520=1
        set 26000=24
        mapJump 245 22
        removeParty 2
        set 10042=1
        removeParty 11
        set 10051=1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        mapJump 245 23
        mapShow 62 1 0 0 0 0 0 2
    )"},
    {"one below the threshold: the first refusal", "getLove 49", "3051=50", R"(
        getLove 24
        playMidi 3 0
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page s69Ghost 1
        page 24 1
        page hero 1
        page hero 1
        drawBU 4 2 1 1
        page 24 1
        page s69Ghost 1
        page 24 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        clearCG 1
        set 15513=1
    )"},
    {"refused before and still below: the short answer", "getLove 49", "3051=50 15513=1", R"(
        getLove 24
        page s69Ghost 1
    )"},
    {"refused before, now at the threshold: the full consent, the refusal flag kept", "getLove 50", "3051=50 15513=1", R"(
        getLove 24
        playMidi 3 0
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page s69Ghost 1
        page 24 1
        page hero 1
        page hero 1
        drawBU 4 2 1 1
        page 24 1
        page 24 1
        page hero 1
        page s69Ghost 1
        page 24 1
        page s69Ghost 1
        page 24 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        clearCG 1
        set 15504=1
        set 15520=1
        set 26000=24
        mapJump 245 22
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        mapJump 245 23
        mapShow 62 1 0 0 0 0 0 2
    )"},
};

// Companion 25: consent sets 15505 and jumps 38 207 then 38 208, ending in a mapShow whose fourth
// argument is 5's place filled by 9 here, refusal sets 15514. Her consent draws 5 3 before 5 2.
// The refusal skips 5 3, goes from 5 1 straight to 5 2 and ends after one ghost line and a page
// 25, the shortest first refusal in the file. The talk after her departures is the single ghost,
// hero pair twice, as in kC3scene69_12. No row clears 15514, so the last row must still produce
// the full consent.
const vrtest::SceneCase kC3scene69_16[] = {
    {"affection at the threshold: consent, the others leave", "getLove 50", "3051=50 10025=1 10022=1 10031=1", R"(
        getLove 25
        playMidi 3 0
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page 25 1
        page s69Ghost 1
        page hero 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page s69Ghost 1
        drawBU 5 2 1 1
        page 25 1
        page s69Ghost 1
        page 25 1
        page 25 1
        page s69Ghost 1
        clearCG 1
        set 15505=1
        set 15520=1
        set 26000=25
        mapJump 38 207
        removeParty 2
        set 10042=1
        removeParty 11
        set 10051=1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        mapJump 38 208
        mapShow 62 1 0 9 0 0 0 2
    )"},
    {"one below the threshold: the first refusal", "getLove 49", "3051=50", R"(
        getLove 25
        playMidi 3 0
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page 25 1
        page s69Ghost 1
        page hero 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page s69Ghost 1
        page 25 1
        clearCG 1
        set 15514=1
    )"},
    {"refused before and still below: the short answer", "getLove 49", "3051=50 15514=1", R"(
        getLove 25
        page s69Ghost 1
    )"},
    {"refused before, now at the threshold: the full consent, the refusal flag kept", "getLove 50", "3051=50 15514=1", R"(
        getLove 25
        playMidi 3 0
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page 25 1
        page s69Ghost 1
        page hero 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page s69Ghost 1
        drawBU 5 2 1 1
        page 25 1
        page s69Ghost 1
        page 25 1
        page 25 1
        page s69Ghost 1
        clearCG 1
        set 15505=1
        set 15520=1
        set 26000=25
        mapJump 38 207
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        mapJump 38 208
        mapShow 62 1 0 9 0 0 0 2
    )"},
};

// Companion 26: consent sets 15506 and jumps 150 2 then 150 1, refusal sets 15515. The second jump
// goes to the lower number, so the order is fixed by the trace, not by the values. Consent and
// refusal run together through the second drawBU 6 1 1 1, its page 26 and page hero. There the
// consent pages 26, the refusal pages hero, and the refusal ends with page hero instead of
// s69Ghost. Her short answer is a page 26 line rather than the ghost's, and it sets nothing.
const vrtest::SceneCase kC3scene69_17[] = {
    {"affection at the threshold: consent, the others leave", "getLove 50", "3051=50 10026=1 10022=1 10031=1", R"(
        getLove 26
        playMidi 3 0
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page s69Ghost 1
        drawBU 6 3 1 1
        page 26 1
        page s69Ghost 1
        page s69Ghost 1
        page 26 1
        page hero 1
        page hero 1
        page s69Ghost 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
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
        mapJump 150 2
        removeParty 2
        set 10042=1
        removeParty 11
        set 10051=1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        mapJump 150 1
        mapShow 62 1 0 0 0 0 0 2
    )"},
    {"one below the threshold: the first refusal", "getLove 49", "3051=50", R"(
        getLove 26
        playMidi 3 0
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page s69Ghost 1
        drawBU 6 3 1 1
        page 26 1
        page s69Ghost 1
        page s69Ghost 1
        page 26 1
        page hero 1
        page hero 1
        page s69Ghost 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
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
    {"refused before and still below: the short answer", "getLove 49", "3051=50 15515=1", R"(
        getLove 26
        page 26 1
    )"},
    {"refused before, now at the threshold: the full consent, the refusal flag kept", "getLove 50", "3051=50 15515=1", R"(
        getLove 26
        playMidi 3 0
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page s69Ghost 1
        drawBU 6 3 1 1
        page 26 1
        page s69Ghost 1
        page s69Ghost 1
        page 26 1
        page hero 1
        page hero 1
        page s69Ghost 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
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
        mapJump 150 2
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        mapJump 150 1
        mapShow 62 1 0 0 0 0 0 2
    )"},
};

// Companion 27: consent sets 15507 and jumps 152 3 then 152 2, refusal sets 15516. The two paths
// agree through the fourth page 27, where the consent turns to s69Ghost and the refusal to hero.
// The consent's closing drawing is 7 2; the refusal's last drawing is 7 3, followed by a single
// page 27 before the CG clears. Like 26, her short answer is her own page line, and it leaves
// 15516 untouched. The double-ghost talk follows her departures.
const vrtest::SceneCase kC3scene69_18[] = {
    {"affection at the threshold: consent, the others leave", "getLove 50", "3051=50 10027=1 10022=1 10031=1", R"(
        getLove 27
        playMidi 3 0
        drawBU 7 1 1 1
        page 27 1
        page s69Ghost 1
        page 27 1
        page hero 1
        page hero 1
        page 27 1
        page s69Ghost 1
        page hero 1
        page 27 1
        page s69Ghost 1
        page hero 1
        page hero 1
        page 27 1
        page 27 1
        page s69Ghost 1
        drawBU 7 2 1 1
        page 27 1
        page 27 1
        page s69Ghost 1
        page hero 1
        page 27 1
        clearCG 1
        set 15507=1
        set 15520=1
        set 26000=27
        mapJump 152 3
        removeParty 2
        set 10042=1
        removeParty 11
        set 10051=1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        mapJump 152 2
        mapShow 62 1 0 0 0 0 0 2
    )"},
    {"one below the threshold: the first refusal", "getLove 49", "3051=50", R"(
        getLove 27
        playMidi 3 0
        drawBU 7 1 1 1
        page 27 1
        page s69Ghost 1
        page 27 1
        page hero 1
        page hero 1
        page 27 1
        page s69Ghost 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page s69Ghost 1
        page 27 1
        page s69Ghost 1
        page hero 1
        page 27 1
        page hero 1
        page s69Ghost 1
        drawBU 7 3 1 1
        page 27 1
        clearCG 1
        set 15516=1
    )"},
    {"refused before and still below: the short answer", "getLove 49", "3051=50 15516=1", R"(
        getLove 27
        page 27 1
    )"},
    {"refused before, now at the threshold: the full consent, the refusal flag kept", "getLove 50", "3051=50 15516=1", R"(
        getLove 27
        playMidi 3 0
        drawBU 7 1 1 1
        page 27 1
        page s69Ghost 1
        page 27 1
        page hero 1
        page hero 1
        page 27 1
        page s69Ghost 1
        page hero 1
        page 27 1
        page s69Ghost 1
        page hero 1
        page hero 1
        page 27 1
        page 27 1
        page s69Ghost 1
        drawBU 7 2 1 1
        page 27 1
        page 27 1
        page s69Ghost 1
        page hero 1
        page 27 1
        clearCG 1
        set 15507=1
        set 15520=1
        set 26000=27
        mapJump 152 3
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        mapJump 152 2
        mapShow 62 1 0 0 0 0 0 2
    )"},
};

// Companion 28: consent sets 15508 and jumps 408 4 then 408 3, with mapShow's fourth argument 8;
// refusal sets 15517. Her first refusal is the only one here that ends with name 28, mess 1, a
// clearCG and eventHitret before 15517 is set. A change to that ending must keep the set after the
// wait, or the trace differs. Her short answer has two lines, page 28 then the ghost. The talk
// after consent is the single pattern.
const vrtest::SceneCase kC3scene69_19[] = {
    {"affection at the threshold: consent, the others leave", "getLove 50", "3051=50 10028=1 10022=1 10031=1", R"(
        getLove 28
        playMidi 3 0
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        drawBU 8 1 1 1
        page 28 1
        page 28 1
        page hero 1
        page s69Ghost 1
        drawBU 8 2 1 1
        page 28 1
        page hero 1
        page s69Ghost 1
        clearCG 1
        set 15508=1
        set 15520=1
        set 26000=28
        mapJump 408 4
        removeParty 2
        set 10042=1
        removeParty 11
        set 10051=1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        mapJump 408 3
        mapShow 62 1 0 8 0 0 0 2
    )"},
    {"one below the threshold: the first refusal", "getLove 49", "3051=50", R"(
        getLove 28
        playMidi 3 0
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        drawBU 8 1 1 1
        page 28 1
        page 28 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page 28 1
        drawBU 8 2 1 1
        page 28 1
        page s69Ghost 1
        page 28 1
        page s69Ghost 1
        page hero 1
        name 28
        mess 1
        clearCG 1
        eventHitret
        set 15517=1
    )"},
    {"refused before and still below: the short answer", "getLove 49", "3051=50 15517=1", R"(
        getLove 28
        page 28 1
        page s69Ghost 1
    )"},
    {"refused before, now at the threshold: the full consent, the refusal flag kept", "getLove 50", "3051=50 15517=1", R"(
        getLove 28
        playMidi 3 0
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        drawBU 8 1 1 1
        page 28 1
        page 28 1
        page hero 1
        page s69Ghost 1
        drawBU 8 2 1 1
        page 28 1
        page hero 1
        page s69Ghost 1
        clearCG 1
        set 15508=1
        set 15520=1
        set 26000=28
        mapJump 408 4
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        mapJump 408 3
        mapShow 62 1 0 8 0 0 0 2
    )"},
};

// Companion 29: consent sets 15509 and jumps 435 62 then 435 63, refusal sets 15518. Consent and
// refusal agree through drawBU 9 3 1 1 and the ghost line after it. Then the consent gives ghost,
// page 29, ghost. The refusal instead continues page 29, page 29, ghost, drawBU 9 2 1 1 and ends
// on page hero. The talk after her departures is the double-ghost pattern. kC3scene69_13's first
// row uses 15509 to keep 29 in the party.
const vrtest::SceneCase kC3scene69_20[] = {
    {"affection at the threshold: consent, the others leave", "getLove 50", "3051=50 10029=1 10022=1 10031=1", R"(
        getLove 29
        playMidi 3 0
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page s69Ghost 1
        page 29 1
        page hero 1
        page 29 1
        page s69Ghost 1
        page 29 1
        page hero 1
        page 29 1
        page s69Ghost 1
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
        mapJump 435 62
        removeParty 2
        set 10042=1
        removeParty 11
        set 10051=1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        mapJump 435 63
        mapShow 62 1 0 0 0 0 0 2
    )"},
    {"one below the threshold: the first refusal", "getLove 49", "3051=50", R"(
        getLove 29
        playMidi 3 0
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page s69Ghost 1
        page 29 1
        page hero 1
        page 29 1
        page s69Ghost 1
        page 29 1
        page hero 1
        page 29 1
        page s69Ghost 1
        drawBU 9 3 1 1
        page 29 1
        page s69Ghost 1
        page 29 1
        page 29 1
        page s69Ghost 1
        drawBU 9 2 1 1
        page 29 1
        page s69Ghost 1
        page hero 1
        clearCG 1
        set 15518=1
    )"},
    {"refused before and still below: the short answer", "getLove 49", "3051=50 15518=1", R"(
        getLove 29
        page s69Ghost 1
    )"},
    {"refused before, now at the threshold: the full consent, the refusal flag kept", "getLove 50", "3051=50 15518=1", R"(
        getLove 29
        playMidi 3 0
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page s69Ghost 1
        page 29 1
        page hero 1
        page 29 1
        page s69Ghost 1
        page 29 1
        page hero 1
        page 29 1
        page s69Ghost 1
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
        mapJump 435 62
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        mapJump 435 63
        mapShow 62 1 0 0 0 0 0 2
    )"},
};

// Companion 37: playMidi 16 0 comes before getLove 37, so even her short answer plays music first;
// the drawings use 17. Consent sets 15510 and jumps 275 43 then 275 44, refusal sets 15519. Unlike
// the other consents, hers also removes member 1 (flag 10021), along with 2 and 11, and sets
// 10041. No host flag for 21 is set, and kC3scene69_13's second row shows that 15510 keeps nobody.
// Her talk is the single pattern.
const vrtest::SceneCase kC3scene69_21[] = {
    {"affection at the threshold: consent, the others leave", "getLove 50", "3051=50 10021=1 10022=1 10031=1", R"(
        playMidi 16 0
        getLove 37
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page s69Ghost 1
        page hero 1
        page 37 1
        drawBU 17 3 1 1
        page 37 1
        page hero 1
        page s69Ghost 1
        page 37 1
        page hero 1
        page s69Ghost 1
        page 37 1
        page s69Ghost 1
        page hero 1
        page 37 1
        page hero 1
        page s69Ghost 1
        drawBU 17 1 1 1
        page 37 1
        page s69Ghost 1
        drawBU 17 3 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page s69Ghost 1
        page s69Ghost 1
        clearCG 1
        set 15510=1
        set 15520=1
        set 26000=37
        mapJump 275 43
        removeParty 1
        set 10041=1
        removeParty 2
        set 10042=1
        removeParty 11
        set 10051=1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        mapJump 275 44
        mapShow 62 1 0 28 0 0 0 2
    )"},
    {"one below the threshold: the first refusal", "getLove 49", "3051=50", R"(
        playMidi 16 0
        getLove 37
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page s69Ghost 1
        page hero 1
        page 37 1
        drawBU 17 3 1 1
        page 37 1
        page hero 1
        page s69Ghost 1
        page 37 1
        page s69Ghost 1
        page s69Ghost 1
        page 37 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        clearCG 1
        set 15519=1
    )"},
    {"refused before and still below: the short answer", "getLove 49", "3051=50 15519=1", R"(
        playMidi 16 0
        getLove 37
        page s69Ghost 1
    )"},
    {"refused before, now at the threshold: the full consent, the refusal flag kept", "getLove 50", "3051=50 15519=1", R"(
        playMidi 16 0
        getLove 37
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page s69Ghost 1
        page hero 1
        page 37 1
        drawBU 17 3 1 1
        page 37 1
        page hero 1
        page s69Ghost 1
        page 37 1
        page hero 1
        page s69Ghost 1
        page 37 1
        page s69Ghost 1
        page hero 1
        page 37 1
        page hero 1
        page s69Ghost 1
        drawBU 17 1 1 1
        page 37 1
        page s69Ghost 1
        drawBU 17 3 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page s69Ghost 1
        page s69Ghost 1
        clearCG 1
        set 15510=1
        set 15520=1
        set 26000=37
        mapJump 275 43
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        mapJump 275 44
        mapShow 62 1 0 28 0 0 0 2
    )"},
};

// This tail is run directly, with no getLove script, from the state alone. A member flag 100(20+n)
// of 1 gives removeParty n, then set 100(40+n). For example 10029=1 gives removeParty 9 and set
// 10049=1, and the removals come out in ascending order. In the first row 10023 holds 2 and
// removes nobody, and with no host flag set, 21 leaves too. In the second row, 15504=2 still keeps
// member 24, so a host flag of 2 counts as set. With nothing along, only the four talk lines
// remain.
const vrtest::SceneCase kC3scene69_12[] = {
    {"its own slot without a host: every member along leaves, 2 is no member", "", "10021=1 10022=1 10023=2 10029=1 10030=1 10031=1", R"(
        removeParty 1
        set 10041=1
        removeParty 2
        set 10042=1
        removeParty 9
        set 10049=1
        removeParty 10
        set 10050=1
        removeParty 11
        set 10051=1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
    )"},
    {"a host flag holding 2 keeps its member too", "", "15504=2 10021=1 10024=1", R"(
        removeParty 1
        set 10041=1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
    )"},
    {"nobody along: only the talk", "", "", R"(
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
    )"},
};

// This second tail is also run directly; its talk doubles each ghost line. In the first row, host
// flags 15502 and 15509 with members 21, 22, 24, 29, 30 and 31 give removeParty 2, 4, 10 and 11,
// so 21 and 29 stay. Member 24 leaves because its host flag 15504 is not set. In the second row,
// 15510 is set, yet members 21 and 28 both leave, so that flag protects no member here.
const vrtest::SceneCase kC3scene69_13[] = {
    {"the hosts stay, characters 22, 30 and 31 always leave", "", "15502=1 15509=1 10021=1 10022=1 10024=1 10029=1 10030=1 10031=1", R"(
        removeParty 2
        set 10042=1
        removeParty 4
        set 10044=1
        removeParty 10
        set 10050=1
        removeParty 11
        set 10051=1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
    )"},
    {"a host flag of 37 keeps nobody", "", "15510=1 10021=1 10028=1", R"(
        removeParty 1
        set 10041=1
        removeParty 8
        set 10048=1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
    )"},
};

// An abort raised while the host agrees: the tail returns at once, the host
// scene still makes its second step and the map show.
const vrtest::SceneCase kAbortInTheTail[] = {
    {"character 21 agrees, the tail finds the abort", "getLove 50 {650=1}", "3051=50 10021=1 10031=1", R"(
        getLove 21
        playMidi 3 0
        drawBU 1 3 1 1
        page 21 1
        page hero 1
        page 21 1
        page s69Ghost 1
        page hero 1
        page 21 1
        drawBU 1 2 1 1
        page 21 1
        page 21 1
        page s69Ghost 1
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        drawBU 1 1 1 1
        page 21 1
        page s69Ghost 1
        drawBU 1 3 1 1
        page 21 1
        page 21 1
        page s69Ghost 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 15502=1
        set 15520=1
        set 26000=21
        mapJump 405 14
        mapJump 405 15
        mapShow 62 1 0 5 0 0 0 2
    )"},
};

// Runs companion 21's scene against its own rows, using the shared kForm from the cases header.
TEST(Chap03Scenes, c3scene69_11) { vrtest::expectCases(c3scene69_11, kC3scene69_11, affection69test::kForm); }
// Runs companion 21's scene with 650=1 attached to the getLove reply. Members 21 and 31 are
// flagged, yet the trace has no removeParty and no talk between mapJump 405 14 and 405 15. The
// second jump and the map show still follow, so the abort cuts short only the tail, not the host
// scene.
TEST(Chap03Scenes, c3scene69_11AbortInTheTail) { vrtest::expectCases(c3scene69_11, kAbortInTheTail, affection69test::kForm); }
// Runs the single-talk tail on its own, so its removal rule is checked apart from any host scene.
TEST(Chap03Scenes, c3scene69_12) { vrtest::expectCases(c3scene69_12, kC3scene69_12, affection69test::kForm); }
// Runs the double-talk tail on its own, covering which host flags keep their member.
TEST(Chap03Scenes, c3scene69_13) { vrtest::expectCases(c3scene69_13, kC3scene69_13, affection69test::kForm); }

// Companion 23's scene, whose consent ends with the double-ghost talk and whose short answer still
// clears the CG.
TEST(Chap03Scenes, c3scene69_14) { vrtest::expectCases(c3scene69_14, kC3scene69_14, affection69test::kForm); }

// Companion 24's scene; its consent trace also ends with the double-ghost talk.
TEST(Chap03Scenes, c3scene69_15) { vrtest::expectCases(c3scene69_15, kC3scene69_15, affection69test::kForm); }

// Companion 25's scene; its consent ends with the single talk and a map show with 9 in its fourth
// argument.
TEST(Chap03Scenes, c3scene69_16) { vrtest::expectCases(c3scene69_16, kC3scene69_16, affection69test::kForm); }

// Companion 26's scene, where the second map jump goes back to 150 1.
TEST(Chap03Scenes, c3scene69_17) { vrtest::expectCases(c3scene69_17, kC3scene69_17, affection69test::kForm); }

// Companion 27's scene, whose short answer is her own page line.
TEST(Chap03Scenes, c3scene69_18) { vrtest::expectCases(c3scene69_18, kC3scene69_18, affection69test::kForm); }

// Companion 28's scene, the only one whose first refusal waits on eventHitret before setting its
// flag.
TEST(Chap03Scenes, c3scene69_19) { vrtest::expectCases(c3scene69_19, kC3scene69_19, affection69test::kForm); }

// Companion 29's scene; its consent ends with the double-ghost talk.
TEST(Chap03Scenes, c3scene69_20) { vrtest::expectCases(c3scene69_20, kC3scene69_20, affection69test::kForm); }

// Companion 37's scene, which plays its music before getLove and also sends member 1 away on
// consent.
TEST(Chap03Scenes, c3scene69_21) { vrtest::expectCases(c3scene69_21, kC3scene69_21, affection69test::kForm); }


} // namespace
