// The endings' expected traces, as their scripts give them: the endings'
// own tests and the final scene's use them. In a run of talk the speakers
// first speak in the order the script names them: a run opens with its
// pages up to the first page of its next-to-last speaker, which fixes that
// order; the order of the rest of its pages is the dialogue's, left open.
#include "ending_traces.h"

namespace chap05test {

// Each line is one traced event. "page speaker n" gives one speaker's next n pages in order. In
// "anyOrder N: …", N is the run's page count, the sum of the counts after it. For example, 6 =
// hero 5 + tavernMaster 1, and the single hero page before it opens the run.
const char kEnding0Trace[] = R"(
        playMidi 108 0
        drawED 0 1 1 1
        page hero 1
        anyOrder 6: hero 5, tavernMaster 1
        playMidi 1 0
        sed_ket01 1
        drawED 0 2 1 1
        sed_ket01 2
        page manVoice 1
        page hero 1
        anyOrder 8: manVoice 1, comment 7
    )";

// Speakers are named or given by number. In the run of 21, 22 and hero, the pages of 21 and then
// 22 come first, because 22 is the next-to-last speaker to appear. The remaining 22 pages, 21 8,
// 22 1 and hero 13, may come in any order.
const char kEnding1Trace[] = R"(
        playMidi 108 0
        endingJump sed_rin01 1
        page hero 1
        anyOrder 17: hero 8, tavernMaster 9
        playMidi 5 0
        page hero 1
        anyOrder 9: hero 4, tavernMaster 5
        endingJump sed_rin01 2
        page tavernMaster 1
        endingJump sed_rin01 3
        page 21 1
        endingJump sed_rin01 4
        page 22 1
        drawED 1 1 1 1
        page 21 1
        page 22 1
        anyOrder 6: 21 4, 22 1, hero 1
        playMidi 14 0
        drawED 1 2 1 1
        page 21 1
        sed_rin01 5
        clearCG 1
        endingJump sed_rin01 6
        page 21 1
        page 22 1
        anyOrder 22: 21 8, 22 1, hero 13
        playMidi 119 0
        sed_rin01 7
        drawED 1 3 1 1
        sed_rin01 8
        page 21 1
        page oldMan 1
        page woman 1
        page man 1
        page comment 1
        anyOrder 9: 21 3, comment 5, hero 1
    )";

// Jumps are listed in the order the script takes them. Here they number 1 to 9 in sequence, with
// music and pages traced between them.
const char kEnding2Trace[] = R"(
        playMidi 108 0
        endingJump sed_lyk01 1
        page tavernMaster 1
        anyOrder 10: tavernMaster 4, hero 6
        endingJump sed_lyk01 2
        page tavernMaster 1
        page hero 1
        endingJump sed_lyk01 3
        page tavernMaster 1
        endingJump sed_lyk01 4
        page hero 1
        endingJump sed_lyk01 5
        page hero 1
        endingJump sed_lyk01 6
        playMidi 2 0
        page hero 1
        anyOrder 14: hero 6, 23 8
        endingJump sed_lyk01 7
        page 23 1
        anyOrder 9: 23 6, hero 3
        endingJump sed_lyk01 8
        page 23 1
        page hero 1
        endingJump sed_lyk01 9
        playMidi 14 0
        drawED 3 1 1 1
        page 23 1
        anyOrder 21: 23 9, hero 12
        playMidi 119 0
        sed_lyk01 10
        drawED 3 2 1 1
        sed_lyk01 11
        page 23 1
        page hero 1
        anyOrder 9: 23 3, hero 2, comment 4
    )";

// stopMidi -1 and clearCG 1 come before jump 6, and the music 108 from the start plays again after
// it.
const char kEnding3Trace[] = R"(
        playMidi 108 0
        endingJump sed_shr01 1
        page hero 1
        anyOrder 8: hero 3, tavernMaster 5
        endingJump sed_shr01 2
        playMidi 3 0
        page tavernMaster 1
        anyOrder 3: tavernMaster 1, 24 2
        endingJump sed_shr01 3
        page hero 1
        anyOrder 17: hero 9, 24 8
        endingJump sed_shr01 4
        playMidi 14 0
        page 24 1
        anyOrder 11: 24 6, hero 5
        endingJump sed_shr01 5
        page 24 1
        anyOrder 2: 24 1, hero 1
        drawED 4 1 1 1
        page 24 1
        stopMidi -1
        clearCG 1
        endingJump sed_shr01 6
        playMidi 108 0
        page hero 1
        anyOrder 9: hero 5, tavernMaster 4
        playMidi 119 0
        sed_shr01 7
        drawED 4 2 1 1
        sed_shr01 8
        page comment 1
        page hero 1
        page 24 1
        page child 1
        page worshipper 1
        anyOrder 14: comment 9, hero 3, 24 1, commentAlt 1
    )";

// Jump numbers can go back down: 13, 14, 13, 12 and 11 follow each other. The closing pair is
// traced as 21 before 20, so a trace keeps the script's order, not numeric order.
const char kEnding5Trace[] = R"(
        playMidi 108 0
        endingJump sed_pop01 1
        page tavernMaster 1
        anyOrder 3: tavernMaster 1, hero 2
        endingJump sed_pop01 2
        page 26 1
        endingJump sed_pop01 3
        page tavernMaster 1
        page hero 1
        page 26 1
        playMidi 12 0
        page suitorDisguised 1
        endingJump sed_pop01 4
        page 26 1
        endingJump sed_pop01 5
        page suitorDisguised 1
        page 26 1
        endingJump sed_pop01 6
        page hero 1
        endingJump sed_pop01 7
        page 26 1
        endingJump sed_pop01 8
        page suitorDisguised 1
        page hero 1
        anyOrder 5: suitorDisguised 2, hero 2, 26 1
        page suitor 1
        page suitor 1
        endingJump sed_pop01 9
        page 26 1
        page hero 1
        page suitor 1
        endingJump sed_pop01 10
        page 26 1
        page hero 1
        endingJump sed_pop01 11
        page 26 1
        endingJump sed_pop01 12
        page hero 1
        page suitor 1
        endingJump sed_pop01 13
        page 26 1
        page suitor 1
        anyOrder 14: 26 3, suitor 6, hero 5
        endingJump sed_pop01 14
        page soundEffect 1
        endingJump sed_pop01 13
        page 26 1
        anyOrder 2: suitor 2
        stopMidi -1
        endingJump sed_pop01 12
        page hero 1
        endingJump sed_pop01 11
        page 26 1
        drawED 6 1 1 1
        playMidi 105 0
        page 26 1
        page hero 1
        anyOrder 2: suitor 2
        sed_pop01 15
        clearCG 1
        page hero 1
        page 26 1
        anyOrder 3: hero 1, suitor 2
        endingJump sed_pop01 16
        stopMidi -1
        page hero 1
        playMidi 108 0
        endingJump sed_pop01 17
        page hero 1
        page tavernMaster 1
        playMidi 2 0
        endingJump sed_pop01 18
        page 26 1
        page hero 1
        anyOrder 16: 26 9, hero 6, tavernMaster 1
        playMidi 119 0
        sed_pop01 21
        drawED 6 2 1 1
        sed_pop01 20
        page 26 1
        page hero 1
        anyOrder 7: 26 1, comment 6
    )";

// A run can have one speaker and no opening pages, as with "anyOrder 4: 27 4": with no
// next-to-last speaker, nothing fixes the order.
const char kEnding6Trace[] = R"(
        playMidi 108 0
        endingJump sed_eri01 1
        page tavernMaster 1
        anyOrder 9: tavernMaster 5, hero 4
        playMidi 102 0
        endingJump sed_eri01 2
        anyOrder 4: 27 4
        endingJump sed_eri01 3
        page hero 1
        endingJump sed_eri01 4
        page 27 1
        anyOrder 6: 27 3, hero 3
        endingJump sed_eri01 5
        page 27 1
        anyOrder 4: 27 1, hero 3
        drawED 7 1 1 1
        page 27 1
        anyOrder 10: 27 6, hero 4
        clearCG 1
        endingJump sed_eri01 6
        page 27 1
        playMidi 119 0
        sed_eri01 7
        drawED 7 2 1 1
        sed_eri01 8
        page merchant 1
        page hero 1
        anyOrder 14: merchant 5, hero 3, comment 6
    )";

// Jumps 7, 8 and 9 are traced three times in a row, each pass with a different short run, before
// jump 10 and the later jumps.
const char kEnding8Trace[] = R"(
        playMidi 108 0
        endingJump sed_jan01 1
        page tavernMaster 1
        anyOrder 6: tavernMaster 3, hero 3
        endingJump sed_jan01 2
        page 29 1
        endingJump sed_jan01 3
        page hero 1
        endingJump sed_jan01 4
        playMidi 5 0
        page 29 1
        page hero 1
        anyOrder 25: 29 15, hero 9, tavernMaster 1
        playMidi 121 0
        endingJump sed_jan01 5
        page 29 1
        endingJump sed_jan01 6
        page hero 1
        endingJump sed_jan01 7
        page 29 1
        endingJump sed_jan01 8
        page hero 1
        anyOrder 3: hero 1, 29 2
        endingJump sed_jan01 9
        page hero 1
        endingJump sed_jan01 7
        page 29 1
        endingJump sed_jan01 8
        page hero 1
        anyOrder 2: hero 1, 29 1
        endingJump sed_jan01 9
        page hero 1
        endingJump sed_jan01 7
        page 29 1
        endingJump sed_jan01 8
        page hero 1
        anyOrder 2: 29 2
        endingJump sed_jan01 9
        page hero 1
        endingJump sed_jan01 10
        anyOrder 2: 29 2
        endingJump sed_jan01 11
        page hero 1
        endingJump sed_jan01 12
        page 29 1
        anyOrder 2: 29 1, hero 1
        endingJump sed_jan01 17
        page hero 1
        endingJump sed_jan01 10
        page 29 1
        endingJump sed_jan01 18
        page hero 1
        anyOrder 5: hero 3, 29 2
        endingJump sed_jan01 20
        page hero 1
        anyOrder 3: hero 2, 29 1
        endingJump sed_jan01 19
        playMidi 5 0
        page 29 1
        endingJump sed_jan01 8
        page hero 1
        anyOrder 8: hero 5, 29 3
        endingJump sed_jan01 15
        playMidi 14 0
        drawED 9 1 1 1
        page 29 1
        anyOrder 10: 29 6, hero 4
        playMidi 119 0
        sed_jan01 21
        drawED 9 2 1 1
        sed_jan01 22
        page comment 1
        page 29 1
        page hero 1
        anyOrder 11: comment 3, 29 4, hero 3, commentAlt 1
    )";

// Register settings are traced among the events, as with the two set lines for register 701.
// Several jumps can also follow each other with no page between them, as with 13, 14 and 15.
const char kEnding9Trace[] = R"(
        playMidi 108 0
        endingJump sed_ell01 1
        page tavernMaster 1
        anyOrder 14: tavernMaster 7, hero 7
        endingJump sed_ell01 2
        page tavernMaster 1
        endingJump sed_ell01 3
        page hero 1
        playMidi 2 0
        endingJump sed_ell01 4
        page mother 1
        endingJump sed_ell01 5
        page 37 1
        anyOrder 2: 37 1, mother 1
        endingJump sed_ell01 6
        page mother 1
        anyOrder 2: mother 1, 37 1
        endingJump sed_ell01 33
        page father 1
        page 37 1
        endingJump sed_ell01 7
        page father 1
        anyOrder 12: father 7, 37 5
        endingJump sed_ell01 8
        playMidi 9 0
        page maid 1
        endingJump sed_ell01 9
        page father 1
        page maid 1
        endingJump sed_ell01 10
        anyOrder 3: father 3
        endingJump sed_ell01 11
        page guard 1
        page father 1
        set 701=6044
        playMidi 103 0
        endingJump sed_ell01 12
        anyOrder 2: tavernMaster 2
        playMidi 2 0
        endingJump sed_ell01 13
        endingJump sed_ell01 14
        endingJump sed_ell01 15
        page mother 1
        endingJump sed_ell01 16
        page 37 1
        endingJump sed_ell01 17
        page mother 1
        anyOrder 7: mother 4, 37 3
        set 701=6046
        endingJump sed_ell01 18
        page father 1
        endingJump sed_ell01 19
        page 37 1
        anyOrder 18: 37 6, father 12
        playMidi 16 0
        endingJump sed_ell01 20
        page hero 1
        endingJump sed_ell01 21
        page 37 1
        endingJump sed_ell01 22
        page father 1
        anyOrder 4: father 1, hero 3
        endingJump sed_ell01 23
        page 37 1
        page father 1
        endingJump sed_ell01 24
        page 37 1
        page father 1
        anyOrder 14: 37 1, father 6, hero 7
        endingJump sed_ell01 25
        page father 1
        endingJump sed_ell01 26
        page 37 1
        anyOrder 2: 37 1, father 1
        endingJump sed_ell01 27
        page father 1
        endingJump sed_ell01 28
        page mother 1
        endingJump sed_ell01 29
        page 37 1
        page father 1
        page mother 1
        anyOrder 9: 37 1, father 3, mother 4, hero 1
        endingJump sed_ell01 30
        page mother 1
        page father 1
        endingJump sed_ell01 31
        page father 1
        endingJump sed_ell01 32
        page guard 1
        anyOrder 3: guard 1, father 2
        playMidi 14 0
        drawED 17 1 1 1
        page hero 1
        anyOrder 9: hero 3, 37 6
        playMidi 119 0
        sed_ell01 34
        drawED 17 2 1 1
        sed_ell01 35
        page blackA 1
        page blackB 1
        page hero 1
        page comment 1
        page 37 1
        anyOrder 6: hero 2, comment 2, 37 1, blackC 1
    )";

namespace {

// Ending 4 up to its extra passage, the passage's place, and the rest.
constexpr char kEnding4Start[] = R"(
        playMidi 108 0
        endingJump sed_spc01 1
        page tavernMaster 1
        anyOrder 4: tavernMaster 2, hero 2
        endingJump sed_spc01 2
        playMidi 3 0
        page 25 1
        page tavernMaster 1
        endingJump sed_spc01 3
        page hero 1
        page 25 1
        anyOrder 3: hero 1, 25 1, tavernMaster 1
        endingJump sed_spc01 4
        page 25 1
        page hero 1
        endingJump sed_spc01 10
        page hero 1
        page 25 1
        page tavernMaster 1
        endingJump sed_spc01 5
        page 25 1
        endingJump sed_spc01 11
        page hero 1
        endingJump sed_spc01 6
        page 25 1
        page hero 1
        anyOrder 2: 25 1, tavernMaster 1
        endingJump sed_spc01 5
        page 25 1
        anyOrder 4: 25 1, tavernMaster 3
)";
// This part follows the passage and is the same whether or not 31 speaks. It ends, like the other
// endings, with the second picture and a closing run.
constexpr char kEnding4End[] = R"(
        endingJump sed_spc01 12
        page commentAlt 1
        endingJump sed_spc01 12
        page 25 1
        page hero 1
        endingJump sed_spc01 12
        page 25 1
        page hero 1
        endingJump sed_spc01 13
        page 25 1
        page hero 1
        endingJump sed_spc01 14
        page 25 1
        anyOrder 12: 25 6, hero 6
        playMidi 14 0
        drawED 5 1 1 1
        page 25 1
        page hero 1
        playMidi 119 0
        sed_spc01 15
        drawED 5 2 1 1
        sed_spc01 16
        page customerA 1
        page 25 1
        page hero 1
        page comment 1
        anyOrder 7: customerA 1, 25 1, hero 1, comment 3, customerB 1
)";
// Ending 7 with the two pages its flag words put in.
std::string ending7With(const char* worded)
{
    // The worded pages go between jump 9 and the next page of 28. Every other line is the same for
    // both wordings.
    return std::string(R"(
        playMidi 108 0
        endingJump sed_rio01 1
        page tavernMaster 1
        anyOrder 7: tavernMaster 3, hero 4
        endingJump sed_rio01 2
        page tavernMaster 1
        endingJump sed_rio01 3
        page 28 1
        page hero 1
        page tavernMaster 1
        endingJump sed_rio01 4
        endingJump sed_rio01 5
        page hero 1
        endingJump sed_rio01 6
        page tavernMaster 1
        endingJump sed_rio01 7
        page hero 1
        endingJump sed_rio01 8
        playMidi 2 0
        page 28 1
        anyOrder 12: 28 6, hero 6
        endingJump sed_rio01 9
)") + worded + R"(
        page 28 1
        anyOrder 4: 28 2, hero 2
        endingJump sed_rio01 10
        drawED 8 1 1 1
        page 28 1
        anyOrder 2: hero 2
        playMidi 17 0
        sed_rio01 11
        drawED 8 2 1 1
        sed_rio01 12
        anyOrder 8: comment 8
)";
}
} // namespace

// with31 picks the trace where 31 speaks: jumps 7 and 8 and pages of tavernMaster and 31 take the
// place of jump 9, and the passage ends with a second hero page.
const std::string& ending4(bool with31)
{
    // Built once, on the first call, as a function-local static. The returned reference stays
    // valid for the rest of the program.
    static const std::string with = std::string(kEnding4Start) + R"(
        endingJump sed_spc01 7
        page tavernMaster 1
        page 31 1
        endingJump sed_spc01 8
        endingJump sed_spc01 6
        playMidi 2 0
        page 25 1
        endingJump sed_spc01 11
        page hero 1
        page hero 1
)" + kEnding4End;
    // Without 31 speaking, jump 9 leads straight to jump 6, and the passage has one hero page.
    static const std::string without = std::string(kEnding4Start) + R"(
        endingJump sed_spc01 9
        endingJump sed_spc01 6
        playMidi 2 0
        page 25 1
        endingJump sed_spc01 11
        page hero 1
)" + kEnding4End;
    // Both strings are built on the first call, whichever one is asked for.
    return with31 ? with : without;
}

// firstWording picks the (if) pages and otherwise the (else) pages. Both forms keep the same two
// speakers and page counts.
const std::string& ending7(bool firstWording)
{
    // The hero's page has one line and 28's page has two lines, in both wordings.
    static const std::string first = ending7With(R"(
        page hero 1 (if) "あの夜の約束、覚えてるか。"
        page 28 2 (if) "忘れるわけない。" "聞かせて。"
)");
    static const std::string second = ending7With(R"(
        page hero 1 (else) "ずっと言えなかったことがある。"
        page 28 2 (else) "なに、改まって。" "聞かせて。"
)");
    return firstWording ? first : second;
}

} // namespace chap05test
