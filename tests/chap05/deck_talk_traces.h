// The nine deck talks' traces as their steps give them (deck_stage.h's
// notation for the deck steps), each with its story flags at 0 unless its
// name says otherwise; the deck talk tests and the deck night's cases,
// which run a talk after the choice, share them. Beside them the rest of
// the night as the deck night plays it: its first talk, the night with
// character 38, and the scenes it runs once the deck view is closed, which
// the cases of slots 16, 24 and 37 share.
#pragma once

#include <string>

namespace chap05test {

inline const std::string kTalk26a = R"(
    playMidi 2 0
    clearCG 1
    deckStep 17
    page 21 1
    deckStep 19
    anyOrder 2: 37 1, hero 1
    deckStep 21
    drawBU 1 1 1 1
    anyOrder 10: 21 5, hero 5
    drawBU 1 2 1 1
    anyOrder 37: 21 24, hero 13
    drawBU 1 3 1 1
    page 21 1
    drawBU 1 2 1 1
    anyOrder 7: 21 5, hero 2
    drawBU 1 3 1 1
    anyOrder 8: 21 3, hero 5
    drawBU 1 2 1 1
    anyOrder 20: 21 8, hero 12
    drawBU 1 1 1 1
    anyOrder 31: 21 16, hero 15
    drawEV 1010 1 1
    playMidi 14 0
    anyOrder 8: 21 3, hero 5
    drawEV 1011 1 1
    anyOrder 2: 21 1, hero 1
    drawEV 1010 1 1
    anyOrder 3: 21 2, hero 1
    drawEV 1011 1 1
    anyOrder 16: 21 1, comment 15
)";

inline const std::string kTalk26b = R"(
    clearCG 1
    deckStep 23
    playMidi 2 0
    page 23 1
    deckStep 25
    anyOrder 2: hero 1, 23 1
    deckStep 27
    anyOrder 2: 37 1, hero 1
    deckStep 29
    drawBU 3 3 1 1
    anyOrder 76: 23 36, hero 40
    drawBU 3 1 1 1
    anyOrder 2: 23 1, hero 1
    drawBU 3 3 1 1
    anyOrder 5: 23 2, hero 3
    drawEV 1020 1 1
    playMidi 14 0
    anyOrder 16: 23 8, hero 8
    drawEV 1021 1 1
    anyOrder 17: comment 17
)";

// 26c up to the pages that register 10356 words, and from the first event
// picture on (after its worded page).
inline const std::string kTalk26cOpening = R"(
    clearCG 1
    playMidi 2 0
    anyOrder 4: 37 3, hero 1
    deckStep 31
    page hero 1
    drawBU 4 1 1 1
    page 24 1
    clearCG 1
    deckStep 33
    page hero 1
    drawBU 4 1 1 1
    anyOrder 54: 24 25, hero 29
    drawBU 4 3 1 1
    anyOrder 8: 24 4, hero 4
    drawBU 4 2 1 1
    anyOrder 2: 24 1, hero 1
    drawBU 4 3 1 1
    anyOrder 3: 24 3
    drawBU 4 2 1 1
    anyOrder 3: 24 1, hero 2
)";
inline const std::string kTalk26cClose = R"(
    anyOrder 18: 24 9, hero 9
    drawEV 1031 1 1
    anyOrder 11: 24 1, comment 10
)";
inline const std::string kTalk26c = kTalk26cOpening + R"(
    page hero 1 (else) "……すまない、何の話だ？"
    page hero 1 (else) "いや、思い出した。"
    drawEV 1030 1 1
    playMidi 14 0
    page 24 1 (else) "もう、ひどいです。"
)" + kTalk26cClose;

// 26d in parts: the flags 10506 and 11501 choose among them.
inline const std::string kTalk26dOpening = R"(
    playMidi 2 0
    clearCG 1
    deckStep 35
    page 25 1
    deckStep 37
    anyOrder 2: 37 1, hero 1
    deckStep 39
    anyOrder 2: 37 1, hero 1
    deckStep 41
    drawBU 5 1 1 1
    anyOrder 10: 25 6, hero 4
)";
inline const std::string kTalk26dMiddle = R"(
    anyOrder 10: 25 5, hero 5
    drawBU 5 2 1 1
    anyOrder 4: 25 2, hero 2
    drawBU 5 1 1 1
    anyOrder 6: 25 4, hero 2
)";
inline const std::string kTalk26dAfter = R"(
    anyOrder 16: hero 9, 25 7
)";
inline const std::string kTalk26dClose = R"(
    page hero 1
    drawBU 5 2 1 1
    anyOrder 5: 25 3, hero 2
    drawBU 5 1 1 1
    anyOrder 11: 25 5, hero 4, innerVoice 2
    drawEV 1040 1 1
    playMidi 14 0
    anyOrder 13: hero 6, 25 7
    drawEV 1041 1 1
    anyOrder 6: 25 2, hero 4
    drawEV 1040 1 1
    anyOrder 3: 25 2, hero 1
    drawEV 1041 1 1
    anyOrder 14: 25 1, comment 13
)";
inline const std::string kTalk26d = kTalk26dOpening + "anyOrder 4: 25 2, hero 2\n" + kTalk26dMiddle + "page 25 2\n" +
                                    kTalk26dAfter + "page 25 1\n" + kTalk26dClose;

inline const std::string kTalk26eOpening = R"(
    playMidi 2 0
    clearCG 1
    deckStep 43
    page 26 1
    deckStep 45
    page hero 1
    deckStep 47
    anyOrder 2: 26 1, 37 1
    deckStep 49
    page hero 1
    deckStep 51
    drawBU 6 2 1 1
    anyOrder 2: 26 1, hero 1
    clearCG 1
    page 26 1
    drawBU 6 2 1 1
    anyOrder 8: 26 4, hero 4
    drawBU 6 3 1 1
    anyOrder 2: 26 1, hero 1
    drawBU 6 1 1 1
    anyOrder 17: 26 9, hero 8
    drawBU 6 3 1 1
    anyOrder 2: 26 1, hero 1
    drawBU 6 2 1 1
    page 26 1
    drawBU 6 1 1 1
    anyOrder 6: 26 4, hero 2
    drawBU 6 3 1 1
    anyOrder 5: 26 3, hero 2
    drawBU 6 1 1 1
    anyOrder 3: 26 2, hero 1
)";
inline const std::string kTalk26eClose = R"(
    anyOrder 2: hero 2
    drawBU 6 2 1 1
    anyOrder 8: 26 4, hero 4
    drawBU 6 3 1 1
    anyOrder 5: 26 2, hero 3
    drawBU 6 2 1 1
    anyOrder 2: 26 1, hero 1
    drawBU 6 1 1 1
    anyOrder 10: 26 4, hero 6
    drawBU 6 3 1 1
    anyOrder 4: 26 2, hero 2
    drawEV 1070 1 1
    playMidi 14 0
    page 26 1
    drawEV 1071 1 1
    anyOrder 2: 26 2
    drawEV 1070 1 1
    anyOrder 24: hero 4, 26 3, comment 17
)";
inline const std::string kTalk26e = kTalk26eOpening + kTalk26eClose;

inline const std::string kTalk26f = R"(
    playMidi 2 0
    clearCG 1
    deckStep 53
    drawBU 7 1 1 1
    page 27 1
    clearCG 1
    deckStep 55
    anyOrder 7: hero 2, 27 3, 37 2
    deckStep 57
    drawBU 7 2 1 1
    anyOrder 2: 27 1, hero 1
    clearCG 1
    anyOrder 4: hero 2, 27 2
    drawBU 7 1 1 1
    anyOrder 17: 27 10, hero 7
    drawBU 7 2 1 1
    anyOrder 5: 27 3, hero 2
    drawBU 7 1 1 1
    anyOrder 5: 27 4, hero 1
    drawBU 7 3 1 1
    anyOrder 36: 27 19, hero 17
    drawBU 7 1 1 1
    anyOrder 5: 27 3, hero 2
    playMidi 14 0
    drawEV 1050 1 1
    anyOrder 10: 27 7, hero 3
    drawEV 1051 1 1
    anyOrder 11: 27 1, comment 10
)";

// 26g before the pages that register 10920 words, between them and the
// exchange that register 10911 chooses, and after it.
inline const std::string kTalk26gOpening = R"(
    playMidi 2 0
    deckStep 59
    clearCG 1
    drawBU 8 1 1 1
    page 28 1
    clearCG 1
    deckStep 61
    anyOrder 3: 37 1, hero 1, 28 1
    deckStep 63
    anyOrder 3: hero 1, 28 1, 37 1
    deckStep 65
    page hero 1
    deckStep 67
    drawBU 8 1 1 1
    anyOrder 20: 28 11, hero 9
)";
inline const std::string kTalk26gMiddle = R"(
    anyOrder 23: hero 11, 28 12
    drawBU 8 3 1 1
    anyOrder 3: 28 2, hero 1
    drawBU 8 2 1 1
    anyOrder 5: 28 3, hero 2
    drawBU 8 1 1 1
    anyOrder 5: 28 3, hero 2
)";
inline const std::string kTalk26gClose = R"(
    anyOrder 15: 28 10, hero 5
    playMidi 14 0
    drawEV 1060 1 1
    anyOrder 6: hero 3, 28 3
    drawEV 1061 1 1
    anyOrder 19: hero 1, 28 1, comment 17
)";
inline const std::string kTalk26gFirstMeeting = R"(
    page hero 2 (else) "初めて会った夜を思い出すな。" "懐かしい。"
    page 28 1 (else) "あの夜はびっくりしたよ。"
)";
inline const std::string kTalk26g =
    kTalk26gOpening + kTalk26gFirstMeeting + kTalk26gMiddle + "anyOrder 8: 28 5, hero 3\n" + kTalk26gClose;

// 26h before the part register 10501 adds, and after it.
inline const std::string kTalk26hOpening = R"(
    playMidi 2 0
    clearCG 1
    deckStep 69
    drawBU 9 1 1 1
    page 29 1
    clearCG 1
    deckStep 71
    page hero 1
    deckStep 73
    anyOrder 2: 37 1, hero 1
    deckStep 75
    page hero 1
    drawBU 9 1 1 1
    anyOrder 5: 29 3, hero 2
    drawBU 9 2 1 1
    anyOrder 2: 29 1, hero 1
    drawBU 9 3 1 1
    anyOrder 2: 29 1, hero 1
    drawBU 9 2 1 1
    anyOrder 2: 29 1, hero 1
    drawBU 9 3 1 1
    anyOrder 4: 29 2, hero 2
    drawBU 9 2 1 1
    anyOrder 3: 29 1, hero 2
    drawBU 9 1 1 1
    anyOrder 10: 29 5, hero 5
    drawBU 9 3 1 1
    anyOrder 4: 29 2, hero 2
    drawBU 9 2 1 1
    anyOrder 3: 29 2, hero 1
    drawBU 9 1 1 1
    anyOrder 10: 29 6, hero 4
)";
inline const std::string kTalk26hClose = R"(
    page 29 1
    drawBU 9 3 1 1
    anyOrder 7: 29 3, hero 4
    drawBU 9 1 1 1
    anyOrder 8: 29 4, hero 4
    drawBU 9 3 1 1
    anyOrder 4: 29 3, hero 1
    drawBU 9 3 1 1
    anyOrder 5: 29 4, hero 1
    drawBU 9 1 1 1
    anyOrder 13: 29 10, hero 3
    drawBU 9 3 1 1
    anyOrder 12: 29 7, hero 5
    playMidi 14 0
    drawEV 1080 1 1
    anyOrder 10: hero 5, 29 5
    drawEV 1081 1 1
    anyOrder 17: 29 1, comment 16
)";
inline const std::string kTalk26h = kTalk26hOpening + kTalk26hClose;

inline const std::string kTalk26i = R"(
    playMidi 2 0
    clearCG 1
    page hero 1
    drawBU 17 2 1 1
    anyOrder 15: 37 7, hero 8
    drawBU 17 3 1 1
    anyOrder 4: 37 2, hero 2
    drawBU 17 1 1 1
    anyOrder 2: 37 1, hero 1
    drawBU 17 3 1 1
    anyOrder 2: 37 1, hero 1
    drawBU 17 2 1 1
    anyOrder 2: 37 1, hero 1
    drawBU 17 3 1 1
    anyOrder 4: 37 1, hero 3
    drawBU 17 1 1 1
    anyOrder 46: 37 34, hero 12
    drawBU 17 2 1 1
    anyOrder 4: 37 3, hero 1
    drawBU 17 3 1 1
    anyOrder 4: 37 2, hero 2
    drawBU 17 1 1 1
    anyOrder 6: 37 3, hero 3
    drawBU 17 2 1 1
    anyOrder 4: 37 2, hero 2
    drawBU 17 3 1 1
    anyOrder 5: 37 1, hero 4
    drawBU 17 1 1 1
    anyOrder 10: 37 6, hero 4
    playMidi 14 0
    drawEV 1000 1 1
    anyOrder 7: 37 4, hero 3
    drawEV 1001 1 1
    page 37 1
    page hero 1
    page 37 1
    page hero 1
    anyOrder 19: comment 19
)";

// The first night's talk with character 37 (register 16015 at 0).
inline const std::string kDeckFirstTalk = R"(
    anyOrder 4: hero 4
    stopMidi -1
    anyOrder 3: hero 2, 37hidden 1
    playMidi 2 0
    deckStep 1
    anyOrder 7: hero 3, 37 4
    deckStep 3
    drawEV 670 1 1
    anyOrder 31: hero 17, 37 14
)";

// Nobody qualifies: the hero's night with character 38.
inline const std::string kDeckNightWith38 = R"(
    set 16030=1
    clearCG 1
    anyOrder 2: 37 1, hero 1
    stopMidi -1
    deckStep 5
    page hero 1
    deckStep 7
    playMidi 6 -1
    page 38 1
    deckStep 9
    page hero 1
    deckStep 11
    anyOrder 19: 38 9, hero 10
    stopMidi -1
    page 38 1
    deckStep 13
    page hero 1
    stopMidi 0
    page 38 1
    deckStep 15
    drawEV 680 1 1
    playMidi 13 0
    anyOrder 5: hero 3, 38 2
    clearCG 1
)";

// After a companion's deck talk: the fortress seen from the controls.
inline const std::string kFortressSeen = R"(
    stopMidi 0
    mapJump 115 20
    mapJump 115 16
    anyOrder 13: 38 7, aircraftBuilder 6
    drawEV 680 1 1
    playMidi 13 0
    anyOrder 7: 38 4, aircraftBuilder 3
    mapJump 115 17
)";

// The run under fire (slot 37): each reaction as the trace after its alone
// test or its pick's line; by default the hero has company, every pick
// answers outside its list and character 31 is not along.
struct UnderFire {
    std::string first = "chrRnd 21 23 24 25 26 27 28 29 30\npage 37 1";
    std::string second = "page 37 1";
    std::string third = "page 37 1";
    std::string fourth = "chrRnd 21 23 24 25 26 27 28 29 30 31";
    std::string fifth = "chrRnd 21 23 24 25 26 27 28 29 30 31";
};

inline std::string runUnderFire(const UnderFire& r)
{
    const std::string alone = "\nisAlone 21 23 24 25 26 27 28 29 30 31 (== 1)\n";
    const std::string pick = "\nchrRnd 21 23 24 25 26 27 28 29 30 31\n";
    return R"(
    playMidi 13 0
    mapJump 115 5
    anyOrder 4: hero 1, aircraftBuilder 2, 38 1
    mapJump 115 6
    anyOrder 2: hero 1, aircraftBuilder 1
    mapJump 115 6
    anyOrder 2: hero 1, aircraftBuilder 1)" +
           alone + r.first + R"(
    anyOrder 2: aircraftBuilder 1, 38 1
    mapJump 115 7
    page aircraftBuilder 1
    mapJump 115 6
    page hero 1)" +
           pick + r.second + R"(
    anyOrder 4: aircraftBuilder 2, hero 2)" +
           pick + r.third + R"(
    anyOrder 4: aircraftBuilder 3, hero 1)" +
           alone + r.fourth + R"(
    mapJump 115 8
    playMidi 13 0
    anyOrder 2: hero 1, aircraftBuilder 1)" +
           alone + r.fifth + R"(
    page 38 1
    set 701=6026
    set 16017=1
    mapJump 115 9
)";
}

inline const std::string kRunUnderFire = runUnderFire({});
// The run under fire with the hero alone at every alone test and the two
// picks without one answered outside their list.
inline const std::string kRunUnderFireAlone = runUnderFire(
    {.first = "page hero 1", .second = "page 37 1", .third = "page 37 1", .fourth = "page 37 1", .fifth = "page 37 1"});

} // namespace chap05test
