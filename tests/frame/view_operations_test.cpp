// The main view's map-loop operations: the input wait and its abort, the
// end of an event, the facing turn with the update thread's reply, holding
// sprites again.
#include <gtest/gtest.h>

#include "map_view_fixture.h"
#include "platform/vclock.h"
#include "vr/Diagnostic.h"

using frametest::MapViewTest;

// postInput only queues the event, and one tick lets the update thread hand it over. waitInput
// then returns it, marks it taken, clears the pending and waiting flags and leaves inputEvent
// unset.
TEST_F(MapViewTest, WaitInputTakesThePostedEvent)
{
    view->inputEvent.reset();
    view->postInput(255, 3, -1);
    ticks(1);  // the update thread's hand-over
    const VrInputEvent e = view->waitInput(rig->engine()->quitEvent.handle);
    EXPECT_EQ(e.kind, 255);
    EXPECT_EQ(e.a, 3);
    EXPECT_EQ(e.b, -1);
    EXPECT_EQ(view->inputTaken, 1);
    EXPECT_EQ(view->inputPending, 0);
    EXPECT_EQ(view->waitingInput, 0);
    EXPECT_EQ(view->inputEvent.wait(0), WAIT_TIMEOUT);
}

// The quit event wins over a pending input. waitInput throws, nothing is marked taken, and the
// pending flag is cleared.
TEST_F(MapViewTest, WaitInputThrowsAtOnceWhenTheQuitEventIsSetEvenWithAnInputPending)
{
    view->postInput(255, 0, 0);
    ticks(1);
    rig->engine()->quitEvent.set();
    EXPECT_THROW(view->waitInput(rig->engine()->quitEvent.handle), ExitScenarioException);
    EXPECT_EQ(view->inputPending, 0);
    EXPECT_EQ(view->inputTaken, 0);
    rig->engine()->quitEvent.reset();
}

// finishInput releases held sprites, clears inputTaken and restamps the last input with the
// current tick. It then pauses at least 500 ms of virtual time.
TEST_F(MapViewTest, FinishInputRestampsReleasesAndPausesWithTheLockHeld)
{
    VrMapSprite& s = addSprite(4, 10, 10);
    s.held = 1;
    view->inputTaken = 1;
    view->lastInput.time = 5;
    const DWORD start = GetTickCount();
    view->finishInput();
    EXPECT_EQ(s.held, 0);
    EXPECT_EQ(view->inputTaken, 0);
    EXPECT_EQ(static_cast<DWORD>(view->lastInput.time), start);
    EXPECT_GE(GetTickCount() - start, 500u);
}

TEST_F(MapViewTest, PlayerSpriteIndexIsThePlayersSlot)
{
    hero(7, 20, 20);
    EXPECT_EQ(view->playerSpriteIndex(), 7);
}

// A -1 slot, an empty slot 9 and the out-of-range 64 each leave the sprite untouched and request
// no reply from the update thread.
TEST_F(MapViewTest, FacingWithAnEmptyOrOutsideSlotChangesNothingAndDoesNotWait)
{
    VrMapSprite& s = addSprite(3, 10, 10);
    s.setPattern(2, 0);
    s.motion = 4;
    view->faceEachOther(3, -1);
    view->faceEachOther(3, 9);
    view->faceEachOther(64, 3);
    EXPECT_EQ(s.currentPattern, 2);
    EXPECT_EQ(s.motion, 4);
    EXPECT_EQ(view->replyRequested, 0);
}

// With the update thread running, the player at slot 0 and sprite 25 face each other. Afterwards
// the player is held with its earlier pattern 3, sprite 25 is held with the turned pattern 31,
// neither motion changes, and the reply has been answered.
TEST_F(MapViewTest, FacingTurnRestoresTheFirstSpritesPatternAndKeepsTheTurnOnTheSecond)
{
    VrMapSprite& player = hero(0, 20, 20);
    VrMapSprite& other = addSprite(25, 22, 20);
    player.setPattern(3, 0);
    other.setPattern(1, 0);
    player.motion = 2;
    other.motion = 5;
    view->inputTaken = 1;  // as after waitInput
    view->startUpdateThread(0);
    view->faceEachOther(0, 25);
    EXPECT_EQ(player.currentPattern, 3);  // held with its previous pattern restored
    EXPECT_EQ(other.currentPattern, 31);  // keeps the turn
    EXPECT_EQ(player.held, 1);
    EXPECT_EQ(other.held, 1);
    EXPECT_EQ(player.motion, 2);
    EXPECT_EQ(other.motion, 5);
    EXPECT_EQ(view->replyRequested, 0);
}

// Holding with restart leaves pattern 6, the one set with 0, as current instead of the later 31.
TEST_F(MapViewTest, HoldSpriteWithRestartTakesThePatternSetAside)
{
    VrMapSprite& s = addSprite(5, 10, 10);
    s.setPattern(6, 0);
    s.setPattern(31, 1);
    view->holdSprite(5, 1);
    EXPECT_EQ(s.held, 1);
    EXPECT_EQ(s.currentPattern, 6);
    // Slot 70 is out of range, so the call must do nothing and must not fail.
    view->holdSprite(70, 1);  // outside: nothing
}

// requestReply stores the value, raises replyRequested and resets replyEvent even when it was set.
// waitReply returns once the event is set and lowers the flag.
TEST_F(MapViewTest, ReplyRequestOpensAndTheWaitCloses)
{
    view->replyEvent.set();
    view->requestReply(3);
    EXPECT_EQ(view->replyValue, 3);
    EXPECT_EQ(view->replyRequested, 1);
    EXPECT_EQ(view->replyEvent.wait(0), WAIT_TIMEOUT);
    view->replyEvent.set();
    view->waitReply();
    EXPECT_EQ(view->replyRequested, 0);
}
