// The frame script of VrAnimationSequence: what nextFrame hands out, tick by
// tick, for each kind of script, including scripts that are cut short or
// never yield a frame.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vr/VrAnimationSequence.h"

namespace {

// Short names keep the tables readable: E is the end result and N a tick with no new frame.
constexpr int E = VrAnimationSequence::kEnd;
constexpr int N = VrAnimationSequence::kNoFrame;

// stopAtEnd goes to setScript; keepLastFrame is passed to every nextFrame call.
struct FrameCase {
    const char* name;
    const char* script;
    int stopAtEnd;
    int keepLastFrame;
    std::vector<int> frames;  // what successive nextFrame calls give
};

// Collects the results of `ticks` successive nextFrame calls, including any E or N results, all
// with the same keep flag.
std::vector<int> play(VrAnimationSequence& sequence, std::size_t ticks, int keep)
{
    std::vector<int> out;
    for (std::size_t i = 0; i < ticks; ++i) {
        out.push_back(sequence.nextFrame(keep));
    }
    return out;
}

// Letters of either case index frames from 0, so "AbZz" gives 0, 1, 25, 25. "<n>" adds n * 26, so
// "<2>b" gives 2 * 26 + 1 = 53. Without stopAtEnd the script restarts, and with it the end gives E
// on every later call. Keeping the last frame turns N into the frame shown before. Scripts that
// never reach a frame give E even without stopAtEnd. "huge_bank" expects the bank number to be
// capped, so that 26 times the bank gives (INT_MAX - 255) / 26 * 26.
const FrameCase kFrameCases[] = {
    {"restarts", "abc", 0, 0, {0, 1, 2, 0, 1, 2, 0}},
    {"upper_case_letters", "AbZz", 0, 0, {0, 1, 25, 25, 0}},
    {"repeat_block", "3[ab]c", 0, 0, {0, 1, 0, 1, 0, 1, 2, 0, 1}},
    {"repeat_once", "1[a]b", 0, 0, {0, 1, 0, 1}},
    {"nested_blocks", "2[a2[b]]c", 0, 0, {0, 1, 1, 0, 1, 1, 2, 0}},
    {"deep_nesting", "1[1[1[a]]]b", 0, 0, {0, 1, 0, 1}},
    {"block_in_the_middle", "x2[y]z", 0, 0, {23, 24, 24, 25, 23}},
    {"bank", "<1>a", 0, 0, {26, 26}},
    {"bank_two_then_back", "<2>b<0>c", 0, 0, {53, 2, 53}},
    {"bank_persists_over_the_restart", "a<1>b", 0, 0, {0, 27, 26, 27}},
    {"no_frame_tick", "a.b", 0, 0, {0, N, 1, 0}},
    {"no_frame_tick_keeps_last", "a.b", 0, 1, {0, 0, 1, 0}},
    {"stop_at_end", "ab.", 1, 0, {0, 1, N, E, E, E}},
    {"stop_at_end_keeps_last", "ab.", 1, 1, {0, 1, 1, 1, 1}},
    {"stop_after_repeats", "2[a]", 1, 0, {0, 0, E}},
    {"unclosed_block_repeats_its_body", "a3[b", 0, 0, {0, 1, 1, 1, 1}},
    {"count_zero_never_leaves", "0[a]b", 0, 0, {0, 0, 0, 0}},
    {"close_outside_a_block_restarts", "a]b", 0, 0, {0, 0, 0}},
    {"other_characters_are_frames", "[", 0, 0, {26}},
    // Scripts that never reach a frame end the sequence.
    {"empty", "", 0, 0, {E, E}},
    {"empty_stopping", "", 1, 0, {E}},
    {"only_a_bank", "<3>", 0, 0, {E}},
    {"empty_block", "0[]", 0, 0, {E}},
    {"empty_block_after_a_frame", "a0[]", 0, 0, {0, E, E}},
    {"close_alone", "]", 0, 0, {E}},
    {"close_before_frames", "]a", 0, 0, {E}},
    {"empty_block_counted_down", "5[]a", 0, 0, {0, 0}},
    {"leading_zeros_in_a_block_count", "0[00000001]]", 0, 0, {E}},
    // Cut short.
    {"count_at_the_end", "a3", 0, 0, {0, E}},
    {"bank_at_the_end", "a<", 0, 0, {0, 0}},
    {"bank_number_at_the_end", "a<7", 0, 0, {0, 7 * 26}},
    {"huge_count", "99999999999999999999[a]b", 0, 0, {0, 0, 0}},
    {"huge_bank", "<99999999999999>a", 0, 0, {(INT_MAX - 255) / 26 * 26}},
};

class SequenceFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(SequenceFrames, GivesTheFramesInOrder)
{
    const FrameCase& c = GetParam();
    VrAnimationSequence sequence;
    sequence.setScript(c.script, c.stopAtEnd);
    // Before the first nextFrame no frame has been handed out, which shows as -1.
    EXPECT_EQ(sequence.currentFrame, -1);
    EXPECT_EQ(play(sequence, c.frames.size(), c.keepLastFrame), c.frames);
}

INSTANTIATE_TEST_SUITE_P(Scripts, SequenceFrames, ::testing::ValuesIn(kFrameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Holds the frame together with the frameX and frameY read right after that nextFrame. The
// defaulted == and the PrintTo below let gtest compare whole vectors and print any mismatch.
struct Placed {
    int frame, x, y;
    bool operator==(const Placed&) const = default;
};

void PrintTo(const Placed& p, std::ostream* os) { *os << p.frame << "@(" << p.x << "," << p.y << ")"; }

struct PlaceCase {
    const char* name;
    const char* script;
    std::vector<Placed> frames;
};

// "(x,y)" sets the place, and "{dx,dy}" sets a motion applied from the frame that sets it:
// "a(10,20)b{2,0}" puts b at 12. At the restart the position goes back to 0 but the motion stays,
// so in "ab{3,4}" the second a lands at 0 + 3, 0 + 4. A place stops the motion. Numbers beyond int
// saturate to ±INT_MAX, while adding a motion wraps: INT_MAX + 1 gives INT_MIN.
const PlaceCase kPlaceCases[] = {
    {"motion_from_the_frame_that_sets_it", "a(10,20)b{2,0}bbb",
     {{0, 10, 20}, {1, 12, 20}, {1, 14, 20}, {1, 16, 20}, {1, 18, 20}, {0, 10, 20}}},
    {"position_back_to_zero_at_the_restart", "ab{3,4}",
     {{0, 0, 0}, {1, 3, 4}, {0, 3, 4}, {1, 6, 8}}},
    {"place_stops_the_motion", "a{5,5}b(1,1)c", {{0, 5, 5}, {1, 1, 1}, {2, 1, 1}}},
    {"signs", "a(-5,+7)", {{0, -5, 7}}},
    {"left_out_x_keeps_it", "a(3,4)b(,9)", {{0, 3, 4}, {1, 3, 9}}},
    {"left_out_y_keeps_it", "a(3,4)b(8,)", {{0, 3, 4}, {1, 8, 4}}},
    {"spaces_and_noise_skipped", "a( x 12 , y 34 )b", {{0, 12, 34}, {1, 12, 34}}},
    {"cut_inside_the_place", "a(5", {{0, 5, 0}}},
    {"cut_after_the_comma", "a(5,", {{0, 5, 0}}},
    {"cut_inside_the_motion", "a{2", {{0, 2, 0}, {0, 2, 0}}},
    {"huge_numbers_saturate", "a(99999999999,-99999999999)", {{0, INT_MAX, -INT_MAX}}},
    {"motion_wraps_without_fault", "a(2147483647,0)b{1,0}", {{0, INT_MAX, 0}, {1, INT_MIN, 0}}},
};

class SequencePlaces : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(SequencePlaces, PlacesEachFrame)
{
    const PlaceCase& c = GetParam();
    VrAnimationSequence sequence;
    sequence.setScript(c.script, 0);
    std::vector<Placed> got;
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
        const int frame = sequence.nextFrame(0);
        got.push_back({frame, sequence.frameX, sequence.frameY});
    }
    EXPECT_EQ(got, c.frames);
}

INSTANTIATE_TEST_SUITE_P(Scripts, SequencePlaces, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// After b the end is already pending, so peekToken shows E. Running x is back at 0, but frameX
// keeps 4. nextFrame(1) still repeats frame 1, and nextFrame(0) then gives E.
TEST(VrAnimationSequence, EndStaysPendingAndKeepsTheLastPlace)
{
    VrAnimationSequence sequence;
    sequence.setScript("a(4,6)b", 1);
    EXPECT_EQ(sequence.nextFrame(0), 0);
    EXPECT_EQ(sequence.nextFrame(0), 1);
    EXPECT_EQ(sequence.peekToken(), E);
    // The end put the running position back, not the shown one.
    EXPECT_EQ(sequence.x, 0);
    EXPECT_EQ(sequence.frameX, 4);
    EXPECT_EQ(sequence.nextFrame(1), 1);
    EXPECT_EQ(sequence.nextFrame(0), E);
    EXPECT_EQ(sequence.peekToken(), E);
}

// After the end, rewind clears currentFrame to -1 and replays from the first place: a is at (10,
// 20) and b at 10 + 1.
TEST(VrAnimationSequence, RewindStartsAgainWhereTheFirstFrameWasPlaced)
{
    VrAnimationSequence sequence;
    sequence.setScript("a(10,20)b{1,1}", 1);
    ASSERT_EQ(play(sequence, 3, 0), (std::vector<int>{0, 1, E}));
    sequence.rewind();
    EXPECT_EQ(sequence.currentFrame, -1);
    EXPECT_EQ(sequence.nextFrame(0), 0);
    EXPECT_EQ(sequence.frameX, 10);
    EXPECT_EQ(sequence.frameY, 20);
    EXPECT_EQ(sequence.nextFrame(0), 1);
    EXPECT_EQ(sequence.frameX, 11);
}

// Rewinding inside the block drops its open entry and count. The replay therefore repeats b the
// full three times, not only the repeats that were left.
TEST(VrAnimationSequence, RewindLeavesABlockItWasIn)
{
    VrAnimationSequence sequence;
    sequence.setScript("a3[b]c", 0);
    ASSERT_EQ(play(sequence, 2, 0), (std::vector<int>{0, 1}));
    sequence.rewind();
    EXPECT_EQ(sequence.loopStack.count, 0);
    EXPECT_EQ(sequence.loopCount, 0);
    EXPECT_EQ(play(sequence, 6, 0), (std::vector<int>{0, 1, 1, 1, 2, 0}));
}

// With no script, rewind leaves x alone and peekToken gives N. A null script is stored as empty
// text, which then gives E.
TEST(VrAnimationSequence, RewindWithoutAScriptDoesNothing)
{
    VrAnimationSequence sequence;
    sequence.x = 7;
    sequence.rewind();
    EXPECT_EQ(sequence.x, 7);
    EXPECT_EQ(sequence.peekToken(), N);
    sequence.setScript(nullptr, 0);
    EXPECT_STREQ(sequence.script.text(), "");
    EXPECT_EQ(sequence.peekToken(), E);
}

// After a, b, b both "5[" and "2[" are still open. setScript("c") clears them, so c (frame 2)
// repeats with no block left to return to.
TEST(VrAnimationSequence, NewScriptForgetsTheOldBlocks)
{
    VrAnimationSequence sequence;
    sequence.setScript("5[a2[b", 0);
    (void)play(sequence, 3, 0);
    EXPECT_EQ(sequence.loopStack.count, 2);
    sequence.setScript("c", 0);
    EXPECT_EQ(sequence.loopStack.count, 0);
    EXPECT_EQ(sequence.loopCount, 0);
    EXPECT_EQ(play(sequence, 2, 0), (std::vector<int>{2, 2}));
}

} // namespace
