// Sprite steps on the update: speed, touches, pass-through, cell events,
// detours around walls, and the window's origin following the hero.
#include "fieldmap_fixture.h"

namespace {

using vrtest::FieldMapTest;

class SpriteStepTest : public FieldMapTest {
protected:
    // Checks the single pending input slot. Kind 0 means nothing may be pending, so inputPending
    // must be 0. Any other kind expects inputPending at 1 along with exactly the given a and b.
    void expectPending(LONG kind, LONG a, LONG b)
    {
        EXPECT_EQ(view->inputPending, kind != 0 ? 1 : 0);
        EXPECT_EQ(view->pendingInput.kind, kind);
        EXPECT_EQ(view->pendingInput.a, a);
        EXPECT_EQ(view->pendingInput.b, b);
    }
};

TEST_F(SpriteStepTest, MotionIsTicksPerStep)
{
    VrMapSprite& s = addSprite(5, 10, 10);
    s.motion = 3;
    s.frameCounter = 3;
    script(s, 8, {512, 65792});
    // The counter is set to 3 again after script(), so counting starts from 3 whatever script()
    // left in it.
    s.frameCounter = 3;
    std::vector<int> moved;
    // With motion 3, nine updates must give exactly three steps, one on every third update: 3, 6
    // and 9.
    for (int tick = 1; tick <= 9; ++tick) {
        const int before = s.x;
        view->updateSprites();
        if (s.x != before) {
            moved.push_back(tick);
        }
    }
    EXPECT_EQ(moved, (std::vector<int>{3, 6, 9}));
}

TEST_F(SpriteStepTest, HeldAndSkippedSpritesDoNotStep)
{
    VrMapSprite& s = addSprite(5, 10, 10);
    script(s, 8, {512, 65792});
    // held stops stepping outright. skipStep costs exactly one update and is cleared by it, so
    // only the third update moves x from 10 to 11.
    s.held = 1;
    view->updateSprites();
    EXPECT_EQ(s.x, 10);
    s.held = 0;
    s.skipStep = 1;
    view->updateSprites();
    EXPECT_EQ(s.x, 10);
    EXPECT_EQ(s.skipStep, 0);
    view->updateSprites();
    EXPECT_EQ(s.x, 11);
}

TEST_F(SpriteStepTest, SpriteRunningIntoTheHeroTouchesOnlyWithFlagBit0)
{
    hero(0, 12, 12);
    // The same walk runs once with flags 0 and once with flags 1. In both rounds the sprite is put
    // back on (11, 11) next to the hero, but only bit 0 posts a touch.
    for (int flags : {0, 1}) {
        SCOPED_TRACE(flags);
        // Each round starts with no pending and no previous input, so the first round's touch
        // cannot carry into the second.
        view->inputPending = 0;
        view->lastInput.clear();
        VrMapSprite& s = addSprite(5, 10, 10);
        s.flags = flags;
        script(s, 8, {512, 65792});
        view->updateSprites();
        EXPECT_EQ(s.x, 11);
        // 400 ms is past the 300 ms repeatInterval the view starts with, so the second update's
        // touch is not held back by the first input's time.
        platform::advanceClock(400);
        view->updateSprites();
        EXPECT_EQ(s.x, 11);  // put back
        EXPECT_EQ(s.y, 11);
        if (flags == 1) {
            // a is the touched sprite (the hero, slot 0) and b is the sprite that moved (5).
            expectPending(VrInputEvent::kTouch, 0, 5);
        } else {
            EXPECT_EQ(view->inputPending, 0);
        }
        // Emptying slot 5 lets the next round add it afresh.
        view->deleteSprite(5);
    }
}

TEST_F(SpriteStepTest, HeroWalkingIntoASpriteTouchesIt)
{
    hero(0, 10, 10);
    addSprite(5, 12, 12);
    // The hero walks from (10, 10) toward sprite 5 at (12, 12) one diagonal cell per update. The
    // first update reaches 11. The second is blocked and posts a touch with the touched sprite 5
    // in a and the hero 0 in b.
    platform::headless::pressKey(VK_DOWN);
    view->updateSprites();
    EXPECT_EQ(view->sprites[0]->x, 11);
    view->updateSprites();
    EXPECT_EQ(view->sprites[0]->x, 11);
    expectPending(VrInputEvent::kTouch, 5, 0);
}

TEST_F(SpriteStepTest, CtrlWalksThroughUnlessTheSpriteAlwaysBlocks)
{
    VrMapSprite& h = hero(0, 10, 10);
    VrMapSprite& other = addSprite(5, 11, 11);
    // With Ctrl held, the hero steps onto the other sprite's cell and posts nothing. Flags value 2
    // makes that sprite block even then, and the blocked step posts a touch.
    platform::headless::pressKey(VK_CONTROL);
    platform::headless::pressKey(VK_DOWN);
    view->updateSprites();
    EXPECT_EQ(h.x, 11);  // on the other sprite's cell
    EXPECT_EQ(view->inputPending, 0);
    h.x = 10;
    h.y = 10;
    other.flags = 2;
    view->updateSprites();
    EXPECT_EQ(h.x, 10);
    expectPending(VrInputEvent::kTouch, 5, 0);
}

TEST_F(SpriteStepTest, HeroOnAnEventCellPostsItsCode)
{
    VrMapSprite& h = hero(0, 10, 10);
    // The event code sits in bits 16 to 23 of the cell word: 0xFF at (11, 11) and 7 at (12, 12).
    // Landing on 0xFF posts kind 255 with the hero's id and -1. Code 7 posts nothing because
    // eventDisabled[7] is set.
    view->tileTable.setCellWord(11, 11, 0x00FF0000u);
    view->tileTable.setCellWord(12, 12, 0x00070000u);
    view->tileTable.eventDisabled[7] = 1;
    platform::headless::pressKey(VK_DOWN);
    view->updateSprites();
    expectPending(255, h.id, -1);
    // Clearing the flag lets the second step's outcome be seen on its own.
    view->inputPending = 0;
    view->updateSprites();
    EXPECT_EQ(h.x, 12);
    EXPECT_EQ(view->inputPending, 0);  // code 7 is disabled
}

TEST_F(SpriteStepTest, OtherSpritesOnEventCellsRaiseNothing)
{
    // The hero stays far off at (40, 40). The scripted sprite lands on the 0xFF cell, yet
    // inputPending stays 0.
    hero(0, 40, 40);
    VrMapSprite& s = addSprite(5, 10, 10);
    view->tileTable.setCellWord(11, 11, 0x00FF0000u);
    script(s, 8, {512, 65792});
    view->updateSprites();
    EXPECT_EQ(s.x, 11);
    EXPECT_EQ(view->inputPending, 0);
}

// Blocked up-left (the up key): side A is down-left, side B up-right.
TEST_F(SpriteStepTest, DetourTakesTheSideWithFewerSteps)
{
    // detourRange 4 bounds how many side steps are tried. The blocks after zero, one and two
    // up-right side steps mean the up-right way needs three.
    VrMapSprite& h = hero(0, 20, 20);
    h.detourRange = 4;
    block(19, 19);  // the step itself
    block(20, 18);  // after one step up-right
    block(21, 17);  // after two
    // Down-left then up-left is free (one side step); up-right needs three.
    platform::headless::pressKey(VK_UP);
    // Down-left needs one side step and wins, so the hero takes that single side step from (20,
    // 20) to (19, 21).
    view->updateSprites();
    EXPECT_EQ(h.x, 19);
    EXPECT_EQ(h.y, 21);

    // With the down-left way closed too, up-right (three steps) wins.
    h.x = 20;
    h.y = 20;
    // These four blocks close the up-left step after each of one to four down-left side steps.
    // Up-right still opens after three, and the hero takes its first side step to (21, 19).
    block(18, 20);
    block(17, 21);
    block(16, 22);
    block(15, 23);
    view->updateSprites();
    EXPECT_EQ(h.x, 21);
    EXPECT_EQ(h.y, 19);

    // No way within the range on either side: the hero stays.
    h.x = 20;
    h.y = 20;
    // Closing the third and fourth up-right tries leaves no opening within range 4 on either side.
    block(22, 16);
    block(23, 15);
    view->updateSprites();
    EXPECT_EQ(h.x, 20);
    EXPECT_EQ(h.y, 20);
}

TEST_F(SpriteStepTest, OriginFollowsTheHeroClampedToTheMap)
{
    // The origin is the hero's cell minus playerOffsetX 31 and playerOffsetY 32: (40 - 31, 40 -
    // 32) = (9, 8). At (78, 79) both values reach 47 and are clamped to 16. At (3, 2) they go
    // below zero and are clamped to 0.
    VrMapSprite& h = hero(0, 40, 40);
    view->updateSprites();
    EXPECT_EQ(view->mapOriginX, 9);
    EXPECT_EQ(view->mapOriginY, 8);
    h.x = 78;
    h.y = 79;
    h.changed = 1;
    view->updateSprites();
    EXPECT_EQ(view->mapOriginX, 16);
    EXPECT_EQ(view->mapOriginY, 16);
    h.x = 3;
    h.y = 2;
    h.changed = 1;
    view->updateSprites();
    EXPECT_EQ(view->mapOriginX, 0);
    EXPECT_EQ(view->mapOriginY, 0);
}

TEST_F(SpriteStepTest, ScrollWithoutFollowingMovesOneCellATick)
{
    view->followPlayer = 0;
    view->mapOriginX = 14;
    view->mapOriginY = 2;
    view->scrollDirection = 3;  // (+1, -1)
    view->scrollSteps = 4;
    std::vector<std::pair<int, int>> origins;
    // Each update moves the origin one cell in scrollDirection and counts scrollSteps down. The
    // return value is true only while steps remain, so the fifth call returns false although the
    // clamped origin stopped at (16, 0) after the second call.
    for (int i = 0; i < 5; ++i) {
        const bool changed = view->updateSprites();
        EXPECT_EQ(changed, i < 4);
        origins.emplace_back(view->mapOriginX, view->mapOriginY);
    }
    // Clamped at 16 columns (80 - 64) and row 0.
    EXPECT_EQ(origins, (std::vector<std::pair<int, int>>{{15, 1}, {16, 0}, {16, 0}, {16, 0}, {16, 0}}));
    EXPECT_EQ(view->scrollSteps, 0);
}

TEST_F(SpriteStepTest, HeroPatternFollowsTheWalkCommand)
{
    // Walking right from (20, 20) lands on (21, 19) with pattern 7 and facing 3. After the key is
    // released the hero stands with pattern 3.
    VrMapSprite& h = hero(0, 20, 20);
    platform::headless::pressKey(VK_RIGHT);
    view->updateSprites();
    EXPECT_EQ(h.currentPattern, 7);
    EXPECT_EQ(h.facing, 3);
    EXPECT_EQ(h.x, 21);
    EXPECT_EQ(h.y, 19);
    platform::headless::releaseKey(VK_RIGHT);
    view->updateSprites();
    EXPECT_EQ(h.currentPattern, 3);  // stands facing the same way
    EXPECT_EQ(h.x, 21);
    // Pattern 31 with facing 9 gives way to pattern 1 at the next update.
    h.setPattern(31, 1);
    h.facing = 9;
    view->updateSprites();
    EXPECT_EQ(h.currentPattern, 1);
}

TEST_F(SpriteStepTest, NoWalkingWhileTheLoopIsNotWaiting)
{
    // Key walking needs waitingInput, walkEnabled and keyWalkEnabled all set to 1. Each is cleared
    // in turn, and the hero moves only once all three are 1.
    VrMapSprite& h = hero(0, 20, 20);
    platform::headless::pressKey(VK_DOWN);
    view->waitingInput = 0;
    view->updateSprites();
    EXPECT_EQ(h.x, 20);
    view->waitingInput = 1;
    view->walkEnabled = 0;
    view->updateSprites();
    EXPECT_EQ(h.x, 20);
    view->walkEnabled = 1;
    view->keyWalkEnabled = 0;
    view->updateSprites();
    EXPECT_EQ(h.x, 20);
    view->keyWalkEnabled = 1;
    view->updateSprites();
    EXPECT_EQ(h.x, 21);
}

}  // namespace
