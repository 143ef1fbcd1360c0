// The main view's own operations: construction, the sprite slots, stopping
// the update thread, painting, and the update thread itself handing input
// events to a waiting scenario thread.
#include <atomic>
#include <thread>

#include "fieldmap_fixture.h"
#include "platform/msgbox.h"
#include "vr/Diagnostic.h"

namespace {

using vrtest::FieldMapTest;

// These are the view's starting values. The back surface is 640 x 480 and the map band starts at
// row 72. There is no player sprite (-1), and both events start signalled. The mark picture comes
// from exclamation.mcg in the fixture's drive.
TEST_F(FieldMapTest, ConstructionGivesTheViewsStartingValues)
{
    EXPECT_EQ(view->backSurface.width(), 640);
    EXPECT_EQ(view->backSurface.height(), 480);
    EXPECT_EQ(view->mapSurface.height(), 325);
    EXPECT_EQ(view->overlaySurface.width(), 640);
    EXPECT_EQ(view->mapRect.top, 72);
    EXPECT_EQ(view->mapRect.bottom, 387);
    EXPECT_EQ(view->playerSprite, -1);
    EXPECT_EQ(view->playerOffsetX, 31);
    EXPECT_EQ(view->playerOffsetY, 32);
    EXPECT_EQ(view->tickInterval, 38);
    EXPECT_EQ(view->walkCommand, 4096);
    EXPECT_EQ(view->keyTable[VrVelmoraView::kKeyConfirm].secondKey, VK_SPACE);
    EXPECT_EQ(view->fadeA.current, 100);
    EXPECT_EQ(view->repeatInterval, 300);
    EXPECT_EQ(view->mapCells.extraCapacity, 512);
    EXPECT_EQ(view->palette.count, 256);
    EXPECT_EQ(view->inputEvent.wait(0), WAIT_OBJECT_0);
    EXPECT_EQ(view->replyEvent.wait(0), WAIT_OBJECT_0);
    EXPECT_EQ(view->exclamationSurface.pixel(5, 5), 200);  // the file's picture
    EXPECT_STREQ(view->className(), "VrVelmoraView");
    EXPECT_EQ(view->classStyle(), CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_OWNDC);
    EXPECT_EQ(view->kind(), kVrChildWindow);
}

// With exclamation.mcg removed, construction cannot open it. The scripted IDCANCEL answers the
// single message box, and the constructor throws CannotOpenException.
TEST_F(FieldMapTest, WithoutTheMarkFileTheFileLayerAsksAndCancelThrows)
{
    std::filesystem::remove(drive.folder.file("exclamation.mcg"));
    platform::headless::clearMessageBoxes();
    platform::headless::scriptMessageBoxAnswers({IDCANCEL});
    EXPECT_THROW(VrVelmoraView(nullptr, 0, 0, 640, 480), CannotOpenException);
    EXPECT_EQ(platform::headless::messageBoxes().size(), 1u);
}

// selectSprite returns the previous player slot, or -1 when there was none. It returns -2 for an
// empty slot or one outside 0 to 63, leaving playerSprite unchanged. The slot given up gets
// notPlayer 1 and the chosen one notPlayer 0. Selecting -1 returns 4 and leaves no player.
TEST_F(FieldMapTest, SelectSpriteAnswersThePreviousSlotOrMinusTwo)
{
    VrMapSprite& three = addSprite(3, 1, 1);
    VrMapSprite& four = addSprite(4, 2, 2);
    EXPECT_EQ(view->selectSprite(5), -2);  // empty
    EXPECT_EQ(view->playerSprite, -1);
    EXPECT_EQ(view->selectSprite(64), -2);
    EXPECT_EQ(view->selectSprite(-7), -2);
    EXPECT_EQ(view->selectSprite(3), -1);
    EXPECT_EQ(three.notPlayer, 0);
    EXPECT_EQ(view->selectSprite(4), 3);
    EXPECT_EQ(three.notPlayer, 1);
    EXPECT_EQ(four.notPlayer, 0);
    EXPECT_EQ(view->selectSprite(-1), 4);
    EXPECT_EQ(four.notPlayer, 1);
    EXPECT_EQ(view->playerSprite, -1);
}

// Deleting the player's slot resets playerSprite to -1. Deleting an empty slot or slot 64 is
// ignored. deleteAllSprites empties the first and the last slot alike.
TEST_F(FieldMapTest, DeletingThePlayersSpriteLeavesNoPlayer)
{
    addSprite(3, 1, 1);
    view->selectSprite(3);
    view->deleteSprite(3);
    EXPECT_EQ(view->sprites[3], nullptr);
    EXPECT_EQ(view->playerSprite, -1);
    view->deleteSprite(3);   // empty: nothing
    view->deleteSprite(64);  // outside: nothing
    addSprite(0, 1, 1);
    addSprite(63, 1, 1);
    view->deleteAllSprites();
    EXPECT_EQ(view->sprites[0], nullptr);
    EXPECT_EQ(view->sprites[63], nullptr);
}

// stopUpdateThread(1) still sets stopUpdate although the thread was never started.
TEST_F(FieldMapTest, StoppingAThreadThatNeverRanReturnsAtOnce)
{
    view->stopUpdateThread(1);
    EXPECT_EQ(view->stopUpdate, 1);
    EXPECT_EQ(view->updateThread.isAlive(), 0);
}

// The scenario side of the hand-over, as the map loop's input wait does it.
VrInputEvent waitForEvent(VrVelmoraView& view)
{
    // The update thread hands over events and lets the hero walk only while waitingInput is 1, so
    // the flag is raised under the lock before blocking.
    view.lock.enter();
    view.waitingInput = 1;
    view.lock.leave();
    // The wait happens outside the lock, so the update thread can take the lock to post.
    WaitForSingleObject(view.inputEvent.handle, INFINITE);
    view.lock.enter();
    view.waitingInput = 0;
    // Copying the event, setting inputTaken and clearing inputPending happen in one locked
    // section, so the loop never sees an event half taken.
    VrInputEvent taken = view.pendingInput;
    view.inputTaken = 1;
    view.inputPending = 0;
    view.lock.leave();
    // The constructor and each hand-over leave inputEvent signalled. Resetting it makes the next
    // wait block until a new hand-over.
    view.inputEvent.reset();
    return taken;
}

TEST_F(FieldMapTest, UpdateThreadHandsTheHerosEventToTheWaitingThread)
{
    VrMapSprite& h = hero(0, 10, 10);
    // The 0xFF event code at (14, 14) is four diagonal steps down from the hero, so the event
    // arrives once the hero stands there, with its id and -1.
    view->tileTable.setCellWord(14, 14, 0x00FF0000u);
    view->startUpdateThread(0);
    view->startUpdateThread(1);  // running: changes nothing
    EXPECT_EQ(h.held, 0);
    // inputEvent starts signalled, so it is reset first or the wait would return at once.
    view->inputEvent.reset();
    platform::headless::pressKey(VK_DOWN);
    const VrInputEvent event = waitForEvent(*view);
    platform::headless::releaseKey(VK_DOWN);
    EXPECT_EQ(event.kind, 255);
    EXPECT_EQ(event.a, h.id);
    EXPECT_EQ(event.b, -1);
    // Holding the lock keeps the running thread off the sprites while they are checked and
    // released.
    view->lock.enter();
    EXPECT_EQ(h.x, 14);
    EXPECT_EQ(h.held, 1);
    // The loop finishes with the event: sprites go again.
    view->lastInput.time = static_cast<LONG>(GetTickCount());
    for (VrMapSprite* s : view->sprites) {
        if (s != nullptr) {
            s->held = 0;
        }
    }
    view->inputTaken = 0;
    view->lock.leave();
    view->stopUpdateThread(1);
    EXPECT_EQ(view->updateThread.isAlive(), 0);
}

TEST_F(FieldMapTest, EventsPostedFromTheScenarioThreadAreHandedOverInTurn)
{
    view->startUpdateThread(1);
    // Kind 1024 is posted twice among the three posts, and each needs its own hand-over.
    // inputTaken is cleared after each so the next one can be delivered.
    for (LONG kind : {1024, 1025, 1024}) {
        Sleep(400);  // past the repeat rule
        view->postInput(kind, 1, 2);
        const VrInputEvent event = waitForEvent(*view);
        EXPECT_EQ(event.kind, kind);
        view->lock.enter();
        view->inputTaken = 0;
        view->lock.leave();
    }
    view->stopUpdateThread(1);
}

TEST_F(FieldMapTest, StoppingTheThreadWithAnEventPendingEndsIt)
{
    addSprite(2, 10, 10);
    view->startUpdateThread(0);
    Sleep(100);
    view->postInput(1024, 2, 0);
    // The event is handed over but never taken, so inputPending stays 1 while stopUpdateThread
    // still has to end the thread.
    WaitForSingleObject(view->inputEvent.handle, INFINITE);  // handed over, nobody takes it
    Sleep(200);
    view->stopUpdateThread(1);
    EXPECT_EQ(view->updateThread.isAlive(), 0);
    EXPECT_EQ(view->inputPending, 1);
}

TEST_F(FieldMapTest, ClosingTheViewStopsItsThread)
{
    view->startUpdateThread(0);
    Sleep(100);
    view.reset();  // the destructor stops and waits
    SUCCEED();
}

// The update thread paints into the window of the thread that closes it.
TEST_F(FieldMapTest, ClosingAWindowedViewWhileItsThreadPaints)
{
    // A popup parent gives the view a real window for the update thread to paint into.
    class Parent : public VrWindow {
    public:
        Parent() : VrWindow(nullptr, "parent") {}
        DWORD style() override { return WS_POPUP; }
        int width() override { return 640; }
        int height() override { return 480; }
    };
    Parent parent;
    ASSERT_TRUE(parent.create());
    view = std::make_unique<VrVelmoraView>(parent.handle, 0, 0, 640, 480);
    ASSERT_TRUE(view->create());
    view->paletteCycleKind = 1;  // a paint every tick
    view->startUpdateThread(0);
    // Messages are dispatched on this thread for about ten ticks of 38 ms while the update thread
    // paints.
    for (int i = 0; i < 10; ++i) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&message);
        }
        Sleep(38);
    }
    // WM_CLOSE is sent from the thread that owns the window. Afterwards the update thread is gone
    // and the view's handle is null.
    SendMessageA(view->handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(view->updateThread.isAlive(), 0);
    EXPECT_EQ(view->handle, nullptr);
    view.reset();
    DestroyWindow(parent.handle);
}

// A window larger than the picture (frame mode 2) shows it at its top-left
// corner and leaves the rest unpainted.
TEST_F(FieldMapTest, PaintCopiesOnlyThePicture)
{
    class Parent : public VrWindow {
    public:
        Parent() : VrWindow(nullptr, "parent") {}
        DWORD style() override { return WS_POPUP; }
        int x() override { return 0; }
        int y() override { return 0; }
        int width() override { return 1024; }
        int height() override { return 768; }
    };
    Parent parent;
    ASSERT_TRUE(parent.create());
    // The window is 1024 x 768 around the 640 x 480 back surface.
    view = std::make_unique<VrVelmoraView>(parent.handle, 0, 0, 1024, 768);
    ASSERT_TRUE(view->create());
    view->backSurface.fill(250, nullptr);
    view->backSurface.setEntry(250, 255, 0, 0);
    view->backSurface.setColors(view->backSurface.colourTable(), 250, 1);  // into the DIB section
    PAINTSTRUCT paint{};
    paint.hdc = GetDC(view->handle);
    paint.rcPaint = RECT{0, 0, 1024, 768};
    view->onPaint(paint);
    ReleaseDC(view->handle, paint.hdc);
    // Pixels inside 640 x 480, including the corner (639, 479), are red. (700, 10) and (10, 600)
    // lie outside the picture and are not.
    const platform::Frame frame = platform::captureWindow(view->handle, true);
    ASSERT_EQ(frame.width, 1024);
    EXPECT_EQ(frame.pixels[10 * 1024 + 10] & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(frame.pixels[479 * 1024 + 639] & 0xFFFFFF, 0xFF0000u);
    EXPECT_NE(frame.pixels[10 * 1024 + 700] & 0xFFFFFF, 0xFF0000u);
    EXPECT_NE(frame.pixels[600 * 1024 + 10] & 0xFFFFFF, 0xFF0000u);
    view.reset();
    DestroyWindow(parent.handle);
}

}  // namespace
