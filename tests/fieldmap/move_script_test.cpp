// The movement-script interpreter: every command word as a table of
// (words -> command, frame, position), then the control words over several
// steps of a sprite.
#include "fieldmap_fixture.h"

namespace {

using vrtest::FieldMapTest;

class MoveScriptTest : public FieldMapTest {
protected:
    // Frames 10-13 stand, 20-35 walk; without `distinct` every frame is the
    // sprite's one frame 0, so that it can stand on the map.
    VrMapSprite& actor(bool distinct = true)
    {
        // The fixture's sprite has one footprint part at (0, 0) and standing and walking patterns
        // in slots 0 to 7, so pattern 8 starts empty for each test.
        VrMapSprite& s = addSprite(2, 10, 10);
        for (int d = 0; d < 4 && distinct; ++d) {
            s.facingFrames[d] = 10 + d;
            for (int i = 0; i < 4; ++i) {
                // Walking frames run 20 + 4 * direction + step: direction 2, step 1 gives 29.
                s.walkFrames[d][i] = 20 + 4 * d + i;
            }
        }
        // Facing 1 is why the "walk the facing way" case expects walk 1 (512, frame 24) and "face
        // as now" expects face 1 (2304, frame 11).
        s.facing = 1;
        return s;
    }
};

// One row of the table: the words go into pattern 8, the call starts at `start`, and the other
// three fields are what the call returns and leaves in the pattern.
struct Case {
    const char* name;
    std::vector<LONG> words;
    int start;
    LONG command;
    int frame;
    int position;
};

TEST_F(MoveScriptTest, EachWordGivesItsCommandFrameAndPosition)
{
    // The positions show the low byte of a word counting its arguments: 3841 takes one, so the
    // speed word and its 4 are passed and 768 at index 2 is returned with the position at 3. A
    // start of -1 or past the last word returns -1 and leaves the position as it was.
    const Case cases[] = {
        {"walk 0", {256}, 0, 256, 20, 1},
        {"walk 1", {512}, 0, 512, 24, 1},
        {"walk 2", {768}, 0, 768, 28, 1},
        {"walk 3", {1024}, 0, 1024, 32, 1},
        {"reply", {1536}, 0, 1536, 0, 1},
        {"face 0", {2048}, 0, 2048, 10, 1},
        {"face 1", {2304}, 0, 2304, 11, 1},
        {"face 2", {2560}, 0, 2560, 12, 1},
        {"face 3", {2816}, 0, 2816, 13, 1},
        {"show", {3072}, 0, 3072, 0, 1},
        {"hide", {3328}, 0, 3328, 0, 1},
        {"speed, then the next word at once", {3841, 4, 768}, 0, 768, 28, 3},
        {"walk the facing way", {4096}, 0, 512, 24, 1},
        {"frame and a step", {4354, 77, 2}, 0, 4354, 77, 3},
        {"place, then the next word", {4611, 5, 6, 3, 256}, 0, 256, 20, 5},
        {"delete", {4864}, 0, 4864, 0, 1},
        {"restart", {2560, 65792}, 1, 2560, 12, 1},
        {"repeat block opens", {66049, 3, 256, 66304}, 0, 256, 20, 3},
        {"face as now", {66560}, 0, 2304, 11, 1},
        {"face an empty slot", {66817, 40}, 0, 2304, 11, 2},
        {"walk toward an empty slot", {67073, 40}, 0, 512, 24, 2},
        {"stand", {67328}, 0, 2304, 11, 0},
        {"set frames", {67845, 512, 1, 2, 3, 4, 2304}, 0, 2304, 11, 7},
        {"frame word with arguments", {0x0102, 88, 99}, 0, 0x0102, 88, 3},
        {"frame word without arguments", {0x0500}, 0, 0x0500, 0, 1},
        {"past the end", {256}, 1, -1, 0, 1},
        {"before the start", {256}, -1, -1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VrMapSprite& s = actor();
        VrMapPattern& p = s.patterns[8];
        for (LONG w : c.words) {
            p.append(w);
        }
        p.position = c.start;
        EXPECT_EQ(p.nextCommand(), c.command);
        EXPECT_EQ(p.command, c.command);
        EXPECT_EQ(p.frame, c.frame);
        EXPECT_EQ(p.position, c.position);
        // Deleting slot 2 lets the next case's actor() start from a fresh sprite.
        view->deleteSprite(2);
    }
}

TEST_F(MoveScriptTest, ControlWordsChangeTheSprite)
{
    VrMapSprite& s = actor();
    VrMapPattern& p = s.patterns[8];
    // In order: speed 0, place at (5, 6) facing 3, a frame word, a three-argument frame word, two
    // set-frames words and delete.
    for (LONG w : {3841, 0, 4611, 5, 6, 3, 4354, 1, 2, 0x0303, 7, 8, 9, 67845, 1024, 1, 2, 3, 4, 67845, 66560,
                   5, 6, 7, 8, 4864}) {
        p.append(w);
    }
    // A nonzero counter shows that the speed word resets it.
    s.frameCounter = 9;
    // One call runs the speed and place words and stops at the frame word 4354, returning it with
    // its two arguments.
    p.nextCommand();
    EXPECT_EQ(s.motion, 1);  // a speed below 1 is 1
    EXPECT_EQ(s.frameCounter, 0);
    EXPECT_EQ(s.x, 5);
    EXPECT_EQ(s.y, 6);
    EXPECT_EQ(s.facing, 3);
    EXPECT_EQ(p.args[0], 1);
    EXPECT_EQ(p.args[1], 2);
    p.nextCommand();  // a frame word with three arguments
    EXPECT_EQ(p.args[0], 7);
    // Only three arguments were given, so the fourth slot stays 0.
    EXPECT_EQ(p.args[3], 0);
    // The two set-frames words run before delete is returned. The first, led by walk 3 (1024),
    // fills row 3 of the walking frames and rewrites pattern 7. The second fills the facing frames
    // and rewrites pattern 2.
    EXPECT_EQ(p.nextCommand(), 4864);
    EXPECT_EQ(s.walkFrames[3][0], 1);
    EXPECT_EQ(s.walkFrames[3][3], 4);
    EXPECT_EQ(s.patterns[7].count, 2);
    EXPECT_EQ(s.patterns[7].wordAt(0), 1024);
    EXPECT_EQ(s.patterns[7].wordAt(1), 65792);
    EXPECT_EQ(s.facingFrames[0], 5);
    EXPECT_EQ(s.facingFrames[3], 8);
    EXPECT_EQ(s.patterns[2].wordAt(0), 2560);
    EXPECT_EQ(s.patterns[2].wordAt(1), 65792);
}

TEST_F(MoveScriptTest, DirectionTowardAnotherSprite)
{
    VrMapSprite& s = actor();
    VrMapSprite& other = addSprite(5, 0, 0);
    const struct {
        int x, y;
        LONG face;
    } cases[] = {{5, 5, 2048}, {5, 15, 2560}, {15, 5, 2816}, {15, 15, 2304}, {10, 10, 2304}};
    for (const auto& c : cases) {
        other.x = c.x;
        other.y = c.y;
        VrMapPattern& p = s.patterns[8];
        p.clear();
        p.append(66817);
        p.append(5);
        EXPECT_EQ(p.nextCommand(), c.face) << c.x << "," << c.y;
        p.clear();
        p.append(67073);
        p.append(5);
        // The walk word is the face index plus one, times 256: face 2 (2560) gives (2560 - 2048) /
        // 256 + 1 = 3, so 768.
        EXPECT_EQ(p.nextCommand(), 256 * ((c.face - 2048) / 256 + 1));
    }
}

TEST_F(MoveScriptTest, WalkingFramesCycleAndStartAgainAfterATurn)
{
    VrMapSprite& s = actor();
    VrMapPattern& p = s.patterns[8];
    for (LONG w : {256, 256, 256, 256, 256, 512, 256, 65792}) {
        p.append(w);
    }
    std::vector<int> frames;
    for (int i = 0; i < 7; ++i) {
        p.nextCommand();
        frames.push_back(p.frame);
    }
    // Four walk-0 steps give 20 to 23 and then wrap to 20. The turn to walk 1 starts at step 0
    // (24), and so does the next walk 0 (20, not 21).
    EXPECT_EQ(frames, (std::vector<int>{20, 21, 22, 23, 20, 24, 20}));
}

TEST_F(MoveScriptTest, RandomWalksDrawFromTheGivenGenerator)
{
    VrMapSprite& s = actor();
    VrRandom random;
    random.seed(-1);
    VrRandom expected;
    // Both generators come from the same seed, so `expected` draws the numbers the pattern should
    // draw.
    expected.seed(-1);  // same tick on the virtual clock: same sequence
    VrMapPattern& p = s.patterns[8];
    // The restart word makes the two random words alternate, which is why even calls check the
    // first word and odd calls the second.
    for (LONG w : {1792, 3584, 65792}) {
        p.append(w);
    }
    for (int i = 0; i < 20; ++i) {
        const LONG c = p.nextCommand(random);
        if (i % 2 == 0) {
            EXPECT_EQ(c, 256 * (static_cast<LONG>(expected.next(3)) + 1));
        } else {
            const DWORD r = expected.next(7);
            EXPECT_EQ(c, r <= 3 ? 256 * (static_cast<LONG>(r) + 1) : 2048 + 256 * s.facing);
        }
    }
}

TEST_F(MoveScriptTest, RepeatBlocksRunTheirCountAndAtLeastOnce)
{
    for (LONG n : {3, 1, 0, -5}) {
        VrMapSprite& s = actor();
        VrMapPattern& p = s.patterns[8];
        for (LONG w : {66049, n, 256, 66304, 4864}) {
            p.append(w);
        }
        int walks = 0;
        while (p.nextCommand() == 256) {
            ++walks;
        }
        // Counts of 1, 0 and -5 all run the body once.
        EXPECT_EQ(walks, n > 1 ? n : 1) << n;
        EXPECT_EQ(p.command, 4864);
        view->deleteSprite(2);
    }
}

TEST_F(MoveScriptTest, AScriptThatNeverStepsEndsTheCallInsteadOfHanging)
{
    VrMapSprite& s = actor();
    s.patterns[8].append(65792);
    // A lone restart word, and a repeat block with an empty body, both return -1.
    EXPECT_EQ(s.patterns[8].nextCommand(), -1);
    s.patterns[9].append(66049);
    s.patterns[9].append(0x7FFFFFFF);
    s.patterns[9].append(66304);
    EXPECT_EQ(s.patterns[9].nextCommand(), -1);
}

// Whole steps of a sprite on the update: the repeat block walks it three
// cells and the delete word removes it in the same tick.
TEST_F(MoveScriptTest, RepeatedWalkThenDeleteOnTheUpdate)
{
    // With every frame being frame 0, the sprite can stand, so its walks move it.
    VrMapSprite& s = actor(false);
    script(s, 8, {66049, 3, 256, 66304, 4864});
    view->updateSprites();
    view->updateSprites();
    view->updateSprites();
    ASSERT_EQ(view->sprites[2], &s);
    // Walk 0 moves one cell up-left on each of three updates: from (10, 10) to (7, 7).
    EXPECT_EQ(s.x, 7);
    EXPECT_EQ(s.y, 7);
    EXPECT_EQ(s.facing, 0);
    EXPECT_TRUE(view->updateSprites());
    EXPECT_EQ(view->sprites[2], nullptr);
}

TEST_F(MoveScriptTest, SpeedWordStepsAtOnceThenEveryNthTick)
{
    VrMapSprite& s = actor(false);
    s.motion = 1;
    script(s, 8, {3841, 4, 512, 512, 512, 512, 512, 512});
    std::vector<int> moved;
    for (int tick = 1; tick <= 10; ++tick) {
        const int before = s.x;
        view->updateSprites();
        if (s.x != before) {
            moved.push_back(tick);
        }
    }
    // The expected ticks show a step on each of the first two updates and then one every fourth.
    EXPECT_EQ(moved, (std::vector<int>{1, 2, 6, 10}));
}

TEST_F(MoveScriptTest, StandWordFacesEveryStepForEver)
{
    VrMapSprite& s = actor(false);
    s.facing = 2;
    script(s, 8, {67328});
    for (int i = 0; i < 5; ++i) {
        view->updateSprites();
        EXPECT_EQ(s.patterns[8].command, 2560);
        EXPECT_EQ(s.facing, 2);
        // The stand word never advances the position, so every update reads it again.
        EXPECT_EQ(s.patterns[8].position, 0);
    }
}

TEST_F(MoveScriptTest, WalkToCellFollowsASearchedPathThenTurns)
{
    VrMapSprite& s = actor(false);
    script(s, 8, {67587, 12, 12, 0, 67328});
    std::vector<LONG> commands;
    for (int i = 0; i < 4; ++i) {
        commands.push_back(s.patterns[8].nextCommand());
        if (commands.back() == 512) {
            // nextCommand only returns the word, so the loop steps the sprite itself on each walk
            // 1 word before the next call.
            s.move(1);
        }
    }
    EXPECT_EQ(commands, (std::vector<LONG>{512, 512, 2048, 2304}));
    // No path (the goal is walled in): the word is passed over.
    block(20, 20);
    block(22, 20);
    block(21, 19);
    block(21, 21);
    block(20, 22);
    block(22, 22);
    block(20, 18);
    block(22, 18);
    // The sprite goes back to (10, 10) so that the second search starts where the first one did.
    s.x = 10;
    s.y = 10;
    script(s, 8, {67587, 21, 20, 0, 2816});
    // The walk-to-cell word and its three arguments are passed, and the next word, face 3, is
    // returned.
    EXPECT_EQ(s.patterns[8].nextCommand(), 2816);
}

}  // namespace
