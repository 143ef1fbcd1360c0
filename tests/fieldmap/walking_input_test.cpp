// Walking input: direction keys, confirm and cancel with their latches,
// the mouse on the map (walking toward the pointer, selecting persons),
// and the repeat rule of posted events.
#include "fieldmap_fixture.h"

namespace {

using vrtest::FieldMapTest;

using WalkingInputTest = FieldMapTest;

TEST_F(WalkingInputTest, DirectionKeysLastHeldInOrderLeftRightUpDownWins)
{
    const struct {
        std::vector<int> keys;
        int command;
    } cases[] = {
        {{}, kVrWalkNone},
        {{VK_LEFT}, kVrWalkDownLeft},
        {{VK_RIGHT}, kVrWalkUpRight},
        {{VK_UP}, kVrWalkUpLeft},
        {{VK_DOWN}, kVrWalkDownRight},
        {{VK_LEFT, VK_UP}, kVrWalkUpLeft},
        {{VK_UP, VK_DOWN}, kVrWalkDownRight},
        {{VK_LEFT, VK_RIGHT}, kVrWalkUpRight},
        {{VK_RIGHT, VK_UP}, kVrWalkUpLeft},
    };
    for (const auto& c : cases) {
        platform::headless::resetInput();
        for (int k : c.keys) {
            platform::headless::pressKey(k);
        }
        EXPECT_EQ(view->readWalkCommand(), c.command) << c.keys.size();
    }
    // Not while a scene holds an event, nor with key walking off.
    platform::headless::pressKey(VK_DOWN);
    view->inputTaken = 1;
    EXPECT_EQ(view->readWalkCommand(), kVrWalkNone);
    view->inputTaken = 0;
    view->keyWalkEnabled = 0;
    EXPECT_EQ(view->readWalkCommand(), kVrWalkNone);
}

TEST_F(WalkingInputTest, SetWalkCommandSortsTheCommands)
{
    view->setWalkCommand(4099);
    EXPECT_EQ(view->walkCommand, 4099);
    view->setWalkCommand(4113);
    EXPECT_EQ(view->secondCommand, 4113);
    view->setWalkCommand(4101);
    view->setWalkCommand(4096);
    EXPECT_EQ(view->walkCommand, 4099);
    EXPECT_EQ(view->secondCommand, 4113);
    EXPECT_EQ(view->nextWalkCommand(), 4099);
    EXPECT_EQ(view->walkCommand, kVrWalkNone);
}

TEST_F(WalkingInputTest, CancelPostsTheRightClickOncePerPress)
{
    for (int key : {VK_ESCAPE, VK_RBUTTON}) {
        SCOPED_TRACE(key);
        view->inputPending = 0;
        platform::advanceClock(1000);
        platform::headless::pressKey(key);
        view->readWalkCommand();
        EXPECT_EQ(view->inputPending, 1);
        EXPECT_EQ(view->pendingInput.kind, VrInputEvent::kRightClick);
        EXPECT_EQ(view->pendingInput.a, -1);
        EXPECT_EQ(view->pendingInput.b, -1);
        view->inputPending = 0;
        platform::advanceClock(1000);
        view->readWalkCommand();  // still held
        EXPECT_EQ(view->inputPending, 0);
        platform::headless::releaseKey(key);
        view->readWalkCommand();
        EXPECT_EQ(view->cancelLatch, 0);
    }
}

TEST_F(WalkingInputTest, ConfirmSelectsThePersonInFront)
{
    VrMapSprite& h = hero(0, 20, 20);
    h.facing = 1;
    // A person two cells down-right, drawn three rows above its feet.
    VrMapSprite& person = addSprite(5, 22, 22, {{0, 0, 1}, {0, -3, 0}});
    person.action = 1;
    person.actionResult = 77;
    person.setPattern(2, 0);
    view->updateSprites();  // draws and marks the cells
    ASSERT_EQ(view->mapCells.spriteAt(22, 19), 5);
    platform::headless::pressKey(VK_RETURN);
    EXPECT_EQ(view->readWalkCommand(), kVrWalkNone);
    EXPECT_EQ(view->markedTarget, 5);
    EXPECT_EQ(view->lastTarget, 5);
    EXPECT_EQ(person.marked, 1);
    EXPECT_EQ(person.currentPattern, 31);
    EXPECT_EQ(person.previousPattern, 2);
    EXPECT_EQ(person.patterns[31].wordAt(0), kVrMoveFaceAsNow);
    // Escape unmarks it and restores its pattern.
    platform::headless::pressKey(VK_ESCAPE);
    view->readWalkCommand();
    EXPECT_EQ(view->markedTarget, -1);
    EXPECT_EQ(person.marked, 0);
    EXPECT_EQ(person.currentPattern, 2);
}

TEST_F(WalkingInputTest, ShiftConfirmTakesTheLastTargetOnlyWhileNoneIsMarked)
{
    VrMapSprite& h = hero(0, 20, 20);
    // Two persons drawn three rows above their feet: one up-left of the
    // hero, one down-right.
    VrMapSprite& upLeft = addSprite(6, 17, 17, {{0, 0, 1}, {0, -3, 0}});
    VrMapSprite& downRight = addSprite(5, 22, 22, {{0, 0, 1}, {0, -3, 0}});
    upLeft.action = 1;
    downRight.action = 1;
    view->updateSprites();
    auto confirm = [&](int facing, bool shift) {
        h.facing = facing;
        platform::headless::resetInput();
        if (shift) {
            platform::headless::pressKey(VK_SHIFT);
        }
        platform::headless::pressKey(VK_RETURN);
        view->readWalkCommand();
        platform::headless::resetInput();
        view->readWalkCommand();  // the release clears the latch
    };
    confirm(0, false);
    ASSERT_EQ(view->markedTarget, 6);
    // A target is marked: Shift changes nothing, the person in front is
    // selected.
    confirm(1, true);
    EXPECT_EQ(view->markedTarget, 5);
    EXPECT_EQ(view->lastTarget, 5);
    EXPECT_EQ(upLeft.marked, 0);
    // None marked: Shift selects the last target again, whoever is in front.
    platform::headless::pressKey(VK_ESCAPE);
    view->readWalkCommand();
    ASSERT_EQ(view->markedTarget, -1);
    confirm(0, true);
    EXPECT_EQ(view->markedTarget, 5);
    EXPECT_EQ(downRight.marked, 1);
    EXPECT_EQ(upLeft.marked, 0);
}

TEST_F(WalkingInputTest, EscapeDuringAWalkEndsThePath)
{
    VrMapSprite& h = hero(0, 20, 20);
    ASSERT_EQ(view->findPath(-1, 26, 26, 7), 1);
    view->updateSprites();
    view->updateSprites();
    ASSERT_EQ(view->pathActive, 1);
    ASSERT_GT(view->pathIndex, 0);
    platform::headless::pressKey(VK_ESCAPE);
    EXPECT_EQ(view->readWalkCommand(), kVrWalkNone);
    EXPECT_EQ(view->pathActive, 0);
    EXPECT_EQ(view->pathIndex, 0);
    EXPECT_EQ(view->pathEndAction, 0);
    const int x = h.x;
    const int y = h.y;
    for (int i = 0; i < 10; ++i) {
        view->updateSprites();
    }
    EXPECT_EQ(h.x, x);
    EXPECT_EQ(h.y, y);
}

TEST_F(WalkingInputTest, ShowProbePaintsTheProbedCells)
{
    VrMapSprite& h = hero(0, 20, 20);
    h.facing = 1;
    view->showProbe = 1;
    platform::headless::pressKey(VK_SPACE);
    view->readWalkCommand();
    // 20 cells from the hero's own down-right, all painted with index 48.
    EXPECT_EQ(view->overlaySurface.pixel(20 * 10, 72 + 20 * 5 - 5), 48);
    EXPECT_EQ(view->overlaySurface.pixel(39 * 10 + 9, 72 + 39 * 5 - 1), 48);
    EXPECT_EQ(view->overlaySurface.pixel(40 * 10, 72 + 40 * 5 - 5), 0);
    EXPECT_EQ(view->dirtyRect.left, 200);
    EXPECT_EQ(view->dirtyRect.right, 400);
}

TEST_F(WalkingInputTest, RepeatRuleDropsTheSameKindWithin300Ms)
{
    const struct {
        LONG first, second;
        DWORD gap;
        bool posted;
    } cases[] = {
        {1024, 1024, 200, false}, {1024, 1024, 300, false}, {1024, 1024, 301, true},
        {1024, 1025, 0, true},    {255, 1024, 10, true},
    };
    for (const auto& c : cases) {
        view->lastInput.clear();
        platform::advanceClock(1000);
        view->postInput(c.first, 1, 2);
        view->inputPending = 0;
        platform::advanceClock(c.gap);
        view->postInput(c.second, 3, 4);
        EXPECT_EQ(view->inputPending != 0, c.posted) << c.first << " " << c.second << " " << c.gap;
        EXPECT_EQ(view->pendingInput.a, c.posted ? 3 : 1);
        EXPECT_EQ(view->lastInput.kind, c.posted ? c.second : c.first);
    }
    // Kind 0 is stored but not pending.
    platform::advanceClock(1000);
    view->postInput(0, 0, 0);
    EXPECT_EQ(view->inputPending, 0);
}

// The mouse needs the view's window: a parent at (100, 60) and the view
// filling it.
class MouseTest : public WalkingInputTest {
protected:
    class Parent : public VrWindow {
    public:
        Parent() : VrWindow(nullptr, "parent") {}
        DWORD style() override { return WS_POPUP; }
        int x() override { return 100; }
        int y() override { return 60; }
        int width() override { return 640; }
        int height() override { return 480; }
    };

    void SetUp() override
    {
        WalkingInputTest::SetUp();
        ASSERT_TRUE(parent.create());
        view = std::make_unique<VrVelmoraView>(parent.handle, 0, 0, 640, 480);
        makeMap(80, 80);
        ASSERT_TRUE(view->create());
    }
    void TearDown() override
    {
        WalkingInputTest::TearDown();
        DestroyWindow(parent.handle);
    }
    // The pointer on window cell (column, row) of the map.
    void pointAtCell(int column, int row)
    {
        POINT p{view->mapRect.left + column * 10 + 5, view->mapRect.top + row * 5 + 2};
        ClientToScreen(view->handle, &p);
        platform::headless::moveMouse(p.x, p.y);
    }

    Parent parent;
};

TEST_F(MouseTest, HoldingTheButtonWalksTowardThePointer)
{
    VrMapSprite& h = hero(0, 20, 20);
    view->updateSprites();
    const POINT at = h.screenPosition();  // (200, 102)
    const struct {
        int dx, dy;
        int command;
    } cases[] = {{-30, -20, 4097}, {-30, 20, 4099}, {30, -20, 4100}, {30, 20, 4098}, {0, 0, 4098}};
    platform::headless::pressButton(VK_LBUTTON);
    for (const auto& c : cases) {
        POINT p{view->mapRect.left + at.x + c.dx, view->mapRect.top + at.y + c.dy};
        ClientToScreen(view->handle, &p);
        platform::headless::moveMouse(p.x, p.y);
        view->clickCount = 0;
        EXPECT_EQ(view->readWalkCommand(), c.command) << c.dx << "," << c.dy;
    }
    // A new click instead ends a path and gives no walk.
    view->clickCount = 1;
    view->pathActive = 1;
    EXPECT_EQ(view->readWalkCommand(), kVrWalkNone);
    EXPECT_EQ(view->pathActive, 0);
    EXPECT_EQ(view->clickCount, 0);
    // Off the map band: nothing.
    POINT p{300, 20};
    ClientToScreen(view->handle, &p);
    platform::headless::moveMouse(p.x, p.y);
    EXPECT_EQ(view->readWalkCommand(), kVrWalkNone);
}

TEST_F(MouseTest, ClickingAPersonWalksThereAndTouchesIt)
{
    VrMapSprite& h = hero(0, 20, 20);
    VrMapSprite& person = addSprite(5, 24, 24);
    person.action = 3;
    person.actionResult = 3;  // what selecting returns decides the walk
    view->updateSprites();
    pointAtCell(24, 24);
    platform::headless::pressButton(VK_LBUTTON);
    EXPECT_EQ(view->readWalkCommand(), kVrWalkNone);
    EXPECT_EQ(view->markedTarget, 5);
    EXPECT_EQ(view->pathActive, 1);
    platform::headless::releaseButton(VK_LBUTTON);
    platform::headless::moveMouse(0, 0);
    for (int i = 0; i < 6 && view->inputPending == 0; ++i) {
        view->updateSprites();
    }
    EXPECT_EQ(h.x, 23);
    EXPECT_EQ(h.y, 23);
    EXPECT_EQ(view->pendingInput.kind, VrInputEvent::kTouch);
    EXPECT_EQ(view->pendingInput.a, 5);
    EXPECT_EQ(view->pendingInput.b, 0);
    EXPECT_EQ(view->markedTarget, -1);
    EXPECT_EQ(person.marked, 0);
}

TEST_F(MouseTest, ActionSixWalksToTheCellBelowRightAndTouches)
{
    VrMapSprite& h = hero(0, 30, 22);  // up-right of the person, off its way
    VrMapSprite& person = addSprite(5, 24, 24);
    person.action = 6;        // turns to the hero
    person.actionResult = 6;  // the hero comes from the lower right
    view->updateSprites();
    pointAtCell(24, 24);
    platform::headless::pressButton(VK_LBUTTON);
    view->readWalkCommand();
    platform::headless::releaseButton(VK_LBUTTON);
    platform::headless::moveMouse(0, 0);
    EXPECT_EQ(view->pathEndAction, 7);
    EXPECT_EQ(person.currentPattern, 31);  // turning to the hero
    for (int i = 0; i < 40 && view->inputPending == 0; ++i) {
        view->updateSprites();
    }
    EXPECT_EQ(h.x, 25);
    EXPECT_EQ(h.y, 25);
    EXPECT_EQ(view->pendingInput.kind, VrInputEvent::kTouch);
    EXPECT_EQ(view->pendingInput.a, 5);
    EXPECT_EQ(view->pendingInput.b, 0);
    EXPECT_EQ(person.marked, 0);
}

// The search never tests the goal cell itself, so a blocked cell below
// right is still a goal: the hero stops on the last free cell of the way
// and the end of the path touches the person all the same.
TEST_F(MouseTest, ActionSixTowardABlockedCellStopsBesideIt)
{
    VrMapSprite& h = hero(0, 30, 22);
    VrMapSprite& person = addSprite(5, 24, 24);
    person.action = 6;
    person.actionResult = 6;
    block(25, 25);
    view->updateSprites();
    pointAtCell(24, 24);
    platform::headless::pressButton(VK_LBUTTON);
    view->readWalkCommand();
    platform::headless::releaseButton(VK_LBUTTON);
    platform::headless::moveMouse(0, 0);
    // The path leads onto the blocked cell itself, not on to the free one
    // further down-right.
    int x = h.x;
    int y = h.y;
    for (int i = 0; i < VrVelmoraView::kPathLength && view->pathCommands[i] != kVrWalkNone; ++i) {
        x += kVrDirectionDx[view->pathCommands[i] - kVrWalkUpLeft];
        y += kVrDirectionDy[view->pathCommands[i] - kVrWalkUpLeft];
    }
    EXPECT_EQ(x, 25);
    EXPECT_EQ(y, 25);
    for (int i = 0; i < 40 && view->inputPending == 0; ++i) {
        view->updateSprites();
    }
    EXPECT_EQ(std::abs(h.x - 25), 1);  // a neighbour of the blocked goal
    EXPECT_EQ(std::abs(h.y - 25), 1);
    EXPECT_EQ(view->pendingInput.kind, VrInputEvent::kTouch);
    EXPECT_EQ(view->pendingInput.a, 5);
}

TEST_F(MouseTest, ASpriteThatIsNeverSelectedIsWalkedToward)
{
    hero(0, 20, 20);
    VrMapSprite& person = addSprite(5, 24, 24);
    person.action = 3;
    person.flags = 4;
    view->updateSprites();
    pointAtCell(24, 24);
    platform::headless::pressButton(VK_LBUTTON);
    view->clickCount = 0;
    EXPECT_EQ(view->readWalkCommand(), kVrWalkDownRight);
    EXPECT_EQ(view->markedTarget, -1);
}

TEST_F(MouseTest, HoveringAPersonShowsTheMapCursor)
{
    hero(0, 20, 20);
    addSprite(5, 24, 24);
    view->updateSprites();
    pointAtCell(24, 24);
    EXPECT_EQ(view->readWalkCommand(), kVrWalkNone);
    EXPECT_EQ(view->cursor.handle, view->mapCursor.handle);
    pointAtCell(30, 30);
    view->readWalkCommand();
    EXPECT_EQ(view->cursor.handle, view->arrowCursor.handle);
}

TEST_F(MouseTest, ReleasingTheButtonCountsAClick)
{
    const LONG before = view->clickCount;
    SendMessageA(view->handle, WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(view->clickCount, before + 1);
}

}  // namespace
